#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming each file, when a C++ source of the project (.cpp and .h that git tracks) is not as
# clang-format writes it by .clang-format. With --fix it formats them in place instead (`make format`).
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files -- '*.cpp' '*.h')

if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi

# One run over every file: clang-format says each difference as FILE:LINE:COLUMN: error: ...
if report=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
  exit 0
fi
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*$/\1/p' <<<"$report" | sort -u)
if [ ${#unformatted[@]} -eq 0 ]; then
  echo "$report" >&2 # clang-format failed for another reason: say it as it did
  exit 1
fi
echo "Not as clang-format writes them (make format formats them):" >&2
printf '  %s\n' "${unformatted[@]}" >&2
exit 1
