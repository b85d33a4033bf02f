#!/usr/bin/env python3
"""Time and peak memory of xarc-check on generated requests: a payload nested
20,000 and 100,000 levels deep, and 1 and 10,000 data blocks, with the memory
of the large run above the small one as a multiple of its document's size.
Run by hand, after a build:

    python3 bench/request-footprint.py [build/default/bin/xarc-check]

Each request is checked with and without schema validation; /usr/bin/time -v
measures the run."""

import os
import re
import runpy
import subprocess
import sys
import tempfile
import types

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_TOOL = os.path.join(HERE, "..", "build", "default", "bin", "xarc-check")
# A run that keeps growing is stopped here rather than let to fill the machine.
MEMORY_CAP_KB = 8 * 1024 * 1024
TIME_CAP_S = 120


def samples():
    """The request builders of the sample generator, without running it."""
    path = os.path.join(HERE, "..", "tools", "make-request-samples.py")
    return types.SimpleNamespace(**runpy.run_path(path))


def deep(s, levels):
    return s.one("SarvekVBBescheidDaten", "12", s.FINGERPRINT, "<a>" * levels + "</a>" * levels)


def blocks(s, n):
    body = s.payload("12", s.FINGERPRINT, s.ANFRAGE)
    return s.document("SarvekVBBescheidDaten", [(str(i), body) for i in range(1, n + 1)])


def measure(tool, path, validate):
    args = ["/usr/bin/time", "-v", tool] + ([] if validate else ["--no-validate"]) + [path]

    def cap():
        import resource
        resource.setrlimit(resource.RLIMIT_AS, (MEMORY_CAP_KB * 1024, MEMORY_CAP_KB * 1024))

    try:
        run = subprocess.run(args, capture_output=True, text=True, timeout=TIME_CAP_S, preexec_fn=cap)
    except subprocess.TimeoutExpired:
        return None, None, "timeout"
    wall = re.search(r"Elapsed \(wall clock\) time.*: (?:(\d+):)?(\d+):([\d.]+)", run.stderr)
    rss = re.search(r"Maximum resident set size \(kbytes\): (\d+)", run.stderr)
    hours, minutes, seconds = wall.groups()
    elapsed = int(hours or 0) * 3600 + int(minutes) * 60 + float(seconds)
    first = (run.stdout.splitlines() or [""])[0]
    return elapsed, int(rss.group(1)), first


def main():
    tool = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else DEFAULT_TOOL)
    s = samples()
    cases = [("depth 20000", deep(s, 20000)), ("depth 100000", deep(s, 100000)),
             ("blocks 1", blocks(s, 1)), ("blocks 10000", blocks(s, 10000))]
    peaks = {}
    with tempfile.TemporaryDirectory() as folder:
        for name, text in cases:
            path = os.path.join(folder, name.replace(" ", "_") + ".xml")
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            for validate in (False, True):
                elapsed, rss, first = measure(tool, path, validate)
                label = f"{name:<13} {'validated' if validate else '--no-validate':<13}"
                if rss is None:
                    print(f"{label} stopped after {TIME_CAP_S} s")
                    continue
                peaks[(name, validate)] = rss
                print(f"{label} {len(text):>9} bytes  {elapsed:6.2f} s  {rss * 1024 / 1e6:8.1f} MB  {first}")
        size = len(cases[3][1])
        for validate in (False, True):
            if ("blocks 1", validate) in peaks and ("blocks 10000", validate) in peaks:
                above = (peaks[("blocks 10000", validate)] - peaks[("blocks 1", validate)]) * 1024
                print(f"10000 blocks {'validated' if validate else '--no-validate'}: {above / 1e6:.1f} MB "
                      f"above one block, {above / size:.2f}x the document's {size / 1e6:.1f} MB")


if __name__ == "__main__":
    main()
