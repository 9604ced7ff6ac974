# The package builds with Debian's own compiler and linker flags, as dpkg-buildpackage would give them: fortified
# functions, a strong stack protector, and a read-only relocation table bound at start (relro, -z now).
option(DD_DEBIAN_BUILD_FLAGS "Build with the flags of dpkg-buildflags, all hardening on (the package preset)" OFF)
if(DD_DEBIAN_BUILD_FLAGS)
  find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    # Run in the source folder, so its -ffile-prefix-map keeps this machine's paths out of the programs.
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE DD_DEBIAN_${kind}
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(APPEND CMAKE_CXX_FLAGS " ${DD_DEBIAN_CPPFLAGS} ${DD_DEBIAN_CXXFLAGS}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${DD_DEBIAN_LDFLAGS}")
endif()
