# The released Linux program: the host's clang against the Debian 11 tree that
# packaging/make_sysroot.sh makes, so that the program asks only for old glibc symbols and
# links the libstdc++ and libgcc of that tree's GCC 10.
# QUILLOMAT_ARCHITECTURE (a cache variable) is the Debian name of the architecture to build
# for, one of packaging/architectures.txt, by default its first, the build machine's own.
# Each architecture's tree is build/debian11 for the first and build/debian11-NAME for the
# others; QUILLOMAT_SYSROOT, or QUILLOMAT_SYSROOT_NAME (NAME upper-cased), from the
# environment names another copy. clang links with the linker of Debian's binutils-TRIPLE,
# and CMake finds one llvm-strip, which strips every architecture's program.
include(${CMAKE_CURRENT_LIST_DIR}/versions.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/architectures.cmake)
list(GET QUILLOMAT_ARCHITECTURES 0 nativeArchitecture)
if(NOT QUILLOMAT_ARCHITECTURE)
  set(QUILLOMAT_ARCHITECTURE ${nativeArchitecture})
endif()
quillomat_architecture(debian ${QUILLOMAT_ARCHITECTURE} sysroot)
if(NOT sysroot_DEBIAN)
  message(FATAL_ERROR "No architecture ${QUILLOMAT_ARCHITECTURE} in packaging/architectures.txt"
                      " (${QUILLOMAT_ARCHITECTURES})")
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${sysroot_PROCESSOR})

if(QUILLOMAT_ARCHITECTURE STREQUAL nativeArchitecture)
  set(sysrootVariable QUILLOMAT_SYSROOT)
  set(sysrootDefault debian11)
else()
  string(TOUPPER QUILLOMAT_SYSROOT_${QUILLOMAT_ARCHITECTURE} sysrootVariable)
  set(sysrootDefault debian11-${QUILLOMAT_ARCHITECTURE})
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
set(CMAKE_CXX_COMPILER_TARGET ${sysroot_TARGET})
set(CMAKE_CXX_COMPILER_EXTERNAL_TOOLCHAIN ${CMAKE_SYSROOT}/usr)
# CMake's own checks (try_compile) build in a project of their own, which reads this file
# again: give them the architecture and the tree.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUILLOMAT_ARCHITECTURE CMAKE_SYSROOT
    CMAKE_CXX_COMPILER_EXTERNAL_TOOLCHAIN)

# clang adds LIBRARY_PATH to its link line and CPATH to its include path, whatever the
# sysroot: run it without them, so that nothing of this machine's reaches the program.
set(CMAKE_CXX_COMPILER_LAUNCHER env -u LIBRARY_PATH -u CPATH -u CPLUS_INCLUDE_PATH)
set(CMAKE_CXX_LINKER_LAUNCHER env -u LIBRARY_PATH)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The tests of a build for another processor run under qemu's user emulation, called by name
# (no binfmt_misc needed), with the tree as the root where it looks for the dynamic loader
# and libraries. The program-level tests start the program the same way (tests/CMakeLists.txt).
if(NOT CMAKE_HOST_SYSTEM_PROCESSOR STREQUAL sysroot_PROCESSOR)
  find_program(QUILLOMAT_QEMU qemu-${sysroot_QEMU}-static)
  if(QUILLOMAT_QEMU)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILLOMAT_QEMU} -L ${CMAKE_SYSROOT})
  endif()
endif()
