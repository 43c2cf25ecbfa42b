# A new lesson is its folder and one line in programs/programs.txt: in a scratch copy of the tree, a copy
# of slopeplot under a new name is declared and nothing else is edited. The copy configures with the
# presets (with this build's generator), builds what the tests that walk every lesson need, and passes
# them with the new lesson among them by name: the desktop and robustness tests, the screenshot and
# chart reference tools, the package's files and, where this build runs the browser tests, the web
# edition built from the copy and its browser tests.
cmake_minimum_required(VERSION 3.25)
set(name lineplot)
set(tree ${SCRATCH}/tree)
set(build ${tree}/build)
cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)

function(run what)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${tree} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} failed (${status}):\n${out}")
  endif()
endfunction()

function(expect_in file pattern what)
  file(READ ${file} text)
  string(FIND "${text}" "${pattern}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: '${pattern}' is not in ${file}")
  endif()
endfunction()

# The copy: the tree without its build folders, the browser tests' driver linked in rather than copied.
file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${SOURCE_DIR}/ DESTINATION ${tree}
     PATTERN .git EXCLUDE PATTERN build* EXCLUDE PATTERN node_modules EXCLUDE)
if(EXISTS ${SOURCE_DIR}/tests/web/node_modules)
  file(CREATE_LINK ${SOURCE_DIR}/tests/web/node_modules ${tree}/tests/web/node_modules SYMBOLIC)
endif()

# The new lesson: slopeplot's folder under the new name, its namespace and includes renamed; one line.
file(COPY ${tree}/programs/slopeplot/ DESTINATION ${tree}/programs/${name})
file(GLOB sources ${tree}/programs/${name}/*.h ${tree}/programs/${name}/*.cpp)
foreach(source IN LISTS sources)
  file(READ ${source} text)
  string(REPLACE slopeplot ${name} text "${text}")
  file(WRITE ${source} "${text}")
endforeach()
file(APPEND ${tree}/programs/programs.txt "${name}\tThe gradient of a line, for this test only\n")

# The web edition first, so that the desktop build's browser tests find its site.
if(WEB_TESTS)
  run("the web preset" ${CMAKE_COMMAND} --preset web -G ${GENERATOR})
  run("the web build" ${CMAKE_COMMAND} --build --preset web --parallel ${jobs})
  foreach(file ${name}.html ${name}.js ${name}.wasm)
    if(NOT EXISTS ${tree}/build-web/site/${file})
      message(FATAL_ERROR "the web build made no ${file}")
    endif()
  endforeach()
  expect_in(${tree}/build-web/site/index.html "href=\"${name}.html\"" "the site's index")
endif()

set(targets ${name} desktop_tests bad_input_tests soak_tests screenshots screenshots_tests chart_reference figures
            packaging_docs)
run("the native preset" ${CMAKE_COMMAND} --preset native -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
    -DLAB_BENCHMARKS=OFF -DLAB_WEB_TESTS=${WEB_TESTS})
run("the build" ${CMAKE_COMMAND} --build ${build} --parallel ${jobs} --target ${targets})

# The build: its executable and its probe, whatever the generator.
foreach(executable ${name} ${name}-probe)
  if(NOT EXISTS ${build}/programs/${name}/${executable})
    message(FATAL_ERROR "the build made no programs/${name}/${executable}")
  endif()
endforeach()
# The package: every file the install and package tests expect, installed by the install rules.
include(${build}/installed_programs.cmake)
include(${SOURCE_DIR}/tests/packaging/installed_files.cmake)
foreach(file bin/${name} share/applications/${name}.desktop share/man/man1/${name}.1.gz
             share/icons/hicolor/scalable/apps/${name}.svg)
  if(NOT file IN_LIST INSTALLED_FILES)
    message(FATAL_ERROR "the expected install lacks ${file}")
  endif()
endforeach()
expect_in(${build}/packaging/cmake_install.cmake "${name}.desktop" "the menu entry's install")
expect_in(${build}/packaging/cmake_install.cmake "${name}.1.gz" "the manual page's install")
expect_in(${build}/packaging/applications/${name}.desktop "Exec=${name}\n" "the menu entry")
expect_in(${build}/packaging/org.planelessons.PlaneLessons.metainfo.xml "<binary>${name}</binary>" "the AppStream file")
if(NOT EXISTS ${build}/packaging/doc/man/${name}.1.gz)
  message(FATAL_ERROR "the manual page ${name}.1.gz was not made")
endif()
expect_in(${build}/packaging/man/slopeplot.1 ".BR ${name} (1)\n" "another program's manual page")
expect_in(${build}/lessons/lab/lessons.h "{\"${name}\", " "the registry of lessons")
expect_in(${build}/tests/robustness/executables.h "{\"${name}\", " "the executables' list")

# The tools: the screenshots and the chart reference's typical states include the new lesson's.
run("the screenshots tool" ${build}/tools/screenshots/screenshots ${tree}/docs/screenshots)
file(MAKE_DIRECTORY ${SCRATCH}/typical)
run("chart_reference --typical" ${build}/tools/chart_reference/chart_reference --typical ${SCRATCH}/typical)
foreach(file docs/screenshots/${name}.png ../typical/${name}.txt ../typical/${name}@1.ppm ../typical/${name}@2.ppm)
  if(NOT EXISTS ${tree}/${file})
    message(FATAL_ERROR "the tools wrote no ${file}")
  endif()
endforeach()

# The tests that walk every lesson: each case of the new lesson is among them by name, and all pass.
set(walking "^(Lessons/|Programs/Soak\\..*/${name} |Screenshots\\.|Environment\\.|probe\\.|desktop_entry_|metainfo_)")
if(WEB_TESTS)
  string(APPEND walking "|^web\\.(prerequisites|(layout|probe|site|chart_pixels|robustness)\\.chromium)$")
endif()
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${build} -N -R "${walking}" OUTPUT_VARIABLE listed)
foreach(test Lessons/EveryLesson.TabVisitsEveryControlInTheGivenOrderAndWrapsRound/${name}
             Lessons/EveryLesson.EveryControlAndThePlaneHaveANameAndADescription/${name}
             Lessons/EveryLesson.AnyKeyOnAnyControlKeepsTheFormWhole/${name}
             Lessons/EveryLesson.ExtremeWindowSizesLeaveThePictureAsItWas/${name}
             Programs/Soak.EveryActionKeepsBarsStateAndSeriesInAgreementAndMemoryFlat/${name}
             desktop_entry_${name})
  string(FIND "${listed}" "${test}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the suite has no test ${test}:\n${listed}")
  endif()
endforeach()
set(report ${SCRATCH}/tests.xml)
run("the tests that walk every lesson" ${CMAKE_CTEST_COMMAND} --test-dir ${build} --parallel ${jobs}
    --output-on-failure -R "${walking}" --output-junit ${report} --test-output-size-passed 4000000)
if(WEB_TESTS)
  # The browser tests name each lesson's cases after it.
  foreach(case "${name}: every control where the desktop has it" "${name} in the README")
    expect_in(${report} "${case}" "the browser tests")
  endforeach()
endif()

# ./lab names it too.
execute_process(COMMAND ${tree}/lab run RESULT_VARIABLE status ERROR_VARIABLE usage)
if(NOT status EQUAL 2 OR NOT usage MATCHES "\\|${name}>")
  message(FATAL_ERROR "./lab run does not offer ${name} (status ${status}):\n${usage}")
endif()
