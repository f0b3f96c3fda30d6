# SPDX-License-Identifier: GPL-3.0-or-later
# embed_files(<target> HEADER <header> NAMESPACE <namespace> FILES <name>=<path>...)
# Compiles the bytes of each file into target as a std::span named after it, declared in header:
# data the program reads in place, with no file to find and no copy to make.
function(embed_files target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "HEADER;NAMESPACE" "FILES")
  # One source per header, so that a target may embed several sets of files.
  get_filename_component(stem ${arg_HEADER} NAME_WE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_${stem}.cpp)
  set(inputs ${arg_FILES})
  list(TRANSFORM inputs REPLACE "^[^=]*=" "")
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} -DHEADER=${arg_HEADER} -DNAMESPACE=${arg_NAMESPACE}
            "-DFILES=${arg_FILES}" -P ${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake
    DEPENDS ${inputs} ${PROJECT_SOURCE_DIR}/cmake/embed_files.cmake
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()
