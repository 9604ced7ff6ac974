# Installs BUILD_DIR into a fresh PREFIX and checks the layout, then that the installed programs run and read the
# installed content rather than the source tree.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${code}):\n${err}")
endif()

set(content share/dustmarch-dealer)
set(expected bin/dustmarch-sim ${content}/data/businesses.json ${content}/data/theme.json
             ${content}/assets/fonts/ShareTechMono-Regular.ttf ${content}/assets/splash/splash.png)
if(UI)
  list(APPEND expected bin/dustmarch share/applications/${APP_ID}.desktop
       share/icons/hicolor/scalable/apps/${APP_ID}.svg share/metainfo/${APP_ID}.metainfo.xml)
endif()
foreach(path ${expected})
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()
if(EXISTS ${PREFIX}/${content}/data/README.md)
  message(FATAL_ERROR "the content notes are for designers, not for the installed game")
endif()

# Runs an installed program; fails unless it exits with `expected_exit` and its output matches `pattern`.
function(expect_run expected_exit pattern)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(STRIP "${out}${err}" text)
  if(NOT code STREQUAL expected_exit OR NOT text MATCHES "${pattern}")
    message(FATAL_ERROR "${ARGN}: exit ${code} (expected ${expected_exit}), output:\n${text}")
  endif()
endfunction()

expect_run(0 "^$" ${PREFIX}/bin/dustmarch-sim check)
expect_run(0 "^dustmarch-sim ${VERSION}$" ${PREFIX}/bin/dustmarch-sim --version)
if(UI)
  expect_run(0 "^dustmarch ${VERSION}$" ${PREFIX}/bin/dustmarch --version)
  expect_run(0 "^Usage: dustmarch " ${PREFIX}/bin/dustmarch --help)
  expect_run(2 "^dustmarch: Unknown argument --bogus[.] Try --help[.]$" ${PREFIX}/bin/dustmarch --bogus)
endif()
# With a file taken away from the installed content, check must notice: it reads the installed copy.
file(REMOVE ${PREFIX}/${content}/data/businesses.json)
expect_run(1 "Missing file data/businesses[.]json" ${PREFIX}/bin/dustmarch-sim check)
