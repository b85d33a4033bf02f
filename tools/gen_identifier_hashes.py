#!/usr/bin/env python3
"""Writes the reference table of the identifier hashes.

Run once by hand; tests/data/rules/identifier_hashes.tsv is committed and the
tests never call this script.

The hashes are computed here independently of the C++ code: FNV-1a 64 over
bytes (integers as little-endian bytes, 4 for an index or art, 8 for a hash)
and combine(s, v) = s ^ (v + 0x9e3779b9 + (s << 6) + (s >> 2)) modulo 2^64.

Columns: name, art, indices (comma-separated), key, then the hex hashes of
the index list, the key and the identifier. A key is "0" (none), "2:<text>"
(a literal) or "1:<name>:<art>:<indices>:<key>" (another occurrence).
"""

import os
import random

M = 2 ** 64
BASIS = 0xCBF29CE484222325
PRIME = 0x100000001B3
GOLDEN = 0x9E3779B9
OUT = os.path.join(os.path.dirname(__file__), "..", "tests", "data", "rules", "identifier_hashes.tsv")


def fnv(data):
    h = BASIS
    for b in data:
        h = ((h ^ b) * PRIME) % M
    return h


def fnv_int32(v):
    return fnv((v & 0xFFFFFFFF).to_bytes(4, "little"))


def fnv_uint64(v):
    return fnv(v.to_bytes(8, "little"))


def combine(s, v):
    return s ^ ((v + GOLDEN + ((s << 6) % M) + (s >> 2)) % M)


def hash_liste(liste):
    s = 0
    for v in liste:
        s = combine(s, fnv_int32(v))
    return s


def hash_spec(spec):
    if spec[0] == 2:
        return (fnv(spec[1].encode("utf-8")) + GOLDEN) % M
    if spec[0] == 1:
        return (fnv_uint64(hash_id(spec[1])) + GOLDEN) % M
    return 0


def hash_id(ident):
    name, art, liste, spec = ident
    s = 0
    s = combine(s, fnv(name.encode("utf-8")))
    s = combine(s, hash_liste(liste))
    s = combine(s, fnv_int32(art))
    s = combine(s, fnv_uint64(hash_spec(spec)))
    return s


def text_liste(liste):
    return ",".join(str(v) for v in liste)


def text_spec(spec):
    if spec[0] == 2:
        return "2:" + spec[1]
    if spec[0] == 1:
        name, art, liste, inner = spec[1]
        return "1:%s:%d:%s:%s" % (name, art, text_liste(liste), text_spec(inner))
    return "0"


NONE = (0,)
NAMES = ["", "A", "/V/G/F", "/Vordruck/Gruppe/Feld", "Größe/Maß", "/ESt1A/Kinder/Kind/Vorname0001",
         "/Anlage_N/Arbeitslohn/Steuerklasse/Zeile_17a"]
LISTS = [[], [1], [3, 5], [1, 2, 3], [-4, -1, 0], [2147483647, -2147483648], [1, 150, 2, 7, 99]]
ARTS = [-2, 0, 1, 7, -2147483648]
SPECS = [NONE, (2, ""), (2, "X"), (2, "Schlüssel 12"),
         (1, ("/V/G/Key", -2, [1, 4], NONE)),
         (1, ("/V/G/Key", 3, [1, -4], (2, "K"))),
         (1, ("Ref", 1, [2], (1, ("Inner", -2, [1, 1], NONE))))]


def main():
    rng = random.Random(14)
    rows = []
    for spec in SPECS:
        rows.append(("/V/G/F", -2, [1, 2], spec))
    for name in NAMES:
        for liste in LISTS:
            rows.append((name, rng.choice(ARTS), liste, rng.choice(SPECS)))
    for art in ARTS:
        rows.append(("A", art, [1], NONE))
    with open(OUT, "w", encoding="utf-8") as out:
        out.write("# Written by tools/gen_identifier_hashes.py; name, art, indices, key, "
                  "hashIndexListe, hashSemanticIndexSpec, hashIdentifier\n")
        for ident in rows:
            name, art, liste, spec = ident
            out.write("\t".join([name, str(art), text_liste(liste), text_spec(spec),
                                 "%016x" % hash_liste(liste), "%016x" % hash_spec(spec),
                                 "%016x" % hash_id(ident)]) + "\n")


if __name__ == "__main__":
    main()
