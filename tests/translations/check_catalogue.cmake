# A catalogue's .ts files hold every text its code declares with FORM_TEXT, each translated, and no text
# the code no longer declares: lupdate, run over the code into a copy of them, must change nothing, and
# no message may be left unfinished. A text added to the code without its translations fails here.
cmake_minimum_required(VERSION 3.21)
# LUPDATE, CATALOGUE, SOURCE_DIR, SCRATCH
file(GLOB files ${SOURCE_DIR}/translations/${CATALOGUE}_*.ts)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(copies "")
foreach(ts IN LISTS files)
  get_filename_component(name ${ts} NAME)
  file(COPY ${ts} DESTINATION ${SCRATCH})
  list(APPEND copies ${SCRATCH}/${name})
endforeach()
execute_process(COMMAND ${LUPDATE} -silent -tr-function-alias QT_TRANSLATE_NOOP+=FORM_TEXT -locations none -no-obsolete
                        -extensions cpp,h -source-language en ${SOURCE_DIR} -ts ${copies}
                COMMAND_ERROR_IS_FATAL ANY)
set(failures "")
foreach(ts IN LISTS files)
  get_filename_component(name ${ts} NAME)
  file(READ ${SCRATCH}/${name} updated)
  file(READ ${ts} committed)
  if(NOT updated STREQUAL committed)
    string(APPEND failures "${name} is not what the code declares (run the update_translations target, then translate):\n"
                           "${updated}\n")
  endif()
  string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"unfinished\">" unfinished "${updated}")
  foreach(message IN LISTS unfinished)
    string(REGEX REPLACE "<source>([^<]*)</source>.*" "\\1" source "${message}")
    string(APPEND failures "${name}: \"${source}\" has no translation\n")
  endforeach()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
