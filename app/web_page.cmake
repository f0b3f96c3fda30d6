# SPDX-License-Identifier: GPL-3.0-or-later
# The browser's Lumetra: the same program on the browser backend (with a small main of its own,
# whose application object outlives it), linked to a script and its WebAssembly, which are then
# put into the page (web/lumetra.html) to make one file that needs nothing else:
# build/web/lumetra.html.
add_executable(lumetra web_main.cpp lumetra_run.cpp)
target_compile_definitions(lumetra PRIVATE LUMETRA_APP_ID="${LUMETRA_APP_ID}")
target_link_libraries(lumetra PRIVATE window vcl_${LUMETRA_BACKEND})
target_link_options(lumetra PRIVATE
  -sENVIRONMENT=web
  -sFILESYSTEM=0            # the program reads no files: its faces and icons are compiled in
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=4MB
  -sTOTAL_STACK=256KB
  # The program lives on in the page once main has handed its loop over to the browser.
  -sEXIT_RUNTIME=0)
set_target_properties(lumetra PROPERTIES SUFFIX ".js")

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(page ${CMAKE_BINARY_DIR}/lumetra.html)
add_custom_command(
  OUTPUT ${page}
  COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/web/make_page.py ${CMAKE_CURRENT_SOURCE_DIR}/web/lumetra.html
          $<TARGET_FILE:lumetra> $<TARGET_FILE_DIR:lumetra>/lumetra.wasm ${page}
  DEPENDS lumetra ${CMAKE_CURRENT_SOURCE_DIR}/web/lumetra.html ${CMAKE_CURRENT_SOURCE_DIR}/web/make_page.py
  VERBATIM)
add_custom_target(lumetra_page ALL DEPENDS ${page})
