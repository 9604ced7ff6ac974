# Installs BUILD_DIR into a fresh PREFIX and checks the layout, then that the installed programs run and read the
# installed content rather than the source tree.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${err}")
endif()

set(content share/dustmarch-dealer)
set(doc share/doc/dustmarch-dealer)
set(expected games/dustmarch-sim ${content}/data/businesses.json ${content}/data/theme.json
             ${content}/assets/fonts/ShareTechMono-Regular.ttf ${content}/assets/splash/splash.png
             ${doc}/copyright ${doc}/changelog.gz share/man/man6/dustmarch-sim.6.gz)
if(UI)
  list(APPEND expected games/dustmarch share/applications/${APP_ID}.desktop
       share/icons/hicolor/scalable/apps/${APP_ID}.svg share/metainfo/${APP_ID}.metainfo.xml
       share/man/man6/dustmarch.6.gz)
endif()
foreach(path ${expected})
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
if(EXISTS ${PREFIX}/${content}/data/README.md)
  message(FATAL_ERROR "the content notes are for designers, not for the installed game")
endif()

# The copyright file is in the machine-readable format and carries both licences in full.
file(READ ${PREFIX}/${doc}/copyright copyright)
foreach(pattern "^Format: https://www[.]debian[.]org/doc/packaging-manuals/copyright-format/1[.]0/\n"
                "\nLicense: Expat\n Permission is hereby granted" "\nLicense: OFL-1[.]1\n SIL OPEN FONT LICENSE"
                "\nFiles: assets/fonts/ShareTechMono-Regular[.]ttf\n")
  if(NOT copyright MATCHES "${pattern}")
    message(FATAL_ERROR "the copyright file lacks '${pattern}':\n${copyright}")
  endif()
endforeach()

# The text of an installed gzip file.
function(read_gzipped variable path)
  execute_process(COMMAND gzip -dc ${PREFIX}/${path} RESULT_VARIABLE code OUTPUT_VARIABLE text)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${path} is not gzip")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
read_gzipped(changelog ${doc}/changelog.gz)
if(NOT changelog MATCHES "^dustmarch-dealer [(]${VERSION}[)] ")
  message(FATAL_ERROR "the changelog's latest entry is not ${VERSION}:\n${changelog}")
endif()

# Runs an installed program; fails unless it exits with `expected_exit` and its output matches `pattern`.
function(expect_run expected_exit pattern)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${out}${err}" text)
  if(NOT code STREQUAL expected_exit OR NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${ARGN}: exit ${code} (expected ${expected_exit}), output:\n${text}")
  endif()
endfunction()

expect_run(0 "^Content OK: " ${PREFIX}/games/dustmarch-sim check)
expect_run(0 "^dustmarch-sim ${VERSION}$" ${PREFIX}/games/dustmarch-sim --version)
if(UI)
  expect_run(0 "^dustmarch ${VERSION}$" ${PREFIX}/games/dustmarch --version)
  # The help names the defaults the installed game would use: its own content and the per-user save folder.
  expect_run(0 "^Usage: dustmarch .*default: ${PREFIX}/${content}[)].*default: [^)]*quillbrook/dustmarch-dealer[)]"
             ${PREFIX}/games/dustmarch --help)
  expect_run(2 "^dustmarch: Unknown argument --bogus[.] Try --help[.]$" ${PREFIX}/games/dustmarch --bogus)
  expect_run(2 "^dustmarch: No content folder at /nonexistent[.]$" ${PREFIX}/games/dustmarch --content /nonexistent)
  # Without a display the game says so in one line, before Qt could abort.
  expect_run(1 "^dustmarch: No display found [^\n]*QT_QPA_PLATFORM=offscreen[^\n]*$"
             ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
             ${PREFIX}/games/dustmarch --test)
endif()
# Each manual page names every option its program's --help names.
function(expect_manual_covers program)
  execute_process(COMMAND ${PREFIX}/games/${program} --help OUTPUT_VARIABLE help)
  read_gzipped(manual share/man/man6/${program}.6.gz)
  string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
  list(REMOVE_DUPLICATES options)
  foreach(option ${options})
    string(REPLACE "-" "\\-" escaped "${option}")
    string(FIND "${manual}" "${escaped}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the manual page of ${program} does not mention ${option}")
    endif()
  endforeach()
endfunction()
expect_manual_covers(dustmarch-sim)
if(UI)
  expect_manual_covers(dustmarch)
endif()

if(UI)
  # A dock ties the window to its launcher by the window's class.
  file(STRINGS ${PREFIX}/share/applications/${APP_ID}.desktop wm_class REGEX "^StartupWMClass=")
  if(NOT wm_class STREQUAL "StartupWMClass=${WINDOW_CLASS}")
    message(FATAL_ERROR "the desktop entry's StartupWMClass is '${wm_class}', the window's class is ${WINDOW_CLASS}")
  endif()

  # The software centre's page: release notes, keywords, branding, links, and three or more captioned screenshots
  # whose files are installed at the size the metadata gives.
  file(READ ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
  foreach(pattern "<release version=\"${VERSION}\" date=\"[0-9-]+\">[ \n]*<description>" "<keyword>idle</keyword>"
                  "<color type=\"primary\" scheme_preference=\"light\">#" "<color type=\"primary\" scheme_preference=\"dark\">#"
                  "<url type=\"bugtracker\">https://" "<url type=\"vcs-browser\">https://")
    if(NOT metainfo MATCHES "${pattern}")
      message(FATAL_ERROR "the metainfo lacks '${pattern}'")
    endif()
  endforeach()
  string(REGEX MATCHALL "<screenshot[ >].*</screenshot>" shots "${metainfo}")
  string(REGEX MATCHALL "<caption>[^<]+</caption>" captions "${shots}")
  string(REGEX MATCHALL "<image type=\"source\" width=\"[0-9]+\" height=\"[0-9]+\">[^<]+</image>" images "${shots}")
  list(LENGTH captions caption_count)
  list(LENGTH images image_count)
  if(image_count LESS 3 OR NOT caption_count EQUAL image_count)
    message(FATAL_ERROR "the metainfo names ${image_count} screenshots with ${caption_count} captions")
  endif()
  foreach(image ${images})
    string(REGEX REPLACE ".*width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/([^/<]+)</image>" "\\1;\\2;\\3" fields "${image}")
    list(GET fields 0 width)
    list(GET fields 1 height)
    list(GET fields 2 name)
    set(shot ${PREFIX}/${content}/screenshots/${name})
    if(NOT EXISTS ${shot})
      message(FATAL_ERROR "the screenshot ${name} is not installed")
    endif()
    # A PNG's size stands in its header chunk: width and height, four bytes each, from byte 16.
    file(READ ${shot} header OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${header}" 0 8 width_hex)
    string(SUBSTRING "${header}" 8 8 height_hex)
    math(EXPR png_width "0x${width_hex}")
    math(EXPR png_height "0x${height_hex}")
    if(NOT png_width EQUAL width OR NOT png_height EQUAL height)
      message(FATAL_ERROR "${name} is ${png_width} x ${png_height}, the metainfo says ${width} x ${height}")
    endif()
  endforeach()
endif()

# With a file taken away from the installed content, check must notice: it reads the installed copy.
file(REMOVE ${PREFIX}/${content}/data/businesses.json)
expect_run(1 "Missing file data/businesses[.]json" ${PREFIX}/games/dustmarch-sim check)
