# The texts users read or hear, in their language. A catalogue is the .ts files (Qt Linguist's format)
# named <catalogue>_<language>.ts in a translations/ folder: one lesson's texts (programs/<name>/), or
# those every lesson shares (form/). Adding a language is adding one such file beside the others.
#
# The .ts files are the sources: the desktop compiles them with lrelease into .qm files carried as Qt
# resources under :/translations; the web edition makes one JSON catalogue a language from the same files.
# `cmake --build <dir> --target update_translations` runs lupdate over the code, which adds the texts
# declared with FORM_TEXT (form/text.h) that the .ts files lack, and drops those no code declares.

# The catalogue's .ts files, one a language; the build looks again when one is added. None: its texts
# stay English.
function(lab_translation_files out dir catalogue)
  file(GLOB files CONFIGURE_DEPENDS ${dir}/translations/${catalogue}_*.ts)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# lupdate for the catalogue: the FORM_TEXTs in the code under source_dir, into each of its .ts files.
function(lab_update_translations catalogue source_dir)
  find_program(LAB_LUPDATE lupdate HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
  if(NOT LAB_LUPDATE)
    return()
  endif()
  lab_translation_files(files ${source_dir} ${catalogue})
  if(NOT files)
    return()
  endif()
  if(NOT TARGET update_translations)
    add_custom_target(update_translations)
  endif()
  add_custom_target(update_translations_${catalogue}
    COMMAND ${LAB_LUPDATE} -silent -tr-function-alias QT_TRANSLATE_NOOP+=FORM_TEXT -locations none -no-obsolete
            -extensions cpp,h -source-language en ${source_dir} -ts ${files}
    VERBATIM)
  add_dependencies(update_translations update_translations_${catalogue})
  set_property(GLOBAL APPEND PROPERTY LAB_TRANSLATION_CATALOGUES "${catalogue}|${source_dir}")
endfunction()

# The catalogue compiled into target, a static library of its own made here, whose resource objects go
# to whatever links it: lrelease for each language, then the .qm files as Qt resources. Qt's own
# qt_add_translations does the same, but comes with Debian's Qt tools development package and the
# designer and help libraries it pulls in; lrelease is all it takes. A catalogue with no .ts files makes
# an empty interface library.
function(lab_qt_translations target catalogue source_dir)
  lab_translation_files(files ${source_dir} ${catalogue})
  if(NOT files)
    add_library(${target} INTERFACE)
    return()
  endif()
  find_program(LAB_LRELEASE lrelease HINTS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}" REQUIRED)
  add_library(${target} STATIC)
  target_link_libraries(${target} PUBLIC Qt6::Core)
  set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/translations_${catalogue})
  set(qms "")
  foreach(ts IN LISTS files)
    get_filename_component(stem ${ts} NAME_WE)
    set(qm ${qm_dir}/${stem}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${qm_dir}
      COMMAND ${LAB_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts} VERBATIM)
    set_source_files_properties(${qm} PROPERTIES QT_RESOURCE_ALIAS ${stem}.qm GENERATED TRUE)
    list(APPEND qms ${qm})
  endforeach()
  qt_add_resources(${target} ${target}_catalogue PREFIX /translations FILES ${qms})
endfunction()
