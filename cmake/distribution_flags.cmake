# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening a Debian package is built with (stack protector, fortified functions, format
# checks, read-only relocations bound at start), as dpkg-buildflags gives it for this system.
# Optimisation and debug information stay with the build type, so the presets keep theirs.
option(LUMETRA_DISTRIBUTION_FLAGS "Build with the distribution's hardening flags (dpkg-buildflags)" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT LUMETRA_DISTRIBUTION_FLAGS OR NOT DPKG_BUILDFLAGS)
  return()
endif()

# buildflags(VARIABLE FLAG...): the named dpkg-buildflags sets, all hardening features on.
function(buildflags variable)
  set(result "")
  foreach(set IN LISTS ARGN)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${DPKG_BUILDFLAGS} --get ${set}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(g|O.*)$")
    list(APPEND result ${flags})
  endforeach()
  list(JOIN result " " result)
  set(${variable} "${result}" PARENT_SCOPE)
endfunction()

buildflags(compile_flags CPPFLAGS CXXFLAGS)
buildflags(link_flags LDFLAGS)
string(APPEND CMAKE_CXX_FLAGS " ${compile_flags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${link_flags}")
