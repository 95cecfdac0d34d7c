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
set(failures "")
if(extra MATCHES "--output;([^;]+)")
  if(NOT actual_out STREQUAL "")
    string(APPEND failures "standard output is not empty:\n${actual_out}")
  endif()
  set(actual_out "")
  if(EXISTS ${work}/${CMAKE_MATCH_1})
    file(READ ${work}/${CMAKE_MATCH_1} actual_out)
  endif()
endif()

set(output_name "the output")
set(expected_exit ${EXIT})
include(${CMAKE_CURRENT_LIST_DIR}/../support/compare_output.cmake)
