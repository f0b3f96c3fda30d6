# SPDX-License-Identifier: GPL-3.0-or-later
# The backend the program is built with: LUMETRA_BACKEND, one of vcl/backends.txt (the presets
# set it: web for the browser, qt for the rest). Here, and only here, each backend's needs of the
# build are met; the layer then builds vcl/<backend>/ and the program links vcl_<backend>.
set(LUMETRA_BACKEND qt CACHE STRING "The backend the program is built with (see vcl/backends.txt)")

file(STRINGS ${PROJECT_SOURCE_DIR}/vcl/backends.txt backend_lines REGEX "^[a-z]")
set(backend_names)
foreach(line IN LISTS backend_lines)
  string(REGEX MATCHALL "[^ \t]+" fields "${line}")
  list(GET fields 0 name)
  list(GET fields 1 program)
  list(APPEND backend_names ${name})
  if(name STREQUAL LUMETRA_BACKEND)
    # What the program is on this backend: desktop (an executable, its tests, its install) or page.
    set(LUMETRA_PROGRAM ${program})
  endif()
endforeach()
set_property(CACHE LUMETRA_BACKEND PROPERTY STRINGS ${backend_names})
if(NOT LUMETRA_BACKEND IN_LIST backend_names)
  message(FATAL_ERROR "LUMETRA_BACKEND is \"${LUMETRA_BACKEND}\"; it must be one of: ${backend_names}")
endif()

if(LUMETRA_BACKEND STREQUAL "web")
  if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "The web backend builds with Emscripten's tool chain (the web preset)")
  endif()
  # Emscripten leaves exceptions off unless asked; the handler barrier needs them. WebAssembly's
  # own exceptions (every current browser has them) keep calls direct, where emulated ones
  # would route every call that may throw through JavaScript.
  add_compile_options(-fwasm-exceptions)
  add_link_options(-fwasm-exceptions)
elseif(LUMETRA_BACKEND STREQUAL "win32")
  if(NOT WIN32)
    message(FATAL_ERROR "The win32 backend builds with a Windows tool chain (the windows preset)")
  endif()
  # The program lies at the top of its folder (and of its ZIP), beside its licences.
  set(CMAKE_INSTALL_BINDIR . CACHE PATH "Where the program goes")
elseif(LUMETRA_BACKEND STREQUAL "qt")
  find_package(Qt6 REQUIRED COMPONENTS Widgets DBus)
endif()
