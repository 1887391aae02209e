# zav_wayland_client_protocol(TARGET XML): the client side of a Wayland
# protocol, as wayland-scanner writes it from the protocol's description,
# compiled into TARGET: the header NAME-client-protocol.h, which only TARGET
# includes, and the code of the protocol's interfaces. The target
# wayland_protocols writes all of them, for tools that read the sources
# without building them (clang-tidy).
pkg_get_variable(ZAV_WAYLAND_SCANNER wayland-scanner wayland_scanner)
pkg_check_modules(WAYLAND_PROTOCOLS REQUIRED wayland-protocols)
pkg_get_variable(ZAV_WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
add_custom_target(wayland_protocols)

function(zav_wayland_client_protocol target xml)
  get_filename_component(name ${xml} NAME_WE)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/wayland_protocols)
  set(header ${folder}/${name}-client-protocol.h)
  set(code ${folder}/${name}-protocol.c)
  add_custom_command(OUTPUT ${header} ${code}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${ZAV_WAYLAND_SCANNER} client-header ${xml} ${header}
    COMMAND ${ZAV_WAYLAND_SCANNER} private-code ${xml} ${code}
    DEPENDS ${xml}
    COMMENT "Writing the client side of the Wayland protocol ${name}"
    VERBATIM)
  add_custom_target(wayland_protocol_${name} DEPENDS ${header} ${code})
  add_dependencies(wayland_protocols wayland_protocol_${name})
  target_sources(${target} PRIVATE ${header} ${code})
  target_include_directories(${target} PRIVATE ${folder})
endfunction()
