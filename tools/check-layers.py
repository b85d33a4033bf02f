#!/usr/bin/env python3
"""Refuses an #include that runs against the layers of tools/layers.txt.

Usage: check-layers.py [--root DIR] [--layers FILE]
Prints one line per offending include (file, line, both folders) and exits 1;
exits 0 when every include runs downwards.
"""
import argparse
import os
import pathlib
import re
import sys

EXEMPT = ("tests/", "bench/", "fuzz/", "tools/")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


class LayerError(Exception):
    pass


def read_layers(path):
    """Folder -> set of folders it may include (itself included), in list order."""
    allowed = {}
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        folder, colon, named = line.partition(":")
        folder = folder.strip().rstrip("/")
        if folder in allowed:
            raise LayerError(f"{path}:{number}: '{folder}' is listed twice")
        earlier = set(allowed)
        uses = set(named.split()) if colon else earlier
        later = uses - earlier
        if later:
            raise LayerError(f"{path}:{number}: '{folder}' may only name earlier folders, not "
                             + ", ".join(sorted(later)))
        allowed[folder] = uses | {folder}
    return allowed


def owner(relative, folders):
    """The longest listed folder that holds the path, or None."""
    best = None
    for folder in folders:
        if relative.startswith(folder + "/") and (best is None or len(folder) > len(best)):
            best = folder
    return best


def sources(root):
    """Relative paths of the checked sources, skipping exempt, hidden and build folders."""
    for directory, subdirectories, files in os.walk(root):
        base = pathlib.Path(directory).relative_to(root).as_posix()
        prefix = "" if base == "." else base + "/"
        subdirectories[:] = sorted(d for d in subdirectories
                                   if not d.startswith(".") and not (prefix == "" and d == "build")
                                   and not (prefix + d + "/").startswith(EXEMPT))
        for name in sorted(files):
            if pathlib.Path(name).suffix in SOURCE_SUFFIXES:
                yield prefix + name


def check(root, layers):
    allowed = read_layers(layers)
    problems = []
    for relative in sources(root):
        path = root / relative
        folder = owner(relative, allowed)
        if folder is None:
            problems.append(f"{relative}: lies in no folder of {layers.name}")
            continue
        for number, text in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(text)
            if not match:
                continue
            target = owner(match.group(1), allowed)
            if target is not None and target not in allowed[folder]:
                problems.append(f"{relative}:{number}: includes {match.group(1)}: "
                                f"{folder} may not include {target}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    repository = pathlib.Path(__file__).resolve().parent.parent
    parser.add_argument("--root", type=pathlib.Path, default=repository)
    parser.add_argument("--layers", type=pathlib.Path)
    arguments = parser.parse_args()
    layers = arguments.layers or arguments.root / "tools" / "layers.txt"
    try:
        problems = check(arguments.root, layers)
    except LayerError as error:
        print(error, file=sys.stderr)
        return 2
    for problem in problems:
        print(problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
