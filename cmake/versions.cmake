# The versions of packaging/versions.env as CMake variables of the same names, for the build
# and its toolchain files: include(${CMAKE_CURRENT_LIST_DIR}/versions.cmake) gives, for
# instance, QUILLOMAT_CLANG_MAJOR.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/../packaging/versions.env quillomatVersionLines
     REGEX "^[A-Z0-9_]+=")
foreach(quillomatVersionLine IN LISTS quillomatVersionLines)
  string(REGEX MATCH "^([A-Z0-9_]+)=(.*)$" quillomatVersionLine ${quillomatVersionLine})
  set(${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
endforeach()
unset(quillomatVersionLines)
unset(quillomatVersionLine)
