#!/bin/bash
# Instructions per row of summe, maxWert and anzahlAusgefuellt against the
# plain loop of aggregate_bench, at 1,000, 10,000 and 100,000 rows, counted
# by callgrind on each entry point alone. Prints Ir/row, the ratio to the
# loop at the same size and the growth per row from 1,000 rows.
#   bash bench/aggregate_callgrind.sh [build/default/bench/aggregate_bench]
set -euo pipefail
bench=${1:-build/default/bench/aggregate_bench}
aus=$(mktemp -d)
trap 'rm -rf "$aus"' EXIT

ir_je_zeile() {  # entry point, benchmark name, rows
    local log="$aus/$1.$3.log"
    valgrind --tool=callgrind --callgrind-out-file="$aus/$1.$3.out" "--toggle-collect=*::miss_$1(*" \
        "$bench" "--benchmark_filter=^$2/$3\$" --benchmark_min_time=0.0001 >"$log" 2>&1
    local ir iter
    ir=$(sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$log")
    iter=$(awk -v n="$2/$3" '$1 == n { print $6 }' "$log")
    awk -v ir="$ir" -v it="$iter" -v n="$3" 'BEGIN { printf "%.0f", ir / (it * n) }'
}

declare -A schleife
printf '%-18s %8s %10s %9s %12s\n' entry rows Ir/row vs-loop vs-1000rows
for n in 1000 10000 100000; do
    schleife[$n]=$(ir_je_zeile schleife Schleife "$n")
    printf '%-18s %8s %10s\n' Schleife "$n" "${schleife[$n]}"
done
for f in summe maxWert anzahlAusgefuellt; do
    erste=
    for n in 1000 10000 100000; do
        ir=$(ir_je_zeile "$f" "$f" "$n")
        erste=${erste:-$ir}
        awk -v f="$f" -v n="$n" -v ir="$ir" -v s="${schleife[$n]}" -v e="$erste" \
            'BEGIN { printf "%-18s %8s %10s %8.2fx %11.2fx\n", f, n, ir, ir / s, ir / e }'
    done
done
