#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The separators follow the user's locale: a German locale gives the decimal comma, whether LC_ALL,
# LC_NUMERIC or LANG names it; a locale the system does not have leaves the ".". Test machines have
# only the C locales installed, so the German one is compiled into a folder of the test's own (LOCPATH).
# Usage: locale_separators.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
localedef -i de_DE -f UTF-8 "$work/de_DE.UTF-8" > /dev/null 2>&1
if [ ! -f "$work/de_DE.UTF-8/LC_NUMERIC" ]; then
  echo "localedef could not compile de_DE.UTF-8 (the locales package has its source)"
  exit 1
fi
printf 'get chkPressure\n' > "$work/script.qs"
failures=0

# check EXPECTED-OUTPUT VARIABLE=VALUE...
check() {
  local expected=$1 actual
  shift
  actual=$(env -u LC_ALL -u LC_NUMERIC -u LANG LOCPATH="$work" "$@" "$program" --script "$work/script.qs" 2>&1)
  if [ "$actual" != "$expected" ]; then
    echo "$*: printed '$actual' (expected '$expected')"
    failures=$((failures + 1))
  fi
}

check 'chkPressure "101,325"' LC_ALL=de_DE.UTF-8
check 'chkPressure "101,325"' LANG=C LC_NUMERIC=de_DE.UTF-8
check 'chkPressure "101,325"' LANG=de_DE.UTF-8
check 'chkPressure "101.325"' LC_ALL=C LC_NUMERIC=de_DE.UTF-8
check 'chkPressure "101.325"' LC_ALL=xx_YY.UTF-8

exit $((failures > 0))
