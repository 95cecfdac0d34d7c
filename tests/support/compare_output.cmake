# SPDX-License-Identifier: GPL-3.0-or-later
# The end of a test driver that ran the program: compares what it wrote with the expected files
# NAME.out (always) and NAME.err (standard error; without one, nothing may come there) in DIR, and its
# exit code, and fails the test naming every difference. Included after the run, it reads the driver's
# dir, name, actual_out (with output_name, what that was: "standard output", "the output"),
# actual_err, actual_exit, expected_exit and failures (what the driver found wrong before).

file(READ ${dir}/${name}.out expected_out)
if(NOT actual_out STREQUAL expected_out)
  string(APPEND failures "${output_name} differs\n--- expected\n${expected_out}--- actual\n${actual_out}")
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
