# The desktop entry, the metainfo and the manual page in each language of
# po/LINGUAS, through gettext as desktop programs are translated: xgettext
# and po4a make the templates, each language's .po files in po/ hold the
# translations (LANG.po the entry's and the metainfo's, man/LANG.po the
# page's), and the build merges them into the files it installs: msgfmt
# --desktop and msgfmt --xml into the entry and the metainfo, po4a into a
# page a language, share/man/LANG/man1/zav.1.gz.

set(ZAV_PO_DIR ${PROJECT_SOURCE_DIR}/po)

find_program(ZAV_MSGFMT msgfmt REQUIRED)
find_program(ZAV_MSGMERGE msgmerge REQUIRED)
find_program(ZAV_MSGINIT msginit REQUIRED)
find_program(ZAV_XGETTEXT xgettext REQUIRED)
find_program(ZAV_PO4A po4a REQUIRED)
# AppStream's rules of what in a metainfo file is text (the appstream
# package puts them where gettext finds them).
find_file(ZAV_METAINFO_ITS metainfo.its PATH_SUFFIXES share/gettext/its REQUIRED)

# Each language's files: its .po files, and the page's source po4a
# translates and the page the build installs.
set(po_files)
set(man_po_files)
set(translated_sources)
set(pages)
foreach(language IN LISTS ZAV_LANGUAGES)
  list(APPEND po_files ${ZAV_PO_DIR}/${language}.po)
  list(APPEND man_po_files ${ZAV_PO_DIR}/man/${language}.po)
  list(APPEND translated_sources ${ZAV_DESKTOP_DIR}/${language}/zav.1.in)
  list(APPEND pages ${ZAV_DESKTOP_DIR}/${language}/zav.1.gz)
endforeach()

# zav_merge_translations(KIND TEMPLATE OUTPUT): msgfmt --KIND merges every
# language's translations into TEMPLATE, as OUTPUT.
function(zav_merge_translations kind template output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${ZAV_MSGFMT} --${kind} --template=${template} -d ${ZAV_PO_DIR}
            -o ${output}
    DEPENDS ${template} ${po_files} ${ZAV_PO_DIR}/LINGUAS
    VERBATIM)
endfunction()
zav_merge_translations(desktop ${ZAV_UNTRANSLATED_DESKTOP_FILE} ${ZAV_DESKTOP_FILE})
zav_merge_translations(xml ${ZAV_UNTRANSLATED_METAINFO_FILE} ${ZAV_METAINFO_FILE})

# Each language's page from the page's source, which holds the version and
# date still as @VARIABLES@ (so that a new version leaves the translations
# as they are), configured and compressed as the English one. Every text
# of a page is written, translated or not: the tests fail on one not
# translated.
list(JOIN ZAV_LANGUAGES " " languages)
add_custom_command(
  OUTPUT ${translated_sources}
  COMMAND ${ZAV_PO4A} --no-update --keep 0 --variable "languages=${languages}"
          --srcdir ${PROJECT_SOURCE_DIR} --destdir ${ZAV_DESKTOP_DIR} --quiet
          ${ZAV_PO_DIR}/man/po4a.cfg
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/zav.1.in ${man_po_files} ${ZAV_PO_DIR}/man/ja.add
          ${ZAV_PO_DIR}/man/zh_CN.add
          ${ZAV_PO_DIR}/man/po4a.cfg
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  VERBATIM)
foreach(language IN LISTS ZAV_LANGUAGES)
  set(folder ${ZAV_DESKTOP_DIR}/${language})
  add_custom_command(
    OUTPUT ${folder}/zav.1.gz
    COMMAND ${CMAKE_COMMAND} -DINPUT=${folder}/zav.1.in -DOUTPUT=${folder}/zav.1
            -DZAV_RELEASE_DATE=${ZAV_RELEASE_DATE} -DPROJECT_VERSION=${PROJECT_VERSION}
            "-DZAV_COPYRIGHT=${ZAV_COPYRIGHT}"
            -P ${CMAKE_CURRENT_SOURCE_DIR}/configure_page.cmake
    COMMAND gzip -9 -n -k -f ${folder}/zav.1
    DEPENDS ${folder}/zav.1.in ${CMAKE_CURRENT_SOURCE_DIR}/configure_page.cmake
    VERBATIM)
  install(FILES ${folder}/zav.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man1)
endforeach()
add_custom_target(translated_desktop_files ALL
  DEPENDS ${ZAV_DESKTOP_FILE} ${ZAV_METAINFO_FILE} ${pages})

# `cmake --build --preset release --target update_translations` brings the
# templates and .po files up to date with the sources, beside the program's
# .ts files; untranslated and fuzzy entries are for the translators. The
# tests run the same update into a folder of their own.
string(REPLACE ";" "," po_languages "${ZAV_LANGUAGES}")
set(ZAV_PO_UPDATE_DEFINITIONS
  -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DLANGUAGES=${po_languages}
  -DXGETTEXT=${ZAV_XGETTEXT} -DMSGMERGE=${ZAV_MSGMERGE} -DMSGINIT=${ZAV_MSGINIT}
  -DMETAINFO_ITS=${ZAV_METAINFO_ITS} -DPO4A=${ZAV_PO4A})
set(ZAV_PO_UPDATE_DEFINITIONS "${ZAV_PO_UPDATE_DEFINITIONS}" PARENT_SCOPE)
add_custom_target(update_desktop_translations
  COMMAND ${CMAKE_COMMAND} ${ZAV_PO_UPDATE_DEFINITIONS} -DOUTPUT_DIR=${PROJECT_SOURCE_DIR}
          -P ${ZAV_PO_DIR}/update.cmake
  VERBATIM)
add_dependencies(update_translations update_desktop_translations)
