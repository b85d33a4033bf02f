#!/usr/bin/python3
"""Times python-stdnum's is_valid and to_country_number on the numbers of the
tax-number oracle table, and its identification-number, IBAN, BIC and VAT-id
checks on the inputs of verifier_bench, and prints them beside
verifier_bench's figures, with the ratios.

Run by hand with Debian's python3 and python3-stdnum, after building the
default preset:  bench/stdnum_ratio.py [path/to/verifier_bench]
"""

import json
import os
import subprocess
import sys
import timeit

import re

from stdnum import bic, iban
from stdnum.de import idnr, stnr
from stdnum.eu import vat

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "tests", "data", "rules", "steuernummer_orakel.tsv")
KENNUNGEN = os.path.join(HERE, "..", "tests", "data", "rules", "kennung_orakel.tsv")
IBANS = os.path.join(HERE, "..", "tests", "rules", "IbanBeispiele.h")
USTIDNR = os.path.join(HERE, "ustidnr_eingaben.tsv")
BENCH = os.path.join(HERE, "..", "build", "default", "bench", "verifier_bench")


def region_of(number):
    for region, _regional, country in stnr._get_formats():
        if country.match(number):
            return region
    return None


def numbers():
    """The federal forms that python-stdnum lays out, as the benchmark takes
    them: Lower Saxony (negative patterns) and North Rhine-Westphalia (whose
    display forms differ) left out."""
    rows = []
    with open(TABLE, encoding="utf-8") as table:
        for line in table:
            if line.startswith("#"):
                continue
            number, _valid, display, _back, _verdict = line.rstrip("\n").split("\t")
            if display != "-" and number[:2] != "23" and number[0] != "5":
                rows.append(number)
    return rows


def kennungen(kind):
    """The values of one type in the identifier oracle table."""
    with open(KENNUNGEN, encoding="utf-8") as table:
        rows = [line.rstrip("\n").split("\t") for line in table if not line.startswith("#")]
    return [value for t, value, _stdnum, _second in rows if t == kind]


def iban_samples():
    with open(IBANS, encoding="utf-8") as header:
        return re.findall(r'"([A-Z]{2}[0-9]{2}[A-Za-z0-9]+)"', header.read())


def vat_mix():
    with open(USTIDNR, encoding="ascii") as f:
        return ["".join(line.rstrip("\n").split("\t")) for line in f if line.strip() and not line.startswith("#")]


def ns_per_call(function, values, rounds=20):
    best = min(timeit.repeat(lambda: [function(v) for v in values], number=rounds, repeat=5))
    return best / (rounds * len(values)) * 1e9


def bench(binary):
    result = subprocess.run(
        [binary, "--benchmark_format=json", "--benchmark_repetitions=5",
         "--benchmark_report_aggregates_only=true"],
        capture_output=True, text=True, check=True)
    figures = {}
    for entry in json.loads(result.stdout)["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            figures[entry["run_name"]] = (entry["real_time"], entry.get("allocs_per_number", 0.0))
    return figures


def main():
    values = numbers()
    regional = [(stnr.to_regional_number(n), region_of(n)) for n in values]
    stdnum_check = ns_per_call(stnr.is_valid, values)
    stdnum_convert = ns_per_call(lambda pair: stnr.to_country_number(*pair), regional)
    figures = bench(sys.argv[1] if len(sys.argv) > 1 else BENCH)
    print("%d numbers from %s" % (len(values), os.path.relpath(TABLE)))
    print("%-44s %12s %12s %8s %8s" % ("", "stdnum ns", "ours ns", "ratio", "allocs"))
    for name, stdnum_ns in (("BM_SteuernummerCheck/negativmuster:0", stdnum_check),
                            ("BM_SteuernummerCheck/negativmuster:1", stdnum_check),
                            ("BM_SteuernummerConvertToIntern", stdnum_convert)):
        ours_ns, allocs = figures[name]
        print("%-44s %12.0f %12.1f %7.0fx %8.1f" % (name, stdnum_ns, ours_ns, stdnum_ns / ours_ns, allocs))
    for name, stdnum_ns in (
            ("BM_IdNrCheck", ns_per_call(idnr.is_valid, kennungen("IDNr"))),
            ("BM_IBANCheck", ns_per_call(lambda v: iban.is_valid(v, check_country=False), iban_samples())),
            ("BM_BICCheck", ns_per_call(bic.is_valid, kennungen("BIC"))),
            ("BM_UStIdNrCheck", ns_per_call(vat.is_valid, vat_mix()))):
        ours_ns, allocs = figures[name]
        print("%-44s %12.0f %12.1f %7.0fx %8.1f" % (name, stdnum_ns, ours_ns, stdnum_ns / ours_ns, allocs))
    for name in ("BM_EWAzCheck", "BM_EMailCheck", "BM_DatumCheck/tag:0", "BM_DatumCheck/tag:1"):
        ours_ns, allocs = figures[name]
        print("%-44s %12s %12.1f %8s %8.1f" % (name, "-", ours_ns, "-", allocs))


if __name__ == "__main__":
    main()
