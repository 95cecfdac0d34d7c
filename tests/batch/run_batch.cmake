# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the program in the batch mode on NAME.csv and compares what it writes with the expected files
# beside it: NAME.out for the output (standard output, or the file given to --output), NAME.err (if
# present) for standard error. ARGS are further arguments, EXIT the expected exit code, DATA (if given) a
# folder of tests/data copied to the working directory, ENV (if given) environment variables set after
# the locale, which is C.

get_filename_component(dir ${INPUT} DIRECTORY)
get_filename_component(name ${INPUT} NAME_WE)
set(work ${WORK_ROOT}/${name})
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
if(DATA)
  file(COPY ${dir}/../data/${DATA}/ DESTINATION ${work})
endif()
separate_arguments(extra UNIX_COMMAND "${ARGS}")
separate_arguments(env UNIX_COMMAND "${ENV}")

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=LC_MESSAGES --unset=LANGUAGE LC_ALL=C LANG=C ${env}
          ${PROGRAM} --batch ${INPUT} ${extra}
  WORKING_DIRECTORY ${work}
  OUTPUT_VARIABLE actual_out ERROR_VARIABLE actual_err RESULT_VARIABLE actual_exit
  TIMEOUT 60)

# With --output FILE the output is that file, and nothing goes to standard output.
if(extra MATCHES "--output;([^;]+)")
  if(NOT actual_out STREQUAL "")
    string(APPEND failures "standard output is not empty:\n${actual_out}")
  endif()
  set(actual_out "")
  if(EXISTS ${work}/${CMAKE_MATCH_1})
    file(READ ${work}/${CMAKE_MATCH_1} actual_out)
  endif()
endif()

file(READ ${dir}/${name}.out expected_out)
if(NOT actual_out STREQUAL expected_out)
  string(APPEND failures "the output differs\n--- expected\n${expected_out}--- actual\n${actual_out}")
endif()
if(EXISTS ${dir}/${name}.err)
  file(READ ${dir}/${name}.err expected_err)
  if(NOT actual_err STREQUAL expected_err)
    string(APPEND failures "standard error differs\n--- expected\n${expected_err}--- actual\n${actual_err}")
  endif()
elseif(NOT actual_err STREQUAL "")
  string(APPEND failures "unexpected standard error:\n${actual_err}")
endif()
if(NOT actual_exit STREQUAL EXIT)
  string(APPEND failures "exit code ${actual_exit}, expected ${EXIT}\n")
endif()
if(failures)
  message(FATAL_ERROR "${name}: ${failures}")
endif()
