# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one script through the program and compares what it prints with the expected files beside it:
# NAME.out for standard output, NAME.err (if present) for standard error.
#
# Header lines of the script may give:
#   # args: ...        extra command-line arguments
#   # exit: N          the expected exit code (else 0)
#   # env: A=B ...     environment variables (the locale is C unless a script says otherwise)
#   # data: DIR        a folder of tests/data, copied to a fresh working directory (else an empty one)
#   # program-in: DIR  run a copy of the program from this folder of the working directory
#   # script: PATH     give --script this path instead of the script itself (/dev/zero, a folder, ...);
#                      the script file then only describes the test
#   # run: window      run the windowed program, without --script; the script only describes the test
#                      (its environment must keep the window from opening, or the test times out)
# So no test depends on the machine's own locale, language or files.

get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)

set(args)
set(env LC_ALL=C LANG=C)
set(expected_exit 0)
set(data "")
set(program_in "")
set(script_arguments --script ${SCRIPT})
file(STRINGS ${SCRIPT} header ENCODING UTF-8 REGEX "^# (args|exit|env|data|program-in|script|run):")
foreach(line IN LISTS header)
  if(line MATCHES "^# args: (.*)$")
    separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND args ${extra})
  elseif(line MATCHES "^# env: (.*)$")
    separate_arguments(extra UNIX_COMMAND "${CMAKE_MATCH_1}")
    list(APPEND env ${extra})
  elseif(line MATCHES "^# exit: ([0-9]+)$")
    set(expected_exit ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# data: (.*)$")
    set(data ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# program-in: (.*)$")
    set(program_in ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# script: (.*)$")
    set(script_arguments --script ${CMAKE_MATCH_1})
  elseif(line MATCHES "^# run: window$")
    set(script_arguments)
  endif()
endforeach()

set(work ${WORK_ROOT}/${name})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
if(data)
  file(COPY ${dir}/../data/${data}/ DESTINATION ${work})
endif()
set(program ${PROGRAM})
if(program_in)
  file(MAKE_DIRECTORY ${work}/${program_in})
  file(COPY ${PROGRAM} DESTINATION ${work}/${program_in})
  get_filename_component(program_name ${PROGRAM} NAME)
  set(program ${work}/${program_in}/${program_name})
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=LC_MESSAGES --unset=LANGUAGE ${env} ${program} ${args} ${script_arguments}
  WORKING_DIRECTORY ${work}
  OUTPUT_VARIABLE actual_out ERROR_VARIABLE actual_err RESULT_VARIABLE actual_exit
  TIMEOUT 60)

set(failures "")
set(output_name "standard output")
include(${CMAKE_CURRENT_LIST_DIR}/../support/compare_output.cmake)
