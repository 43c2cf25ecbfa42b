# Every file an install puts under its prefix, and nothing else: no probes, no test suites.
# INSTALLED_PROGRAMS: the programs the tree declares (installed_programs.cmake in its build folder).
set(INSTALLED_FILES
  share/doc/plane-lessons/changelog.gz
  share/doc/plane-lessons/copyright
  share/metainfo/org.planelessons.PlaneLessons.metainfo.xml
)
foreach(program IN LISTS INSTALLED_PROGRAMS)
  list(APPEND INSTALLED_FILES
    bin/${program}
    share/applications/${program}.desktop
    share/icons/hicolor/48x48/apps/${program}.png
    share/icons/hicolor/128x128/apps/${program}.png
    share/icons/hicolor/256x256/apps/${program}.png
    share/icons/hicolor/scalable/apps/${program}.svg
    share/man/man1/${program}.1.gz
  )
endforeach()

# Fails unless the files under root are exactly INSTALLED_FILES, each with prefix in front.
function(expect_installed_files root prefix)
  file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${root} ${root}/*)
  list(SORT found)
  set(expected)
  foreach(file IN LISTS INSTALLED_FILES)
    list(APPEND expected ${prefix}${file})
  endforeach()
  list(SORT expected)
  if(NOT found STREQUAL expected)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${found})
    set(extra ${found})
    list(REMOVE_ITEM extra ${expected})
    message(FATAL_ERROR "installed files differ\n  missing: ${missing}\n  unexpected: ${extra}")
  endif()
  foreach(program IN LISTS INSTALLED_PROGRAMS)
    set(path ${root}/${prefix}bin/${program})
    file(READ ${path} magic LIMIT 4 HEX)
    execute_process(COMMAND test -x ${path} RESULT_VARIABLE not_executable)
    if(NOT magic STREQUAL "7f454c46" OR not_executable)
      message(FATAL_ERROR "${prefix}bin/${program} is not an executable program")
    endif()
  endforeach()
endfunction()
