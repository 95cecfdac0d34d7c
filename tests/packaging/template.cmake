# SPDX-License-Identifier: GPL-3.0-or-later
# The translation template in po/ is the one the build prints (else `make pot` was forgotten), and the
# shipped Serbian catalogue translates every one of its entries. Reads TOOL, SOURCE_DIR and MSGCMP.
include(${CMAKE_CURRENT_LIST_DIR}/../support/check_generated.cmake)
check_generated(${TOOL} po/quenlor.pot pot)
execute_process(COMMAND ${MSGCMP} ${SOURCE_DIR}/po/sr.po ${SOURCE_DIR}/po/quenlor.pot RESULT_VARIABLE result
                ERROR_VARIABLE problems)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "po/sr.po does not translate every entry of the template:\n${problems}")
endif()
