# Every file an install puts under its prefix, and nothing else: no probes, no test suites.
set(INSTALLED_FILES
  bin/secantlab
  bin/slopeplot
  bin/tangentlab
  share/applications/secantlab.desktop
  share/applications/slopeplot.desktop
  share/applications/tangentlab.desktop
  share/doc/plane-lessons/changelog.gz
  share/doc/plane-lessons/copyright
  share/icons/hicolor/128x128/apps/secantlab.png
  share/icons/hicolor/128x128/apps/slopeplot.png
  share/icons/hicolor/128x128/apps/tangentlab.png
  share/icons/hicolor/256x256/apps/secantlab.png
  share/icons/hicolor/256x256/apps/slopeplot.png
  share/icons/hicolor/256x256/apps/tangentlab.png
  share/icons/hicolor/48x48/apps/secantlab.png
  share/icons/hicolor/48x48/apps/slopeplot.png
  share/icons/hicolor/48x48/apps/tangentlab.png
  share/icons/hicolor/scalable/apps/secantlab.svg
  share/icons/hicolor/scalable/apps/slopeplot.svg
  share/icons/hicolor/scalable/apps/tangentlab.svg
  share/man/man1/secantlab.1.gz
  share/man/man1/slopeplot.1.gz
  share/man/man1/tangentlab.1.gz
  share/metainfo/org.planelessons.PlaneLessons.metainfo.xml
)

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
  foreach(program secantlab slopeplot tangentlab)
    set(path ${root}/${prefix}bin/${program})
    file(READ ${path} magic LIMIT 4 HEX)
    execute_process(COMMAND test -x ${path} RESULT_VARIABLE not_executable)
    if(NOT magic STREQUAL "7f454c46" OR not_executable)
      message(FATAL_ERROR "${prefix}bin/${program} is not an executable program")
    endif()
  endforeach()
endfunction()
