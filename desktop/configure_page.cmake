# cmake -DINPUT=... -DOUTPUT=... -DZAV_RELEASE_DATE=... -DPROJECT_VERSION=...
#       -DZAV_COPYRIGHT=... -P configure_page.cmake
#
# A translated manual page's source configured as the English page is
# (documentation.cmake), once the build has translated it.
configure_file(${INPUT} ${OUTPUT} @ONLY)
