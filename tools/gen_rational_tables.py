#!/usr/bin/env python3
"""Writes the reference tables of the RationalNumber tests.

Run once by hand; the tables under tests/data/rules/ are committed and the
tests never call this script.

Values and validity come from a small model of RationalNumber's 64-bit
fields and its 128-bit intermediate values; every valid result is checked
against fractions.Fraction, and the rounding of decimal inputs against
decimal.quantize with ROUND_HALF_UP, ROUND_CEILING and ROUND_FLOOR.
"""

import decimal
import math
import os
import random
from fractions import Fraction

MIN = -(2 ** 63)
MAX = 2 ** 63 - 1
OUT = os.path.join(os.path.dirname(__file__), "..", "tests", "data", "rules")


def fits(x):
    return MIN <= x <= MAX


def ggt(a, b):
    a, b = abs(a), abs(b)
    return 0 if a == 0 or b == 0 else math.gcd(a, b)


class R:
    """Numerator, denominator and validity as the C++ fields hold them."""

    def __init__(self, z, n, valid=True):
        self.z, self.n, self.valid = z, n, valid and n != 0

    def text(self):
        if not self.valid:
            return "Ungueltiger Wert"
        return str(self.z) if self.n == 1 else "%d/%d" % (self.z, self.n)

    def frac(self):
        return Fraction(self.z, self.n)


INVALID = R(0, 1, False)


def reduced(z, n):
    if n != 1:
        g = ggt(z, n)
        if g > 1:
            z, n = z // g, n // g
    return R(z, n)


def kreuz(a, b, c, d):
    if d != 1:
        g = ggt(a, d)
        if g > 1:
            a, d = a // g, d // g
    if b != 1:
        g = ggt(c, b)
        if g > 1:
            c, b = c // g, b // g
    return a, b, c, d


def add(a, b, sub=False):
    if not (a.valid and b.valid):
        return INVALID
    if a.n == b.n:
        s = a.z - b.z if sub else a.z + b.z
        return reduced(s, a.n) if fits(s) else INVALID
    g = ggt(a.n, b.n)
    t1, t2 = a.z * (b.n // g), b.z * (a.n // g)
    s = t1 - t2 if sub else t1 + t2
    d = (a.n // g) * b.n
    return reduced(s, d) if fits(s) and d <= MAX else INVALID


def mul(a, b):
    if not (a.valid and b.valid):
        return INVALID
    za, na, zb, nb = kreuz(a.z, a.n, b.z, b.n)
    p, d = za * zb, na * nb
    return reduced(p, d) if fits(p) and d <= MAX else INVALID


def div(a, b):
    if not (a.valid and b.valid) or b.z == 0:
        return INVALID
    za, na, nb, zb = kreuz(a.z, a.n, b.n, b.z)
    p, d = za * nb, na * zb
    if d < 0:
        p, d = -p, -d
    return reduced(p, d) if fits(p) and d <= MAX else INVALID


def negate(a):
    if not a.valid or a.z == MIN:
        return INVALID
    return R(-a.z, a.n)


def absolute(a):
    return negate(a) if a.valid and a.z < 0 else a


def kehrwert(a):
    if not a.valid:
        return INVALID
    z, n = a.n, a.z
    if n < 0:
        if n == MIN or z == MIN:
            return INVALID
        z, n = -z, -n
    return R(z, n)


def bruch(z, n):
    """The test's way of building z/n: RationalNumber(z) / RationalNumber(n)."""
    return div(R(z, 1), R(n, 1))


def runde(a, k, mode):
    if not a.valid:
        return INVALID
    neg = a.z < 0
    p = 10 ** k
    q, r = divmod(abs(a.z) * p, a.n)
    if mode == 1:
        q += 1 if not neg and r else 0
    elif mode == 2:
        q += 1 if neg and r else 0
    elif 2 * r >= a.n:
        q += 1
    z = -q if neg else q
    if z != 0:
        g = math.gcd(z, p)
        z, p = z // g, p // g
    return R(z, p) if fits(z) else INVALID


def exact_round(x, k, mode):
    """Independent rounding of a Fraction to k places."""
    p = 10 ** k
    if mode == 1:
        return Fraction(math.ceil(x * p), p)
    if mode == 2:
        return Fraction(math.floor(x * p), p)
    sign = -1 if x < 0 else 1
    return sign * Fraction(math.floor(abs(x) * p + Fraction(1, 2)), p)


def decimal_text(x, k):
    """x (a Fraction with a denominator dividing 10^k) with ',' and k digits."""
    neg = x < 0
    scaled = abs(x) * 10 ** k
    assert scaled.denominator == 1
    digits = str(scaled.numerator).rjust(k + 1, "0")
    text = digits[:-k] + "," + digits[-k:] if k else digits
    return ("-" if neg else "") + text


def parse(text):
    """The C++ text constructor, for the decimal inputs used here."""
    neg = text.startswith("-")
    whole, _, frac = text.lstrip("-").partition(".")
    z = int(whole + frac) * (-1 if neg else 1)
    n = 10 ** len(frac)
    assert fits(z) and n <= MAX
    return reduced(z, n)


def check(result, expected_frac):
    if result.valid:
        assert result.frac() == expected_frac


def arith_rows(rng):
    edges = [0, 1, -1, 2, -2, 3, 7, 10, 10 ** 9 + 7, 2 ** 31 - 1, -(2 ** 31), 2 ** 32,
             2 ** 62, -(2 ** 62), 3 ** 39, 10 ** 18, -(10 ** 18), MAX, MAX - 1, MIN, MIN + 1,
             4294967311, 999999999989, 123456789]
    dens = [1, 2, 3, 7, 10, 100, 1000003, 2 ** 31 - 1, 10 ** 18, 3 ** 39, MAX, MIN, -1, -3,
            2 ** 62, 600851475143, 0]
    operands = []
    for z in edges:
        for n in rng.sample(dens, 4):
            operands.append((z, n))
    for _ in range(120):
        bits_z, bits_n = rng.choice([8, 20, 31, 40, 62, 63]), rng.choice([4, 16, 31, 40, 62])
        z = rng.randrange(-(2 ** bits_z), 2 ** bits_z)
        n = rng.randrange(1, 2 ** bits_n) * rng.choice([1, 1, 1, -1])
        operands.append((max(MIN, min(MAX, z)), max(MIN, min(MAX, n))))
    rows = []
    pairs = [(rng.choice(operands), rng.choice(operands)) for _ in range(900)]
    # Same denominators take the 64-bit path of addition.
    pairs += [((MAX, 1), (1, 1)), ((MIN, 1), (1, 1)), ((MAX, 3), (MAX - 1, 3)),
              ((MIN + 1, 7), (MIN + 1, 7)), ((1, 3), (1, 6)), ((1, 2), (0, 1)),
              ((MIN, 1), (-1, 1)), ((2, 1), (MIN, 1)), ((MIN, 1), (MIN, 1)),
              ((MAX, MIN), (1, 2)), ((0, 5), (0, 7))]
    for (az, an), (bz, bn) in pairs:
        a, b = bruch(az, an), bruch(bz, bn)
        cols = [az, an, bz, bn]
        for op, ref in ((lambda: add(a, b), lambda: a.frac() + b.frac()),
                        (lambda: add(a, b, True), lambda: a.frac() - b.frac()),
                        (lambda: mul(a, b), lambda: a.frac() * b.frac()),
                        (lambda: div(a, b), lambda: a.frac() / b.frac())):
            r = op()
            if r.valid:
                check(r, ref())
            cols.append(r.text())
        both = a.valid and b.valid
        cols.append(int(both and a.frac() < b.frac()))
        cols.append(int(both and a.frac() == b.frac()))
        for op, ref in ((negate, lambda: -a.frac()), (absolute, lambda: abs(a.frac())),
                        (kehrwert, lambda: 1 / a.frac())):
            r = op(a)
            if r.valid:
                check(r, ref())
            cols.append(r.text())
        rows.append(cols)
    return rows


def round_rows(rng):
    decimal.getcontext().prec = 80
    modes = [decimal.ROUND_HALF_UP, decimal.ROUND_CEILING, decimal.ROUND_FLOOR]
    texts = ["0", "2.345", "-2.345", "2.341", "-0.004", "12.5", "0.5", "-0.5", "1.5", "2.5",
             "-2.5", "0.05", "-0.05", "123456789012345.6789", "-123456789012345.6789",
             "922337203685477.5807", "-922337203685477.5808", "9223372036854775807",
             "-9223372036854775808", "0.000000000000000001", "-0.000000000000000001",
             "0.999999999999999999", "-0.999999999999999995", "4.44444444444444445",
             "999999999999999.5", "10000000000000.00005", "5.000000000000000005"]
    for _ in range(20):
        places = rng.randrange(0, 19)
        digits = rng.randrange(max(1, places), 19)
        num = str(rng.randrange(10 ** (digits - 1), 10 ** digits)).rjust(places + 1, "0")
        text = (num[:-places] + "." + num[-places:]) if places else num
        texts.append(("-" if rng.random() < 0.4 else "") + text)
    rows = []
    for text in texts:
        a = parse(text)
        for k in range(19):
            for mode in range(3):
                r = runde(a, k, mode)
                q = decimal.Decimal(text).quantize(decimal.Decimal(1).scaleb(-k), rounding=modes[mode])
                if r.valid:
                    assert r.frac() == Fraction(q), (text, k, mode)
                rows.append([text, k, mode, r.text(),
                             decimal_text(r.frac(), k) if r.valid else "Ungueltiger Wert"])
    fractions = [(1, 3), (2, 3), (-1, 3), (5, 2), (-5, 2), (1, 7), (-22, 7), (MAX, 3), (MIN, 7),
                 (10 ** 18, 7), (MAX, MAX - 1), (1, MAX), (-1, MAX), (2 ** 62, 3 ** 39),
                 (999999999999999999, 1000000000000000000 - 1), (7, 16), (-9, 16),
                 (1, 2 * 10 ** 18), (-1, 2 * 10 ** 18), (3, 2 * 10 ** 17)]
    for z, n in fractions:
        a = bruch(z, n)
        for k in range(19):
            for mode in range(3):
                r = runde(a, k, mode)
                if r.valid:
                    assert r.frac() == exact_round(a.frac(), k, mode), (z, n, k, mode)
                rows.append(["%d/%d" % (z, n), k, mode, r.text(),
                             decimal_text(r.frac(), k) if r.valid else "Ungueltiger Wert"])
    return rows


def write(name, header, rows):
    with open(os.path.join(OUT, name), "w") as out:
        out.write("# " + "\t".join(header) + "\n")
        for row in rows:
            out.write("\t".join(str(c) for c in row) + "\n")


def main():
    rng = random.Random(20211)
    write("rational_arith.tsv",
          ["a_zaehler", "a_nenner", "b_zaehler", "b_nenner", "a+b", "a-b", "a*b", "a/b", "a<b",
           "a==b", "-a", "abs(a)", "1/a"], arith_rows(rng))
    write("rational_runde.tsv",
          ["wert (text or zaehler/nenner)", "kommastellen", "mode", "runde", "toString"],
          round_rows(rng))


if __name__ == "__main__":
    main()
