# A fourth lesson is one folder plus one line in programs/programs.txt: in a scratch copy of the tree,
# a copy of slopeplot under a new name is declared, and the configured build must carry it into its
# targets, the package's files and the tests' program lists without another edit. Only configuring and
# the manual pages are needed to show that; nothing is compiled.
cmake_minimum_required(VERSION 3.21)
set(name gradientlab)
set(tree ${SCRATCH}/tree)
set(build ${SCRATCH}/build)
file(REMOVE_RECURSE ${SCRATCH})
file(COPY ${SOURCE_DIR}/ DESTINATION ${tree}
     PATTERN .git EXCLUDE PATTERN build* EXCLUDE PATTERN docs EXCLUDE)

file(COPY ${tree}/programs/slopeplot/ DESTINATION ${tree}/programs/${name})
file(GLOB sources ${tree}/programs/${name}/*.h ${tree}/programs/${name}/*.cpp)
foreach(source IN LISTS sources)
  file(READ ${source} text)
  string(REPLACE slopeplot ${name} text "${text}")
  file(WRITE ${source} "${text}")
endforeach()
file(APPEND ${tree}/programs/programs.txt "${name}\tThe gradient of a line, for this test only\n")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${build} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target packaging_docs
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

function(expect_in file pattern what)
  file(READ ${file} text)
  string(FIND "${text}" "${pattern}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what}: '${pattern}' is not in ${file}")
  endif()
endfunction()
# The build: its executable and its probe.
expect_in(${build}/build.ninja "build programs/${name}/${name}:" "the executable")
expect_in(${build}/build.ninja "build programs/${name}/${name}-probe:" "the probe")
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
# The tests' program lists.
expect_in(${build}/program_list/lab/program_list.h "\"${name}\"" "the programs' header")
expect_in(${build}/tests/robustness/executables.h "{\"${name}\", " "the executables' list")
expect_in(${build}/tests/packaging/CTestTestfile.cmake "desktop_entry_${name}" "the menu entry test")
# ./lab names it too.
execute_process(COMMAND ${tree}/lab run RESULT_VARIABLE status ERROR_VARIABLE usage)
if(NOT status EQUAL 2 OR NOT usage MATCHES "\\|${name}>")
  message(FATAL_ERROR "./lab run does not offer ${name} (status ${status}):\n${usage}")
endif()
