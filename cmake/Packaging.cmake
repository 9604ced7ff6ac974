# Install layout and the Debian package. Everything under the prefix is found relative to the executables:
#   games/dustmarch, games/dustmarch-sim                  where Debian keeps a game's programs
#   share/dustmarch-dealer/{data,assets}                  the content root (<exe dir>/../share/dustmarch-dealer)
#   share/applications/<app id>.desktop                   the launcher entry
#   share/icons/hicolor/scalable/apps/<app id>.svg        its icon
#   share/metainfo/<app id>.metainfo.xml                  the software centre's description
#   share/dustmarch-dealer/screenshots/                   the screenshots it names
#   share/man/man6/<program>.6.gz                         a manual page for each program
#   share/doc/dustmarch-dealer/{copyright,changelog.gz}   the licences, machine-readable, and the release history
include(GNUInstallDirs)

set(DD_RELEASE_DATE 2026-12-30)
set(DD_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(DD_METAINFO ${PROJECT_BINARY_DIR}/packaging/${DD_APP_ID}.metainfo.xml)
configure_file(${DD_PACKAGING_DIR}/${DD_APP_ID}.metainfo.xml.in ${DD_METAINFO} @ONLY)

# A licence file from its line `first_line` on, as the body of a paragraph of the machine-readable copyright
# format: every line indented by one blank, an empty line written " .".
function(dd_license_body variable path first_line)
  file(READ ${path} text)
  string(FIND "${text}" "${first_line}" start)
  string(SUBSTRING "${text}" ${start} -1 text)
  string(STRIP "${text}" text)
  string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
  # Twice, since a run of empty lines shares its line breaks between neighbouring matches.
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n\n" "\n.\n" text "${text}")
  string(REPLACE "\n" "\n " text "${text}")
  set(${variable} " ${text}" PARENT_SCOPE)
endfunction()
dd_license_body(DD_LICENSE_EXPAT ${PROJECT_SOURCE_DIR}/LICENSE "Permission is hereby granted")
dd_license_body(DD_LICENSE_OFL ${PROJECT_SOURCE_DIR}/assets/fonts/OFL.txt "SIL OPEN FONT LICENSE")
set(DD_COPYRIGHT ${PROJECT_BINARY_DIR}/packaging/copyright)
configure_file(${DD_PACKAGING_DIR}/copyright.in ${DD_COPYRIGHT} @ONLY)

# Debian wants manual pages and the changelog compressed, without a time stamp that would change every build.
set(DD_GZIPPED)
foreach(file changelog dustmarch.6 dustmarch-sim.6)
  set(gzipped ${PROJECT_BINARY_DIR}/packaging/${file}.gz)
  add_custom_command(OUTPUT ${gzipped} COMMAND gzip -9nc ${DD_PACKAGING_DIR}/${file} > ${gzipped}
                     DEPENDS ${DD_PACKAGING_DIR}/${file} VERBATIM)
  list(APPEND DD_GZIPPED ${gzipped})
endforeach()
add_custom_target(dustmarch_packaging ALL DEPENDS ${DD_GZIPPED})

foreach(program dustmarch dustmarch-sim)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION games)
    # A stripped install (the package's) also drops the compiler's notes, as Debian's dh_strip does.
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note --strip-unneeded
                              \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/games/${program} COMMAND_ERROR_IS_FATAL ANY)
    endif()")
    install(FILES ${PROJECT_BINARY_DIR}/packaging/${program}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  endif()
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/assets
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dustmarch-dealer
        PATTERN README.md EXCLUDE)
install(FILES ${DD_COPYRIGHT} ${PROJECT_BINARY_DIR}/packaging/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(TARGET dustmarch)
  install(FILES ${DD_PACKAGING_DIR}/${DD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/app_icon.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${DD_APP_ID}.svg)
  install(FILES ${DD_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY ${DD_PACKAGING_DIR}/screenshots DESTINATION ${CMAKE_INSTALL_DATADIR}/dustmarch-dealer)
endif()

# make package (or cpack in the build folder): a .deb whose library dependencies dpkg-shlibdeps reads from the
# executables. The content's drawings and the window icon are read through Qt's SVG plugins, which are loaded at
# run time and not linked, so libqt6svg6 is named by hand; a Wayland session without qt6-wayland still opens the
# window through XWayland.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dustmarch-dealer)
set(CPACK_PACKAGE_VENDOR "Quillbrook Works")
set(CPACK_PACKAGE_CONTACT "Quillbrook Works <games@quillbrook.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "idle business game of the wasteland")
set(CPACK_PACKAGE_INSTALL_DIRECTORY dustmarch-dealer)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION
    "Build a chain of ventures that trade for Bottle Caps, hire foremen to run\n\
them, buy upgrades, and trade a run for Fusion Cores that speed up the next\n\
one. Includes dustmarch-sim, which checks and plays the game's content\n\
without a window.")
if(TARGET dustmarch)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
endif()
include(CPack)
