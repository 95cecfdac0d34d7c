# SPDX-License-Identifier: GPL-3.0-or-later
# docs/fields.md is what the build prints from the program's tables (else `make fields` was forgotten).
# Reads TOOL and SOURCE_DIR.
include(${CMAKE_CURRENT_LIST_DIR}/../support/check_generated.cmake)
check_generated(${TOOL} docs/fields.md fields)
