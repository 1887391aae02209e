# Every build draws its frames and icons with the drawing tool it builds. A
# build may instead take them from another build folder of the same sources,
# ZAV_PICTURES_FROM, and then builds the drawing tool only for what links its
# library (the tests): the packager's builds in ./test.sh take the
# optimised build's. The tool draws the same bytes with Debian's flags as
# with the optimised build's, so the program and its package do not change.
set(ZAV_PICTURES_FROM "" CACHE PATH
  "A build folder of the same sources whose drawn frames and icons this build takes")
if(ZAV_PICTURES_FROM AND NOT EXISTS "${ZAV_PICTURES_FROM}/frames/sheet@2x.png")
  message(FATAL_ERROR "ZAV_PICTURES_FROM: ${ZAV_PICTURES_FROM} holds no drawn pictures "
    "(no frames/sheet@2x.png): build that folder first, or leave ZAV_PICTURES_FROM empty "
    "to draw them in this build")
endif()

# zav_draw_or_take(WHAT TEXT FILES FILE... DRAW COMMAND...): the command that
# makes FILES, paths in this build folder: COMMAND, which draws them, or
# copies of the same paths in ZAV_PICTURES_FROM.
function(zav_draw_or_take)
  cmake_parse_arguments(ARG "" "WHAT" "FILES;DRAW" ${ARGN})
  if(NOT ZAV_PICTURES_FROM)
    add_custom_command(OUTPUT ${ARG_FILES} ${ARG_DRAW} COMMENT "Drawing ${ARG_WHAT}" VERBATIM)
    return()
  endif()
  set(taken)
  set(copies)
  foreach(file IN LISTS ARG_FILES)
    file(RELATIVE_PATH relative ${CMAKE_BINARY_DIR} ${file})
    list(APPEND taken ${ZAV_PICTURES_FROM}/${relative})
    list(APPEND copies COMMAND ${CMAKE_COMMAND} -E copy ${ZAV_PICTURES_FROM}/${relative} ${file})
  endforeach()
  add_custom_command(OUTPUT ${ARG_FILES} ${copies} DEPENDS ${taken}
    COMMENT "Taking ${ARG_WHAT} from ${ZAV_PICTURES_FROM}" VERBATIM)
endfunction()
