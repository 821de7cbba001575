# Builds one target that must not compile, and checks that the compiler
# says why in the words the checked forms use: FUNCTION, and for a type
# mismatch the variable's type as clang (CLANG_TYPE) or GCC (GCC_TYPE)
# spells it.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled, but its specification does not fit its variable")
endif()
set(expected "${FUNCTION}")
if(DEFINED CLANG_TYPE)
  set(expected "${FUNCTION}(<${CLANG_TYPE}>|\\(\\) \\[with Variable = ${GCC_TYPE}\\])")
endif()
if(NOT output MATCHES "${expected}")
  message(FATAL_ERROR "${TARGET} failed without naming '${expected}':\n${output}")
endif()
