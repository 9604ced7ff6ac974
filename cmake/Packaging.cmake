# Install layout and the Debian package. Everything under the prefix is found relative to the executables:
#   bin/dustmarch, bin/dustmarch-sim
#   share/dustmarch-dealer/{data,assets}                  the content root (<exe dir>/../share/dustmarch-dealer)
#   share/applications/<app id>.desktop                   the launcher entry
#   share/icons/hicolor/scalable/apps/<app id>.svg        its icon
#   share/metainfo/<app id>.metainfo.xml                  the software centre's description
include(GNUInstallDirs)

set(DD_RELEASE_DATE 2026-12-30)
set(DD_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(DD_METAINFO ${PROJECT_BINARY_DIR}/packaging/${DD_APP_ID}.metainfo.xml)
configure_file(${DD_PACKAGING_DIR}/${DD_APP_ID}.metainfo.xml.in ${DD_METAINFO} @ONLY)

foreach(program dustmarch dustmarch-sim)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/assets
        DESTINATION ${CMAKE_INSTALL_DATADIR}/dustmarch-dealer
        PATTERN README.md EXCLUDE)
if(TARGET dustmarch)
  install(FILES ${DD_PACKAGING_DIR}/${DD_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/assets/icons/app_icon.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${DD_APP_ID}.svg)
  install(FILES ${DD_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# make package (or cpack in the build folder): a .deb whose library dependencies dpkg-shlibdeps reads from the
# executables. The content's drawings and the window icon are read through Qt's SVG plugins, which are loaded at
# run time and not linked, so libqt6svg6 is named by hand; a Wayland session without qt6-wayland still opens the
# window through XWayland.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dustmarch-dealer)
set(CPACK_PACKAGE_VENDOR "Quillbrook Works")
set(CPACK_PACKAGE_CONTACT "Quillbrook Works <games@quillbrook.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY dustmarch-dealer)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION
    "Build a chain of ventures that trade for Bottle Caps, hire foremen to run them, buy\n\
upgrades, and trade a run for Fusion Cores that speed up the next one. Includes\n\
dustmarch-sim, which checks and plays the game's content without a window.")
if(TARGET dustmarch)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS libqt6svg6)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
endif()
include(CPack)
