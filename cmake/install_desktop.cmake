# SPDX-License-Identifier: GPL-3.0-or-later
# What a desktop needs beside the binary: launcher entry, metainfo, icons, man page and the
# licences of the embedded fonts; and the Debian package made from all of it.
if(UNIX AND NOT APPLE)
  install(FILES data/${LUMETRA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES data/${LUMETRA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  install(FILES data/lumetra.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
file(GLOB font_licenses CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/fonts/licenses/*)
if(font_licenses)
  install(FILES ${font_licenses} DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumetra/fonts)
endif()

set(CPACK_PACKAGE_NAME lumetra)
set(CPACK_PACKAGE_VENDOR "Lumetra developers")
set(CPACK_PACKAGE_CONTACT "Lumetra developers <lumetra@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows how a binary number is built from powers of two")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The dependencies are the packages that hold the libraries the binary links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
