# SPDX-License-Identifier: GPL-3.0-or-later
# docs/fields.md is what the build prints from the program's tables (else `make fields` was forgotten).
# Reads TOOL and SOURCE_DIR.
execute_process(COMMAND ${TOOL} OUTPUT_VARIABLE printed RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${TOOL} failed")
endif()
file(READ ${SOURCE_DIR}/docs/fields.md committed)
if(NOT printed STREQUAL committed)
  message(FATAL_ERROR "docs/fields.md differs from the program's controls: run `make fields`")
endif()
