#!/usr/bin/env bash
# The formal check against the bare format work, counted in instructions.
#
# Runs formale_pruefung_bench under callgrind once per size (1,000 and
# 100,000 values), counting only inside CheckCommand::pruefeFormal and
# only inside the bare loop of checkValue and convertValue, and prints the
# instructions per value, the ratio of the two and the growth per value
# from 1,000 to 100,000. Run by hand after building the default preset:
#
#     bash bench/formale_pruefung_ratio.sh [BUILD_DIR]
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build/default}
bench=$build/bench/formale_pruefung_bench
[[ -x $bench ]] || { echo "missing $bench: build the default preset first" >&2; exit 3; }
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 3; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Instructions per value of one call of the function `inside` in one
# benchmark: callgrind dumps before each call, and the function's inclusive
# cost in the last dump is that of the last call. The benchmark runs one
# iteration (minimum time 0); BM_PruefeFormal checks once before it, the
# first check of the Datenart. With `first`, the figure of the first call.
per_value() {
    local benchmark=$1 inside=$2 values=$3 which=${4:-last}
    rm -f "$work"/callgrind.out*
    if ! valgrind --tool=callgrind --callgrind-out-file="$work/callgrind.out" --dump-before="*$inside*" \
        "$bench" --benchmark_filter="^$benchmark/$values\$" --benchmark_min_time=0 >"$work/run.log" 2>&1; then
        echo "failed under callgrind: $benchmark/$values" >&2
        tail -n 20 "$work/run.log" >&2
        exit 3
    fi
    local dump=$work/callgrind.out
    if [[ $which == first ]]; then
        dump=$work/callgrind.out.2
    fi
    callgrind_annotate --inclusive=yes "$dump" 2>/dev/null |
        awk -v n="$values" -v f="$inside(" '!done && index($0, f) && $1 ~ /^[0-9,]+$/ {
            gsub(",", "", $1); printf "%.0f", $1 / n; done = 1 }'
}

check='CheckCommand::pruefeFormal'
bare='nurFormatArbeit'
f1=$(per_value BM_PruefeFormal "$check" 1000 first)
c1=$(per_value BM_PruefeFormal "$check" 1000)
c100=$(per_value BM_PruefeFormal "$check" 100000)
b1=$(per_value BM_NurFormatArbeit "$bare" 1000)
b100=$(per_value BM_NurFormatArbeit "$bare" 100000)

awk -v f1="$f1" -v c1="$c1" -v c100="$c100" -v b1="$b1" -v b100="$b100" 'BEGIN {
    printf "first check  per value: %8d (1,000)\n", f1
    printf "pruefeFormal per value: %8d (1,000) %8d (100,000)\n", c1, c100
    printf "bare work    per value: %8d (1,000) %8d (100,000)\n", b1, b100
    printf "ratio to the bare work: %8.2fx (1,000) %7.2fx (100,000)\n", c1 / b1, c100 / b100
    printf "growth per value 100,000 / 1,000: %.2f\n", c100 / c1
}'
