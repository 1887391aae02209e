# `cpack -G DEB` in the build folder makes zav_<version>_<arch>.deb of what
# `cmake --install` installs, under /usr.

set(CPACK_PACKAGE_NAME zav)
set(CPACK_PACKAGE_VENDOR "The zav developers")
# The project has no public address yet; example.org marks the placeholder.
set(CPACK_PACKAGE_CONTACT "The zav developers <maintainers@zav.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "animated cut-away of an opposed-piston engine")
set(CPACK_PACKAGE_DESCRIPTION
    "zav shows a cut-away of the Tarvesk-ZAV opposed-piston engine turning, drawn to scale. \
Keys run it forward or backward, stop it or step it one picture at a time; \
the pointer sets the speed or turns the crank by hand.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# dpkg-shlibdeps finds the libraries the program links (Qt, libturbojpeg, libxcb,
# the C++ runtime); Qt loads its X11 platform plugin only at run time, so
# that package is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")

include(CPack)
