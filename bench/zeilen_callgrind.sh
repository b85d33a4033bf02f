#!/bin/bash
# Instructions per call of the entry points of zeilen_bench, counted by
# callgrind on each entry point alone: the first call of zeileMehrfachVorhanden
# over 1,000 rows, a reusing call, and istGueltigerVordefinierterWert.
#   bash bench/zeilen_callgrind.sh [build/default/bench/zeilen_bench]
set -euo pipefail
bench=${1:-build/default/bench/zeilen_bench}
aus=$(mktemp -d)
trap 'rm -rf "$aus"' EXIT

# Inclusive Ir of the calls into the entry point, summed over its calls=
# lines, divided by their number.
ir_je_aufruf() {  # entry point, benchmark filter, minimum time
    local out="$aus/$1.out"
    valgrind --tool=callgrind --callgrind-out-file="$out" "--toggle-collect=*::miss_$1(*" \
        "$bench" "--benchmark_filter=$2" "--benchmark_min_time=$3" >"$aus/$1.log" 2>&1
    awk -v f="miss_$1" '
        /^c?fn=/ {
            id = $1; sub(/^c?fn=/, "", id)
            if (NF > 1) { name[id] = substr($0, index($0, " ") + 1) }
            ziel = $0 ~ /^cfn=/ ? name[id] : ""
            next
        }
        /^calls=/ { if (index(ziel, f)) { split($0, c, "[= ]"); aufrufe += c[2]; danach = 1 } next }
        danach { summe += $2; danach = 0 }
        END { printf "%-22s %8d calls %12.0f Ir/call\n", f, aufrufe, summe / aufrufe }' "$out"
}

ir_je_aufruf ersterAufruf ErsterAufruf 0.0001
ir_je_aufruf wiederverwendet Wiederverwendet 0.02
ir_je_aufruf vordefiniert IstGueltiger 0.02
