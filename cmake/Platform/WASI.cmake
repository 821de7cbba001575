# WebAssembly with the WASI system interface: static libraries only, and a
# module's file ends in .wasm.
include(Platform/Generic)
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
