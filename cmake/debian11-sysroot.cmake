# The released Linux program: the host's clang against the Debian 11 tree that
# packaging/make_sysroot.sh makes, so that the program asks only for old glibc symbols and
# links the libstdc++ and libgcc of that tree's GCC 10. QUILLOMAT_SYSROOT (from the
# environment) names another copy of the tree.
# cmake/debian11-sysroot-aarch64.cmake sets QUILLOMAT_SYSROOT_PROCESSOR to aarch64 before it
# includes this file, for the arm64 program and its tree.
include(${CMAKE_CURRENT_LIST_DIR}/versions.cmake)
if(NOT DEFINED QUILLOMAT_SYSROOT_PROCESSOR)
  set(QUILLOMAT_SYSROOT_PROCESSOR x86_64)
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${QUILLOMAT_SYSROOT_PROCESSOR})

if(QUILLOMAT_SYSROOT_PROCESSOR STREQUAL "x86_64")
  set(sysrootVariable QUILLOMAT_SYSROOT)
  set(sysrootDefault debian11)
else()
  set(sysrootVariable QUILLOMAT_SYSROOT_ARM64)
  set(sysrootDefault debian11-arm64)
endif()
if(DEFINED ENV{${sysrootVariable}})
  set(CMAKE_SYSROOT $ENV{${sysrootVariable}})
else()
  get_filename_component(CMAKE_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../build/${sysrootDefault} ABSOLUTE)
endif()
if(NOT EXISTS ${CMAKE_SYSROOT}/.complete)
  message(FATAL_ERROR "No Debian 11 tree at ${CMAKE_SYSROOT}: make it with packaging/make_sysroot.sh")
endif()

set(CMAKE_CXX_COMPILER clang++-${QUILLOMAT_CLANG_MAJOR})
set(CMAKE_CXX_COMPILER_TARGET ${QUILLOMAT_SYSROOT_PROCESSOR}-linux-gnu)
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
