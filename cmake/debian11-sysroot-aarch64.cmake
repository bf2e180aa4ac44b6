# The Linux program for arm64 (aarch64): the host's clang, targeting aarch64, against the
# arm64 Debian 11 tree that `packaging/make_sysroot.sh build/debian11-arm64 arm64` makes
# (QUILLOMAT_SYSROOT_ARM64 from the environment names another copy). clang links with
# aarch64-linux-gnu-ld, from Debian's binutils-aarch64-linux-gnu; CMake finds the same
# llvm-strip as for x86_64, which strips both.
set(QUILLOMAT_SYSROOT_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian11-sysroot.cmake)

# Tests of this build run under qemu's user emulation, called by name (no binfmt_misc
# needed), with the tree as the root where it looks for the dynamic loader and libraries.
# The program-level tests start the program the same way (tests/CMakeLists.txt).
find_program(QUILLOMAT_QEMU_AARCH64 qemu-aarch64-static)
if(QUILLOMAT_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${QUILLOMAT_QEMU_AARCH64} -L ${CMAKE_SYSROOT})
endif()
