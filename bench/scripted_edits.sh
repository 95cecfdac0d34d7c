#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# 100,000 edits through the script mode, as a batch user runs them: the whole process's time and its
# peak memory, beside 10,000 edits, so a memory that grows with the script shows as a ratio above 1.
#   bench/scripted_edits.sh PROGRAM
set -euo pipefail
program=${1:?usage: scripted_edits.sh PROGRAM}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Edits of the inputs that set off the longest cascades, with values that always change the text.
write_script() {
  local count=$1 fields=(txtDuzina rxNapon rxBrojPloca txtRadniA rxBrojPloca1 txtDuzina1 txtStak txtDebljinaPloce)
  awk -v n="$count" -v list="${fields[*]}" 'BEGIN {
    split(list, f, " ");
    for (i = 0; i < n; i++) printf "edit %s \"%d\"\n", f[i % 8 + 1], 2 + (i * 7) % 37;
  }' > "$work/edits$count.qs"
}

measure() {
  local count=$1
  write_script "$count"
  /usr/bin/time -f "%e %U %M" -o "$work/time$count" "$program" --script "$work/edits$count.qs" > /dev/null
  read -r seconds user kilobytes < "$work/time$count"
  printf '%7d edits: %6.2f s (%.2f s of processor time), peak memory %6d KiB\n' "$count" "$seconds" "$user" \
    "$kilobytes"
  eval "peak$count=$kilobytes"
}

echo "Scripted edits through $program --script (target: 100,000 in under 1.5 s, memory flat):"
measure 10000
measure 100000
awk -v a="$peak10000" -v b="$peak100000" 'BEGIN { printf "peak memory, 100,000 against 10,000 edits: ratio %.2f\n", b / a }'
