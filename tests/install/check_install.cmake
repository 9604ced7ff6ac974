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

# With a file taken away from the installed content, check must notice: it reads the installed copy.
file(REMOVE ${PREFIX}/${content}/data/businesses.json)
expect_run(1 "Missing file data/businesses[.]json" ${PREFIX}/games/dustmarch-sim check)
