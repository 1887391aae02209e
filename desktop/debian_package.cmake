# `cpack -G DEB` in the build folder makes zav_<version>_<arch>.deb of what
# `cmake --install` installs, under /usr.

set(CPACK_PACKAGE_NAME zav)
set(CPACK_PACKAGE_VENDOR "The zav developers")
# The project has no public address yet; example.org marks the placeholder.
set(CPACK_PACKAGE_CONTACT "The zav developers <maintainers@zav.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animated cut-away of an opposed-piston engine")
# Lines of the extended description stay within 80 columns; the empty line
# parts two paragraphs.
set(CPACK_PACKAGE_DESCRIPTION [=[
zav shows a cut-away of the Tarvesk-ZAV opposed-piston engine turning,
drawn to scale: 500 cc, bore 80 mm, stroke 100 mm split between two
pistons, fully balanced. One crank revolution is eighteen pictures, one
every 20 degrees of crank angle.

Keys run the engine forward or backward, stop it or step it one picture at
a time; the pointer sets the speed, and in hand mode moving the pointer
turns the crank. The program takes no command line and reads no files:
its pictures are built in.]=])
set(CPACK_STRIP_FILES ON)
# A plain strip keeps the compilers' version notes; remove them as Debian's
# own packaging does. These rules come after app/ has installed the program.
string(CONFIGURE [=[
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(
      COMMAND "@CMAKE_OBJCOPY@" --remove-section=.comment --remove-section=.note
              "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/@CMAKE_INSTALL_BINDIR@/zav"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
]=] remove_version_notes @ONLY)
install(CODE "${remove_version_notes}")
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Every file in the package, and the package's own archives, carry the time
# of the changelog's latest entry, not of the build: two builds of one
# commit give the same bytes.
set(CPACK_ZAV_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/changelog)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_time.cmake)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# dpkg-shlibdeps finds the libraries the program links (Qt, libturbojpeg,
# libxcb, libwayland-client, the C++ runtime); Qt loads its X11 platform
# plugin only at run time, so that package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Qt's Wayland plugin: with it the program is a native client of a Wayland
# session, without it XWayland's client. Qt's translations: with them what
# Qt shows of its own (a message box's button) is in the user's language
# too, without them in English.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
