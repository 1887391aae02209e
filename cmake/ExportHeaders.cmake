# zav_export_headers(TARGET)
#
# Gives TARGET an include folder of its own in the build tree that holds
# links to its own headers (the .h files among its sources) under their
# paths from the project root, and makes that folder the target's include
# folder. Sources write includes from the root ("engine/pause.h") as
# before, but a header resolves only for the target itself and for what
# links it: including from a room that a target does not link is a build
# error, not a dependency that works by accident.
function(zav_export_headers target)
  set(folder ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${folder})
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.h$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} OUTPUT_VARIABLE header)
      cmake_path(RELATIVE_PATH header BASE_DIRECTORY ${PROJECT_SOURCE_DIR}
                 OUTPUT_VARIABLE relative)
      cmake_path(GET relative PARENT_PATH parent)
      file(MAKE_DIRECTORY ${folder}/${parent})
      file(CREATE_LINK ${header} ${folder}/${relative} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${folder})
  else()
    target_include_directories(${target} PUBLIC ${folder})
  endif()
endfunction()
