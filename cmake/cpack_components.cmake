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
set(CPACK_INSTALL_CMAKE_PROJECTS "")
foreach(component IN LISTS components)
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_QUILLOMAT_BINARY_DIR};quillomat;${component};/")
endforeach()
