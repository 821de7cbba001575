# Builds the page with the web preset, configuring it the first time.
#   cmake -DSOURCE_DIR=... -P build_page.cmake
if(NOT EXISTS ${SOURCE_DIR}/build/web/CMakeCache.txt)
  execute_process(COMMAND ${CMAKE_COMMAND} --preset web WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --preset web failed")
  endif()
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build --preset web WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --build --preset web failed")
endif()
