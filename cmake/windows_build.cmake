# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows build adds beside the program: its tests, run under Wine (tools/on-wine), and
# the ZIP a teacher copies to a USB stick (cpack): lumetra.exe, the program's licence and the
# faces' licences, nothing to install.
install(FILES LICENSE DESTINATION . RENAME LICENSE.txt)
install(DIRECTORY fonts/licenses/ DESTINATION fonts-licenses)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME lumetra)
set(CPACK_PACKAGE_FILE_NAME lumetra-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)

include(CTest)
if(BUILD_TESTING)
  # GoogleTest from its sources (Debian's googletest package), built with the same tool chain.
  set(LUMETRA_GOOGLETEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest's sources, for the core's tests")
  if(EXISTS ${LUMETRA_GOOGLETEST_SOURCES}/CMakeLists.txt)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${LUMETRA_GOOGLETEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    add_subdirectory(tests/core)
  else()
    message(WARNING "No GoogleTest sources at ${LUMETRA_GOOGLETEST_SOURCES}: the core's tests are left out "
                    "(tools/ensure-packages test installs them)")
  endif()
  add_subdirectory(tests/win32)
endif()
