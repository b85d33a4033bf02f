#!/usr/bin/env bash
# The request road against its parse floor, counted in instructions.
#
# Builds two version-12 requests (1 and 100 data blocks, each with a
# Fingerprint and an Anfrage), runs `xarc-check --no-validate` and a bare
# SAX2 parse of the same bytes (sax2_parse_floor) under callgrind, and
# prints the marginal instructions of the 99 extra blocks for both and
# their ratio. Run by hand after building the default preset:
#
#     bash bench/road_ratio.sh [BUILD_DIR]
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$repo/build/default}
check=$build/bin/xarc-check
floor=$build/bench/sax2_parse_floor
for program in "$check" "$floor"; do
    [[ -x $program ]] || { echo "missing $program: build the default preset first" >&2; exit 3; }
done
command -v valgrind >/dev/null || { echo "valgrind is not installed" >&2; exit 3; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

write_request() {
    local blocks=$1 out=$2 i
    {
        printf '<?xml version="1.0" encoding="UTF-8"?>\n'
        printf '<Sarvek xmlns="http://www.sarvek.example/11" version="11">\n'
        printf '  <TransferHeader>\n    <DatenArt>SarvekErklaerungDaten</DatenArt>\n  </TransferHeader>\n'
        printf '  <DatenTeil>\n'
        for ((i = 1; i <= blocks; ++i)); do
            cat <<BLOCK
    <Nutzdatenblock>
      <NutzdatenHeader version="11">
        <NutzdatenTicket>$i</NutzdatenTicket>
        <Empfaenger id="F">9198</Empfaenger>
        <Hersteller>
          <ProduktName>Beispielsoftware</ProduktName>
          <ProduktVersion>1.0</ProduktVersion>
        </Hersteller>
        <DatenLieferant>Beispiel GmbH</DatenLieferant>
      </NutzdatenHeader>
      <Nutzdaten>
        <Datenabholung version="12">
          <Fingerprint name="3f7a09c2e1">bWVpbiBGaW5nZXJhYmRydWNr</Fingerprint>
          <Anfrage von="20200101" bis="20201231" veranlagungsjahr="2020" idnr="86095742719"/>
        </Datenabholung>
      </Nutzdaten>
    </Nutzdatenblock>
BLOCK
        done
        printf '  </DatenTeil>\n</Sarvek>\n'
    } >"$out"
}

# The instructions of one whole run (callgrind's total Ir).
count() {
    local out=$work/callgrind.out
    if ! valgrind --tool=callgrind --callgrind-out-file="$out" "$@" >"$work/run.log" 2>&1; then
        echo "failed under callgrind: $*" >&2
        tail -n 20 "$work/run.log" >&2
        exit 3
    fi
    awk '/^(summary|totals):/ { print $2; exit }' "$out"
}

write_request 1 "$work/bloecke_1.xml"
write_request 100 "$work/bloecke_100.xml"

road=("$check" --no-validate --datenart SarvekErklaerungDaten)
road1=$(count "${road[@]}" "$work/bloecke_1.xml")
road100=$(count "${road[@]}" "$work/bloecke_100.xml")
floor1=$(count "$floor" "$work/bloecke_1.xml")
floor100=$(count "$floor" "$work/bloecke_100.xml")

awk -v r1="$road1" -v r100="$road100" -v f1="$floor1" -v f100="$floor100" 'BEGIN {
    road = (r100 - r1) / 99
    parse = (f100 - f1) / 99
    printf "road  (xarc-check): %12d (1 block) %12d (100 blocks) %9.0f per block\n", r1, r100, road
    printf "floor (SAX2 parse): %12d (1 block) %12d (100 blocks) %9.0f per block\n", f1, f100, parse
    printf "ratio road/floor: %.3fx\n", road / parse
}'
