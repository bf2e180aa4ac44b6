# Read by cpack for each generator: the install components that go into its package. The
# Debian package takes Debian's own copyright and changelog in place of README and LICENSE;
# no package takes the converter's development files.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(components program manual debian)
elseif(CPACK_GENERATOR STREQUAL "ZIP")
  set(components program documents)
else()
  set(components program manual documents)
endif()
# CPack's default is the whole build tree, "<build dir>;quillomat;ALL;/"; each component
# gets an entry of that form instead.
list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 buildDir)
set(CPACK_INSTALL_CMAKE_PROJECTS "")
foreach(component IN LISTS components)
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${buildDir};quillomat;${component};/")
endforeach()

# The tarball unpacks into one folder, and lists that folder too: installed under it, with
# CPack adding no top-level directory of its own.
if(CPACK_GENERATOR STREQUAL "TGZ")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  set(CPACK_PACKAGING_INSTALL_PREFIX "/${CPACK_PACKAGE_FILE_NAME}")
endif()
