# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows build adds beside the program: its tests, run under Wine (tools/on-wine), and
# the ZIP a teacher copies to a USB stick.
include(CTest)
if(BUILD_TESTING)
  # GoogleTest from its sources (Debian's googletest package), built with the same tool chain.
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  add_subdirectory(tests/core)
  add_subdirectory(tests/win32)
endif()
