# What every install and every package of Quillomat shares, the web page's zip included.

# Directories 0755, whatever the umask of the machine that installs or packs them.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_PACKAGE_NAME quillomat)
set(CPACK_PACKAGE_VENDOR "the Quillomat authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY ${PROJECT_DESCRIPTION})
