# Read by CPack as it makes the package. CPack stamps the archives and
# every file in them with SOURCE_DATE_EPOCH; like dpkg-buildpackage, take it
# from the changelog's latest entry, unless the one who builds has set it.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND dpkg-parsechangelog -l "${CPACK_ZAV_CHANGELOG}" -S Timestamp
    OUTPUT_VARIABLE changelog_time
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(ENV{SOURCE_DATE_EPOCH} "${changelog_time}")
endif()
