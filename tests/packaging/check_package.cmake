# Builds the Debian package the way ./lab package does, in a scratch tree of its own, then checks what
# it unpacks to, its control fields, and that lintian finds no error in it.

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(status)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${output}")
  endif()
endfunction()

set(build ${SCRATCH}/build)
file(REMOVE_RECURSE ${SCRATCH})
# Only what the package holds is built: the install step is told not to build everything first.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON -C ${SOURCE_DIR}/packaging/debian-flags.cmake)
include(${build}/installed_programs.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
run(${CMAKE_COMMAND} --build ${build} --parallel ${cores}
    --target ${INSTALLED_PROGRAMS} packaging_docs)
execute_process(COMMAND cpack -G DEB WORKING_DIRECTORY ${build}
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(status)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()

file(GLOB debs ${build}/*.deb)
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb, found: ${debs}")
endif()
get_filename_component(deb_name ${debs} NAME)
if(NOT deb_name MATCHES "^plane-lessons_0\\.1\\.0_[a-z0-9]+\\.deb$")
  message(FATAL_ERROR "unexpected package file name ${deb_name}")
endif()

run(dpkg-deb -x ${debs} ${SCRATCH}/root)
expect_installed_files(${SCRATCH}/root "usr/")

foreach(field Package Version Section Depends)
  execute_process(COMMAND dpkg-deb -f ${debs} ${field} OUTPUT_VARIABLE ${field}
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
endforeach()
if(NOT Package STREQUAL "plane-lessons" OR NOT Version STREQUAL "0.1.0" OR NOT Section STREQUAL "education")
  message(FATAL_ERROR "control fields: Package=${Package} Version=${Version} Section=${Section}")
endif()
foreach(dependency libqt6widgets6 fonts-liberation)
  if(NOT Depends MATCHES "(^|, )${dependency}( |,|$)")
    message(FATAL_ERROR "Depends lacks ${dependency}: ${Depends}")
  endif()
endforeach()

execute_process(COMMAND lintian ${debs} RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
message("lintian:\n${report}")
if(report MATCHES "(^|\n)E: ")
  message(FATAL_ERROR "lintian reports errors")
elseif(status)
  message(FATAL_ERROR "lintian did not run (${status})")
endif()
