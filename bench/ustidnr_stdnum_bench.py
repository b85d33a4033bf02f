#!/usr/bin/python3
"""Times python-stdnum's stdnum.eu.vat on the inputs of the VAT-id benchmark and prints the
ratio to the C++ validators.

    /usr/bin/python3 bench/ustidnr_stdnum_bench.py build/default/bench/ustidnr_bench

Needs Debian's python3-stdnum (1.18). Runs the C++ benchmark itself (JSON output) unless
--cxx-ns gives its time per number.
"""

import argparse
import json
import os
import subprocess
import timeit

from stdnum.eu import vat

INPUTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "ustidnr_eingaben.tsv")


def read_inputs():
    with open(INPUTS, encoding="ascii") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip() and not line.startswith("#")]
    return [prefix + number for prefix, number in rows]


def python_ns_per_number(numbers, repeat=5):
    def run():
        for n in numbers:
            vat.is_valid(n)

    run()
    loops = 200
    best = min(timeit.repeat(run, number=loops, repeat=repeat))
    return best / (loops * len(numbers)) * 1e9


def cxx_ns_per_number(binary):
    out = subprocess.run([binary, "--benchmark_format=json", "--benchmark_min_time=1"],
                         check=True, capture_output=True, text=True).stdout
    bench = json.loads(out)["benchmarks"][0]
    return bench["time_per_number"] * 1e9, bench["allocs_per_number"]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("binary", nargs="?", help="the ustidnr_bench binary")
    parser.add_argument("--cxx-ns", type=float, help="the C++ time per number in ns")
    args = parser.parse_args()
    numbers = read_inputs()
    py = python_ns_per_number(numbers)
    allocs = None
    if args.cxx_ns is not None:
        cxx = args.cxx_ns
    elif args.binary:
        cxx, allocs = cxx_ns_per_number(args.binary)
    else:
        parser.error("give the benchmark binary or --cxx-ns")
    print("inputs: %d numbers" % len(numbers))
    print("python-stdnum eu.vat: %.0f ns per number" % py)
    print("C++ validators:       %.1f ns per number" % cxx)
    if allocs is not None:
        print("C++ allocations:      %g per number" % allocs)
    print("ratio:                %.0fx" % (py / cxx))


if __name__ == "__main__":
    main()
