# The converter for other programs, as the install component development: its static
# library, its two headers under <prefix>/include/quillomat, and the CMake package that
# find_package(quillomat 1.0 CONFIG) reads, which gives quillomat::conversion, as
# add_subdirectory does. Included also when Quillomat is pulled into a project that sets
# QUILLOMAT_INSTALL, so it needs nothing that only a top-level build defines.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)
include(${CMAKE_CURRENT_LIST_DIR}/package_common.cmake)

set(packageDir ${CMAKE_INSTALL_LIBDIR}/cmake/quillomat)
install(TARGETS quillomat_conversion EXPORT quillomatTargets
        ARCHIVE COMPONENT development
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quillomat)
install(FILES ${publicHeaders} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quillomat/conversion
        COMPONENT development)
install(EXPORT quillomatTargets NAMESPACE quillomat:: DESTINATION ${packageDir}
        COMPONENT development)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/quillomatConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/quillomatConfig.cmake
                              INSTALL_DESTINATION ${packageDir})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/quillomatConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quillomatConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/quillomatConfigVersion.cmake
        DESTINATION ${packageDir} COMPONENT development)
