# The released Linux program: the host's clang against the Debian 11 tree that
# packaging/make_sysroot.sh makes, so that the program asks only for old glibc symbols and
# links the libstdc++ and libgcc of that tree's GCC 10. QUILLOMAT_SYSROOT (from the
# environment) names another copy of the tree.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

if(DEFINED ENV{QUILLOMAT_SYSROOT})
  set(CMAKE_SYSROOT $ENV{QUILLOMAT_SYSROOT})
else()
  get_filename_component(CMAKE_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/debian11 ABSOLUTE)
endif()
if(NOT EXISTS ${CMAKE_SYSROOT}/.complete)
  message(FATAL_ERROR "No Debian 11 tree at ${CMAKE_SYSROOT}: make it with packaging/make_sysroot.sh")
endif()

set(CMAKE_CXX_COMPILER clang++-14)
set(CMAKE_CXX_COMPILER_TARGET x86_64-linux-gnu)
set(CMAKE_CXX_COMPILER_EXTERNAL_TOOLCHAIN ${CMAKE_SYSROOT}/usr)
# CMake's own checks (try_compile) build in a project of their own: give them the tree.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES CMAKE_SYSROOT CMAKE_CXX_COMPILER_EXTERNAL_TOOLCHAIN)

# clang adds LIBRARY_PATH to its link line and CPATH to its include path, whatever the
# sysroot: run it without them, so that nothing of this machine's reaches the program.
set(CMAKE_CXX_COMPILER_LAUNCHER env -u LIBRARY_PATH -u CPATH -u CPLUS_INCLUDE_PATH)
set(CMAKE_CXX_LINKER_LAUNCHER env -u LIBRARY_PATH)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
