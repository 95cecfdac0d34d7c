#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The script mode's and the batch mode's start-up against a program that only returns: the median of
# many runs of each, taken in turn on one processor, and their ratio (target: at most 2).
#   bench/startup.sh BUILD_BIN_DIR
set -euo pipefail
bin=${1:?usage: startup.sh BUILD_BIN_DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A batch's start: a header and no design; and one design, a row of the inputs a batch user sets most.
printf 'name,rxNapon,rxBrojPloca,txtDuzina,txtSirina\n' > "$work/none.csv"
printf 'name,rxNapon,rxBrojPloca,txtDuzina,txtSirina\none,13.8,7,10,10\n' > "$work/one.csv"
processor=$(($(nproc) - 1))
alternate() { taskset -c "$processor" "$bin/quenlor_alternate" 1000 "$@" -- "$bin/quenlor_return_only"; }

echo "Start-up against a program that only returns (medians of 1000 runs each, in turn, on processor $processor; target 2x):"
echo "  --script /dev/null:       $(alternate "$bin/quenlor" --script /dev/null)"
echo "  --batch, a header only:   $(alternate "$bin/quenlor" --batch "$work/none.csv")"
echo "  --batch of one design:    $(alternate "$bin/quenlor" --batch "$work/one.csv")"
