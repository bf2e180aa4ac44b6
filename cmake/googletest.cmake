# GoogleTest: the installed package on a native build; for a cross build, the sources that
# Debian's googletest package ships, compiled with the cross compiler.
if(CMAKE_CROSSCOMPILING)
  set(QUILLOMAT_GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources for a cross build")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(${QUILLOMAT_GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
else()
  find_package(GTest REQUIRED)
  # CMake before 3.20 names the targets GTest::GTest and GTest::Main.
  if(NOT TARGET GTest::gtest_main)
    add_library(GTest::gtest_main ALIAS GTest::Main)
  endif()
endif()
