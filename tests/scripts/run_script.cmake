# Runs one script through the program and compares what it prints with the expected files beside it:
# NAME.out for standard output, NAME.err (if present) for standard error. Header lines of the script
# may give "# args: ..." (extra command-line arguments) and "# exit: N" (the expected exit code, else 0).
# The locale is fixed to C, so no test depends on the machine's own.

get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)

set(args)
set(expected_exit 0)
file(STRINGS ${SCRIPT} header ENCODING UTF-8 REGEX "^# (args|exit):")
foreach(line IN LISTS header)
  if(line MATCHES "^# args: (.*)$")
    separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND args ${extra})
  elseif(line MATCHES "^# exit: ([0-9]+)$")
    set(expected_exit ${CMAKE_MATCH_1})
  endif()
endforeach()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C LANG=C ${PROGRAM} ${args} --script ${SCRIPT}
  WORKING_DIRECTORY ${dir}
  OUTPUT_VARIABLE actual_out ERROR_VARIABLE actual_err RESULT_VARIABLE actual_exit
  TIMEOUT 60)

set(failures "")
file(READ ${dir}/${name}.out expected_out)
if(NOT actual_out STREQUAL expected_out)
  string(APPEND failures "standard output differs\n--- expected\n${expected_out}--- actual\n${actual_out}")
endif()
if(EXISTS ${dir}/${name}.err)
  file(READ ${dir}/${name}.err expected_err)
  if(NOT actual_err STREQUAL expected_err)
    string(APPEND failures "standard error differs\n--- expected\n${expected_err}--- actual\n${actual_err}")
  endif()
elseif(NOT actual_err STREQUAL "")
  string(APPEND failures "unexpected standard error:\n${actual_err}")
endif()
if(NOT actual_exit STREQUAL expected_exit)
  string(APPEND failures "exit code ${actual_exit}, expected ${expected_exit}\n")
endif()
if(failures)
  message(FATAL_ERROR "${name}: ${failures}")
endif()
