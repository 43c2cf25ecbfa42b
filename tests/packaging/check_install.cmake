# cmake --install of the build tree into a fresh scratch prefix must give exactly the expected files.
include(${BUILD_DIR}/installed_programs.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/installed_files.cmake)

file(REMOVE_RECURSE ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${SCRATCH}/root
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
expect_installed_files(${SCRATCH}/root "")
