# SPDX-License-Identifier: GPL-3.0-or-later
# What a desktop needs beside the binary: launcher entry, metainfo, icons, man pages, the
# copyright file with every licence; and the Debian package made from all of it.

# compressed(OUTPUT SOURCE): SOURCE compressed as a distribution installs documentation (gzip at
# its best, with no name or time stamp inside, so that two builds give the same bytes).
set(compressed_files "")
function(compressed output source)
  get_filename_component(plain ${output} NAME_WLE)
  get_filename_component(directory ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${directory}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${directory}/${plain}
    COMMAND gzip -9nf ${directory}/${plain}
    DEPENDS ${source} VERBATIM)
  set(compressed_files ${compressed_files} ${output} PARENT_SCOPE)
endfunction()

set(docs ${CMAKE_BINARY_DIR}/docs)
compressed(${docs}/man1/lumetra.1.gz ${PROJECT_SOURCE_DIR}/data/lumetra.1)
compressed(${docs}/de/man1/lumetra.1.gz ${PROJECT_SOURCE_DIR}/data/lumetra.de.1)
compressed(${docs}/changelog.Debian.gz ${PROJECT_SOURCE_DIR}/data/changelog.Debian)
add_custom_target(compressed_docs ALL DEPENDS ${compressed_files})

if(UNIX AND NOT APPLE)
  install(FILES data/${LUMETRA_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES data/${LUMETRA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(DIRECTORY data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  install(FILES ${docs}/man1/lumetra.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${docs}/de/man1/lumetra.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)
  install(FILES data/copyright ${docs}/changelog.Debian.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/lumetra)
  install(FILES data/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME lumetra)
endif()

set(CPACK_PACKAGE_NAME lumetra)
set(CPACK_PACKAGE_VENDOR "Lumetra developers")
set(CPACK_PACKAGE_CONTACT "Lumetra developers <lumetra@lumetra.github.io>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows how a binary number is built from powers of two")
# The extended description: what a user reads in the package manager before installing.
set(CPACK_PACKAGE_DESCRIPTION [=[
Lumetra is a small teaching program with one window that holds a row of
32 bit positions. Pick a colour and confirm it, choose how many of the
low-order positions take part, and switch positions on and off: each
position that is on lights up and shows its decimal weight, a power of
two, and the window adds up the running total.

The window's texts are German. It works with the mouse and the keyboard
alone, and a screen reader reads every control.]=])
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://lumetra.github.io/)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR DEB)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The first packaging of version 1.0; its changes are in changelog.Debian.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The dependencies are the packages that hold the libraries the binary links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
