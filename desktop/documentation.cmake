# What a distribution expects beside a program: its manual page, and in its
# documentation folder the copyright file (machine-readable, Debian's
# format) and the changelog; and lintian's overrides. `cmake --install`
# installs them and the Debian package holds the same files; the build leaves
# them in build/desktop/.

# The copyright file quotes LICENSE, so that the terms have one home.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" holder_line "${licence}")
set(ZAV_COPYRIGHT "${CMAKE_MATCH_1}")
string(FIND "${licence}" "Permission is hereby granted" terms_start)
if(NOT holder_line OR terms_start EQUAL -1)
  message(FATAL_ERROR "LICENSE has no copyright line or no MIT terms")
endif()
string(SUBSTRING "${licence}" ${terms_start} -1 terms)
string(STRIP "${terms}" terms)
# In a field of the copyright file every line of text is indented by one
# space and an empty line is written as a full stop.
string(REPLACE "\n\n" "\n.\n" terms "${terms}")
string(REPLACE "\n" "\n " terms "${terms}")
set(ZAV_LICENSE_TEXT " ${terms}")

set(ZAV_COPYRIGHT_FILE ${CMAKE_BINARY_DIR}/desktop/copyright)
set(ZAV_MANUAL_PAGE ${CMAKE_BINARY_DIR}/desktop/zav.1)
set(ZAV_CHANGELOG ${CMAKE_BINARY_DIR}/desktop/changelog)
configure_file(copyright.in ${ZAV_COPYRIGHT_FILE} @ONLY)
configure_file(zav.1.in ${ZAV_MANUAL_PAGE} @ONLY)
configure_file(changelog ${ZAV_CHANGELOG} COPYONLY)

# Debian ships manual pages and changelogs compressed with gzip -9; -n
# leaves out the name and the time, so that every build makes the same bytes.
foreach(file IN ITEMS ${ZAV_MANUAL_PAGE} ${ZAV_CHANGELOG})
  add_custom_command(
    OUTPUT ${file}.gz
    COMMAND gzip -9 -n -k -f ${file}
    DEPENDS ${file}
    VERBATIM)
endforeach()
add_custom_target(compressed_documents ALL DEPENDS ${ZAV_MANUAL_PAGE}.gz ${ZAV_CHANGELOG}.gz)

install(FILES ${ZAV_MANUAL_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${ZAV_COPYRIGHT_FILE} ${ZAV_CHANGELOG}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# lintian's notes that do not hold for this package, each with its reason.
install(FILES lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zav)
