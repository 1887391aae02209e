# cmake -DSOURCE_DIR=... -DOUTPUT_DIR=... -DLANGUAGES=... [tools] -P update.cmake
#
# Brings the templates and the languages' .po files under OUTPUT_DIR/po up
# to date with the texts of the desktop entry, the metainfo and the manual
# page under SOURCE_DIR: xgettext makes the template of the first two
# (po/zav.pot), msgmerge merges it into each language's po/LANG.po (msginit
# begins a new language's), and po4a
# does both for the manual page (po/man/). New texts come in untranslated,
# changed ones fuzzy; texts no longer used stay as obsolete entries. With
# OUTPUT_DIR the source folder, this updates the sources; elsewhere it
# leaves them as they are (the tests compare).
foreach(variable IN ITEMS
    SOURCE_DIR OUTPUT_DIR LANGUAGES XGETTEXT MSGMERGE MSGINIT METAINFO_ITS PO4A)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "update.cmake: ${variable} is not set")
  endif()
endforeach()
string(REPLACE "," ";" LANGUAGES "${LANGUAGES}")

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

file(MAKE_DIRECTORY ${OUTPUT_DIR}/po/man)
set(template ${OUTPUT_DIR}/po/zav.pot)
set(xgettext ${XGETTEXT} --package-name=zav "--copyright-holder=The zav developers"
    --from-code=UTF-8 --add-comments --sort-by-file)
# The desktop entry's translatable keys, but its Name, the program's name.
run(${xgettext} --language=Desktop --keyword= --keyword=GenericName --keyword=Comment
    --keyword=Keywords --output=${template} desktop/zav.desktop.in)
run(${xgettext} --its=${METAINFO_ITS} --join-existing --output=${template}
    desktop/zav.metainfo.xml.in)
foreach(language IN LISTS LANGUAGES)
  set(po po/${language}.po)
  if(EXISTS ${SOURCE_DIR}/${po})
    run(${MSGMERGE} --quiet --output-file=${OUTPUT_DIR}/${po} ${po} ${template})
  else()
    run(${MSGINIT} --no-translator --locale=${language} --input=${template}
        --output-file=${OUTPUT_DIR}/${po})
  endif()
endforeach()

# po4a reads the .po files from the source folder and writes them to the
# output folder; there, also where nothing changed (--force).
list(JOIN LANGUAGES " " languages)
set(destination)
if(NOT OUTPUT_DIR STREQUAL SOURCE_DIR)
  set(destination --destdir ${OUTPUT_DIR} --force)
endif()
run(${PO4A} --no-translations --variable "languages=${languages}"
    "--copyright-holder=The zav developers" --srcdir ${SOURCE_DIR} ${destination}
    po/man/po4a.cfg)
