# The release packages, made by CPack from the install components (cmake/install.cmake):
#   Windows  quillomat-<version>-windows-x86_64.zip: quillomat.exe, README.txt, LICENSE.txt
#   Linux    quillomat-<version>-linux-x86_64.tar.gz: bin/, the man page, README and licence
#            quillomat_<version>-<revision>_amd64.deb: /usr/bin/quillomat, the man page, and
#            the copyright and changelog Debian expects
#            and the same two for aarch64: quillomat-<version>-linux-aarch64.tar.gz and
#            quillomat_<version>-<revision>_arm64.deb
# The converter's development files are for `cmake --install` only.
set(QUILLOMAT_DEBIAN_REVISION 1)
set(QUILLOMAT_DEBIAN_MAINTAINER "Quillomat authors <quillomat@example.org>")
# The newest glibc symbol version the Linux program may ask for, and so the oldest glibc it
# runs on: it is built against Debian 11 (cmake/debian11-sysroot.cmake) with the C++ runtime
# linked in. tests/package_check.sh holds the program and the README to it.
set(QUILLOMAT_GLIBC_FLOOR 2.17)

if(NOT WIN32)
  configure_file(packaging/debian/changelog.in changelog.Debian @ONLY)
  set(debianChangelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
  add_custom_command(OUTPUT ${debianChangelog}
    COMMAND ${QUILLOMAT_GZIP} -9 -n -k -f changelog.Debian
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} VERBATIM)
  add_custom_target(quillomat_debian_changelog ALL DEPENDS ${debianChangelog})
  install(FILES packaging/debian/copyright ${debianChangelog}
          DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian EXCLUDE_FROM_ALL)
  install(FILES packaging/debian/lintian-overrides RENAME quillomat
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
          COMPONENT debian EXCLUDE_FROM_ALL)
endif()

include(cmake/package_common.cmake)
string(TOLOWER ${CMAKE_SYSTEM_NAME} system)
set(CPACK_PACKAGE_FILE_NAME quillomat-${PROJECT_VERSION}-${system}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUILLOMAT_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUILLOMAT_DEBIAN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The architecture of the program's processor, not of the machine that packs it, in
# Debian's names (packaging/architectures.txt).
include(cmake/architectures.cmake)
quillomat_architecture(processor ${CMAKE_SYSTEM_PROCESSOR} package)
if(package_DEBIAN)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${package_DEBIAN})
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quillomat titles the console window, shows a start screen, asks for a text
and reads one word. It covers the word from left to right with element
symbols: a two-letter symbol that matches wins, a one-letter symbol is taken
only when there is none, and a choice is never revisited, so carbon becomes
Ca Rb O N. It prints the symbols, or names the first character that no symbol
covers, and then stays open until it is ended from outside. Its texts are
Polish.")

# Which components each generator packs; see cmake/cpack_components.cmake.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/cpack_components.cmake)

# What this build's packages are, for tests/package_check.sh to read in place of guessing.
if(WIN32)
  set(packageFacts "zip=${CPACK_PACKAGE_FILE_NAME}.zip
folder=${CPACK_PACKAGE_FILE_NAME}")
else()
  set(packageFacts "tarball=${CPACK_PACKAGE_FILE_NAME}.tar.gz
folder=${CPACK_PACKAGE_FILE_NAME}
deb=${CPACK_PACKAGE_NAME}_${PROJECT_VERSION}-${QUILLOMAT_DEBIAN_REVISION}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb
glibc_floor=${QUILLOMAT_GLIBC_FLOOR}")
endif()
file(CONFIGURE OUTPUT package_facts.sh CONTENT "# Written by cmake/packaging.cmake.
version=${PROJECT_VERSION}
${packageFacts}
")

include(CPack)
