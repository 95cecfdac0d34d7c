# SPDX-License-Identifier: GPL-3.0-or-later
# The check of the includes on small trees of its own, in a fresh folder under WORK_ROOT: it passes a
# tree that keeps its table, including a layer's layers' layers, and names the include and the rule
# for each way of breaking it.
cmake_minimum_required(VERSION 3.25)
set(checker ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake)
file(REMOVE_RECURSE ${WORK_ROOT})
file(MAKE_DIRECTORY ${WORK_ROOT})

# Four layers: side and middle link base, top links middle.
file(WRITE ${WORK_ROOT}/table.cmake "
set(QUENLOR_LAYERS base side middle top)
set(QUENLOR_LAYER_base)
set(QUENLOR_LAYER_side base)
set(QUENLOR_LAYER_middle base)
set(QUENLOR_LAYER_top middle)
")
set(failures "")

# Checks the tree `case` (files given as NAME CONTENT pairs): it must pass when `expected` is empty,
# else fail with `expected` among its lines.
function(expect case expected)
  set(tree ${WORK_ROOT}/${case})
  file(WRITE ${tree}/base/base.h "#pragma once\n")
  set(files ${ARGN})
  while(files)
    list(POP_FRONT files name content)
    file(WRITE ${tree}/${name} "${content}")
  endwhile()
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DTABLE=${WORK_ROOT}/table.cmake -P ${checker}
                  RESULT_VARIABLE result ERROR_VARIABLE said)
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      string(APPEND failures "${case}: failed a tree that keeps the layers:\n${said}\n")
    endif()
  else()
    string(FIND "${said}" "${expected}\n" found)
    if(result EQUAL 0 OR found EQUAL -1)
      string(APPEND failures "${case}: expected a failure saying\n  ${expected}\nbut it ended ${result}:\n${said}\n")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

expect(kept ""
  top/top.cpp "#include \"top/top.h\"\n#include \"middle/middle.h\"\n#include \"base/base.h\"\n"
  middle/middle.h "#pragma once\n#include \"base/base.h\"\n"
  tests/top_test.cpp "#include \"top/top.h\"\n#include \"side/side.h\"\n")
expect(lowest_includes_higher "base/base.cpp includes top/top.h, but base may include no other layer"
  base/base.cpp "#include \"base/base.h\"\n  #  include \"top/top.h\" // spaced\n")
expect(sibling "side/side.cpp includes middle/middle.h, but side may include only base"
  side/side.cpp "#include \"base/base.h\"\n#include \"middle/middle.h\"\n")
expect(climbs "tests/top_test.cpp includes ../top/top.h, but includes go from the source root, never up with ../"
  tests/top_test.cpp "#include \"../top/top.h\"\n")
expect(climbs_in_layer "top/top.cpp includes ../base/base.h, but includes go from the source root, never up with ../"
  top/top.cpp "#include \"../base/base.h\"\n")

# A row that links a layer above its own is a cycle in the making, refused before any file is read.
file(APPEND ${WORK_ROOT}/table.cmake "set(QUENLOR_LAYER_base top)\n")
expect(upward_link "base links top, which is not a layer below it")

file(REMOVE_RECURSE ${WORK_ROOT})
if(failures)
  string(STRIP "${failures}" failures)
  message(NOTICE "${failures}")
  message(FATAL_ERROR "The check of the includes missed the cases above.")
endif()
