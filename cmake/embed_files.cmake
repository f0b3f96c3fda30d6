# SPDX-License-Identifier: GPL-3.0-or-later
# Writes a C++ source that holds the bytes of files, each as a std::span named after it.
#   cmake -DOUTPUT=out.cpp -DHEADER=dir/header.h -DNAMESPACE=ns -DFILES="name=path;..." -P embed_files.cmake
set(text "// Made by embed_files.cmake from the files it names; do not edit.\n\n#include \"${HEADER}\"\n\nnamespace ${NAMESPACE} {\n\nnamespace {\n")
set(spans "")
foreach(entry IN LISTS FILES)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 name)
  list(GET pair 1 path)
  file(READ "${path}" hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND text "// ${path}\nconst unsigned char ${name}Bytes[] = {\n${bytes}};\n")
  string(APPEND spans "const std::span<const unsigned char> ${name}(${name}Bytes);\n")
endforeach()
string(APPEND text "\n}  // namespace\n\n${spans}\n}  // namespace ${NAMESPACE}\n")
file(WRITE "${OUTPUT}" "${text}")
