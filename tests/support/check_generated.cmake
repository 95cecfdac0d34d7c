# SPDX-License-Identifier: GPL-3.0-or-later
# check_generated(TOOL FILE TARGET): fails unless the committed FILE (below SOURCE_DIR) is what TOOL
# prints now, naming the make target that writes it again.
function(check_generated tool file target)
  execute_process(COMMAND ${tool} OUTPUT_VARIABLE printed RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${tool} failed")
  endif()
  file(READ ${SOURCE_DIR}/${file} committed)
  if(NOT printed STREQUAL committed)
    message(FATAL_ERROR "${file} differs from what the program prints now: run `make ${target}`")
  endif()
endfunction()
