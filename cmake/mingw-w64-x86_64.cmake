# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64). The posix
# flavour of the compiler brings the C++ threading that GoogleTest uses.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Named here: CMake does not derive it from the -posix compiler names above.
set(CMAKE_STRIP x86_64-w64-mingw32-strip)

# Every program links the C++ runtime and winpthread in, so that it runs with no MinGW DLL
# beside it: quillomat.exe as shipped, and the tests under Wine.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests of the cross build run under Wine, through a launcher that starts a program again
# only when Wine failed to start it at all.
find_program(QUILLOMAT_WINE wine)
if(QUILLOMAT_WINE)
  get_filename_component(wineLauncher ${CMAKE_CURRENT_LIST_DIR}/../tests/run_under_wine.sh ABSOLUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${wineLauncher} ${QUILLOMAT_WINE})
endif()
