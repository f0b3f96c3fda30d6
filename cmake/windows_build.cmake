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
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  add_subdirectory(tests/core)
  add_subdirectory(tests/win32)
endif()
