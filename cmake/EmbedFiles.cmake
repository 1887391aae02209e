# zav_embed_files(OUTPUT ASSEMBLY SYMBOL NAME WHAT TEXT FILES FILE...)
#
# Writes an assembly file that includes the FILES byte for byte, back to
# back, from the C symbol NAME; NAME_count, a 64-bit count of the files; and
# the table NAME_offsets of 64-bit offsets from NAME: each file's start, then
# the end of the last. A program that compiles ASSEMBLY finds file i at
# NAME + NAME_offsets[i], NAME_offsets[i + 1] - NAME_offsets[i] bytes long,
# and reads nothing at run time. ASSEMBLY is compiled again whenever one of
# the FILES changes.
function(zav_embed_files)
  cmake_parse_arguments(ARG "" "OUTPUT;SYMBOL;WHAT" "FILES" ${ARGN})
  set(ZAV_EMBED_SYMBOL ${ARG_SYMBOL})
  set(ZAV_EMBED_WHAT ${ARG_WHAT})
  set(ZAV_EMBED_INCBINS "")
  set(ZAV_EMBED_OFFSETS "")
  set(k 0)
  foreach(file IN LISTS ARG_FILES)
    string(APPEND ZAV_EMBED_INCBINS "${ARG_SYMBOL}_${k}:\n  .incbin \"${file}\"\n")
    string(APPEND ZAV_EMBED_OFFSETS "  .quad ${ARG_SYMBOL}_${k} - ${ARG_SYMBOL}\n")
    math(EXPR k "${k} + 1")
  endforeach()
  set(ZAV_EMBED_COUNT ${k})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/EmbeddedFiles.S.in ${ARG_OUTPUT} @ONLY)
  set_source_files_properties(${ARG_OUTPUT} PROPERTIES OBJECT_DEPENDS "${ARG_FILES}")
endfunction()
