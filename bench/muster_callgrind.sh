#!/bin/bash
# Instructions per call of the pattern matching entry points, counted by
# callgrind: the tax-number check without and with negative patterns and
# convertToIntern (verifier_bench), passtZuMuster on a cached pattern and
# checkValue of a string format with a pattern (muster_bench). Only calls
# from the measuring loop count, not those of the benchmark's set-up.
#   bash bench/muster_callgrind.sh [BUILD_DIR]
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build/default}
aus=$(mktemp -d)
trap 'rm -rf "$aus"' EXIT

# Inclusive Ir of the calls from `caller` into `callee`, summed over their
# calls= lines, divided by their number.
ir_je_aufruf() {  # label, bench, filter, callee, caller
    local out="$aus/out"
    valgrind --tool=callgrind --callgrind-out-file="$out" "$build/bench/$2" "--benchmark_filter=$3" \
        --benchmark_min_time=1 >"$aus/log" 2>&1
    awk -v label="$1" -v callee="$4" -v caller="$5" '
        /^fn=/ {
            id = $1; sub(/^fn=/, "", id)
            if (NF > 1) { name[id] = substr($0, index($0, " ") + 1) }
            aktuell = name[id]
            next
        }
        /^cfn=/ {
            id = $1; sub(/^cfn=/, "", id)
            if (NF > 1) { name[id] = substr($0, index($0, " ") + 1) }
            ziel = name[id]
            next
        }
        /^calls=/ {
            if (index(ziel, callee) && aktuell ~ caller) { split($0, c, "[= ]"); aufrufe += c[2]; danach = 1 }
            next
        }
        danach { summe += $2; danach = 0 }
        END { printf "%-34s %9d calls %8.0f Ir/call\n", label, aufrufe, summe / aufrufe }' "$out"
}

check='SteuernummerVerifier::check('
ir_je_aufruf "Steuernummer check" verifier_bench 'SteuernummerCheck/negativmuster:0$' "$check" 'laufe|BM_'
ir_je_aufruf "Steuernummer check, negative" verifier_bench 'SteuernummerCheck/negativmuster:1$' "$check" 'laufe|BM_'
ir_je_aufruf "Steuernummer convertToIntern" verifier_bench 'SteuernummerConvertToIntern$' \
    'SteuernummerVerifier::convertToIntern(' 'laufe|BM_'
ir_je_aufruf "passtZuMuster, cached" muster_bench 'BM_PasstZuMuster$' 'passtZuMuster(' 'passtZuMusterMessen'
ir_je_aufruf "String format checkValue" muster_bench 'BM_StringFormatCheckValue$' \
    'FormatDefinitionString::checkValue(' 'BM_StringFormatCheckValue'
