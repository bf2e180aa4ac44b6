# The host's clang, of the major version that packaging/versions.env names, for the sanitize
# preset: AddressSanitizer, UndefinedBehaviorSanitizer and libFuzzer come with it.
include(${CMAKE_CURRENT_LIST_DIR}/versions.cmake)
set(CMAKE_CXX_COMPILER clang++-${QUILLOMAT_CLANG_MAJOR})
