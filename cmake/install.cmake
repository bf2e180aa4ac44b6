# What `cmake --install` puts where, in components, so that each package takes only its own:
#   program      the program
#   manual       its man page, gzipped (not on Windows)
#   documents    the README and the licence: on Windows as CRLF .txt files beside
#                quillomat.exe, with a README of its own; in the documentation folder
#                elsewhere
#   development  the converter's static library, its headers and its CMake package
#                (cmake/install_conversion.cmake)
# cmake/packaging.cmake adds the Debian package's own files.
include(GNUInstallDirs)
include(cmake/package_common.cmake)

if(WIN32)
  install(TARGETS quillomat RUNTIME DESTINATION . COMPONENT program)
  # README.txt is written for the Windows user; its byte order mark makes older Notepad
  # read it as UTF-8.
  configure_file(packaging/windows/README.txt.in README.txt @ONLY NEWLINE_STYLE CRLF)
  configure_file(LICENSE LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/README.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE.txt
          DESTINATION . COMPONENT documents)
else()
  install(TARGETS quillomat COMPONENT program)

  # The page names the version in its header and footer. gzip -n leaves out the name and
  # time stamp, so the same page always packs the same.
  configure_file(doc/quillomat.1.in quillomat.1 @ONLY)
  find_program(QUILLOMAT_GZIP gzip REQUIRED)
  set(manual ${CMAKE_CURRENT_BINARY_DIR}/quillomat.1.gz)
  add_custom_command(OUTPUT ${manual}
    COMMAND ${QUILLOMAT_GZIP} -9 -n -k -f quillomat.1
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/quillomat.1
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} VERBATIM)
  add_custom_target(quillomat_manual ALL DEPENDS ${manual})

  install(FILES ${manual} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT manual)
  # The README without its figures and links into the source tree, which an install lacks.
  set(readme ${CMAKE_CURRENT_BINARY_DIR}/README.md)
  add_custom_command(OUTPUT ${readme}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${PROJECT_SOURCE_DIR}/README.md -DOUTPUT=${readme}
            -P ${PROJECT_SOURCE_DIR}/cmake/packaged_readme.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/cmake/packaged_readme.cmake
    VERBATIM)
  add_custom_target(quillomat_readme ALL DEPENDS ${readme})
  install(FILES ${readme} LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT documents)
endif()
