# Runs a probe with a script on standard input.
#
#   cmake -DPROBE=<probe> -DSCRIPT=<script> -DOUTPUT=<file> -DEXPECTED=<golden file> -P probe_check.cmake
#     the probe must succeed and print exactly the golden file;
#   cmake -DPROBE=<probe> -DSCRIPT=<script> -DOUTPUT=<file> -DSTATUS=<n> -DSTDERR=<regex> -P probe_check.cmake
#     the probe must end with status n, print nothing on standard output, and its standard error must
#     match the regular expression.
#   -DEMULATOR=<program> runs the probe through it (a cross-built probe under qemu).
foreach(required PROBE SCRIPT OUTPUT)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "probe_check: ${required} is not set")
  endif()
endforeach()

execute_process(
  COMMAND ${EMULATOR} "${PROBE}"
  INPUT_FILE "${SCRIPT}"
  OUTPUT_FILE "${OUTPUT}"
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)

if(DEFINED EXPECTED)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROBE} ended with ${status} on ${SCRIPT}:\n${errors}")
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}" "${EXPECTED}" RESULT_VARIABLE differs)
  if(differs)
    find_program(DIFF diff)
    if(DIFF)
      execute_process(COMMAND "${DIFF}" -u "${EXPECTED}" "${OUTPUT}" OUTPUT_VARIABLE difference)
    endif()
    message(FATAL_ERROR "the output of ${SCRIPT} differs from ${EXPECTED}:\n${difference}")
  endif()
else()
  if(NOT status EQUAL STATUS)
    message(FATAL_ERROR "expected status ${STATUS} from ${SCRIPT}, got ${status}:\n${errors}")
  endif()
  file(READ "${OUTPUT}" printed)
  if(NOT printed STREQUAL "")
    message(FATAL_ERROR "a failing script printed a dump:\n${printed}")
  endif()
  if(NOT errors MATCHES "${STDERR}")
    message(FATAL_ERROR "standard error of ${SCRIPT} does not match '${STDERR}':\n${errors}")
  endif()
endif()
