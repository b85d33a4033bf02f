#!/usr/bin/python3
"""Writes the reference table of the VAT-id validator tests.

Run once by hand with Debian's python3 and python3-stdnum 1.18; the table
tests/data/rules/ustidnr_orakel.tsv is committed and the tests never call
this script.

Each row is a prefix, a national part and python-stdnum's answer from the
state's own module (EL as gr, GB and XI as gb). Inputs are as stdnum leaves
them: upper case, no separators, and never beginning with the state's own
prefix (stdnum would cut it off). The inputs are random bodies completed
with every possible check character, so that valid and invalid numbers both
come up often, and the shapes around each rule's edges: dates, leading
zeros, other lengths.
"""

import datetime
import os
import random

import stdnum
from stdnum.util import get_cc_module

OUT = os.path.join(os.path.dirname(__file__), "..", "tests", "data", "rules", "ustidnr_orakel.tsv")
DIGITS = "0123456789"
UPPER = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
rnd = random.Random(20260615)


def digits(n):
    return "".join(rnd.choice(DIGITS) for _ in range(n))


def completed(body, alphabet=DIGITS):
    """The body with every character of the alphabet appended."""
    return [body + c for c in alphabet]


def bodies(n, length, first=DIGITS):
    return [rnd.choice(first) + digits(length - 1) for _ in range(n)]


def all_checks(n, length, first=DIGITS, alphabet=DIGITS):
    """n random bodies of `length` characters, each with every check character."""
    out = []
    for b in bodies(n, length, first):
        out += completed(b, alphabet)
    return out


def other_lengths(lengths, n=3):
    return [digits(k) for k in lengths for _ in range(n)]


def yymmdd(start_year, end_year):
    day = datetime.date(start_year, 1, 1) + datetime.timedelta(
        days=rnd.randrange((datetime.date(end_year, 12, 31) - datetime.date(start_year, 1, 1)).days + 1))
    return day


def divisible_by_11(prefix, length):
    """prefix filled with random digits to `length` and made divisible by 11, if a last digit does it."""
    body = prefix + digits(length - len(prefix) - 1)
    for c in DIGITS:
        if int(body + c) % 11 == 0:
            return body + c
    return body + "0"


def at():
    return all_checks(40, 8, alphabet=DIGITS, first="U") + ["U1234567A", "U12345675", "X12345675", "U1234567", "U123456750"]


def be():
    out = []
    for first in "0123456789":
        for _ in range(8):
            a = first + digits(7)
            out += [a + "%02d" % (97 - int(a) % 97), a + digits(2), a + "00", a + "97"]
    # a check part of 00 where the body is a multiple of 97
    for k in range(1, 6):
        a = "%08d" % (97 * rnd.randrange(1, 206185))
        out += [a + "00", a + "97"]
    # nine digits, which stdnum reads with a leading zero
    for _ in range(20):
        a = "0" + digits(7)
        out.append((a + "%02d" % (97 - int(a) % 97))[1:])
    out += other_lengths([8, 11])
    return out


def bg():
    out = all_checks(40, 8) + all_checks(40, 9)
    for _ in range(40):
        day = yymmdd(1800, 2099)
        yy = day.year % 100
        mm = day.month + (20 if day.year < 1900 else 40 if day.year >= 2000 else 0)
        out += completed("%02d%02d%02d" % (yy, mm, day.day) + digits(3))
    for mm in ("02", "22", "42"):
        out += completed("00" + mm + "29" + digits(3))
    out += other_lengths([8, 11])
    return out


def cy():
    out = []
    for b in bodies(40, 8) + ["12" + digits(6) for _ in range(5)]:
        out += completed(b, UPPER)
    return out + ["1234567A", "123456789"]


def cz():
    out = all_checks(30, 7, first="0123456789") + all_checks(30, 8, first="6")
    # nine-character birth numbers (no check digit), years of both centuries
    for _ in range(120):
        day = yymmdd(1900, 1999)
        mm = day.month + rnd.choice([0, 0, 50, 20, 70])
        out.append("%02d%02d%02d" % (day.year % 100, mm, day.day) + digits(3))
    # ten-digit birth numbers: valid dates and a last digit making them divisible by 11
    for _ in range(200):
        day = yymmdd(1954, 2053)
        mm = day.month + rnd.choice([0, 0, 50, 20, 70])
        out.append(divisible_by_11("%02d%02d%02d" % (day.year % 100, mm, day.day), 10))
    # before 1985 a remainder of 10 took the check digit 0
    for _ in range(20):
        day = yymmdd(1954, 1984)
        first9 = "%02d%02d%02d" % (day.year % 100, day.month, day.day) + digits(3)
        out.append(first9 + str(int(first9) % 11 % 10))
    out += ["000229123", "960229123", divisible_by_11("000229", 10), "6" + digits(8)]
    out += other_lengths([7, 11])
    return out


def de():
    return all_checks(40, 8) + all_checks(5, 8, first="0") + other_lengths([8, 10])


def dk():
    return all_checks(40, 7) + all_checks(5, 7, first="0") + other_lengths([7, 9])


def ee():
    out = []
    for b in ["10" + digits(6) for _ in range(40)] + bodies(10, 8):
        out += completed(b)
    return out + other_lengths([8, 10])


def el():
    out = all_checks(40, 8)
    # eight digits, which stdnum reads with a leading zero
    for b in bodies(6, 7):
        out += completed(b)
    return out + other_lengths([10])


def es():
    out = []
    for first in "ABCDEFGHJNPQRSUVW" + "KLMXYZ" + "IOT":
        for _ in range(3):
            body = first + digits(7)
            out += completed(body, DIGITS) + completed(body, UPPER)
    for _ in range(15):
        out += completed(digits(8), UPPER)
    out += ["A1234567", "A123456789", "A12B45674"]
    return out


def fi():
    return all_checks(40, 7) + other_lengths([7, 9])


def fr_key_alphabet():
    return DIGITS + "ABCDEFGHJKLMNPQRSTUVWXYZ"


def luhn_valid(number):
    total = 0
    for i, c in enumerate(reversed(number)):
        d = int(c)
        if i % 2 == 1:
            d = d * 2 - 9 if d > 4 else d * 2
        total += d
    return total % 10 == 0


def fr():
    out = []
    keys = fr_key_alphabet()
    for _ in range(60):
        siren = digits(9)
        out.append("%02d" % ((int(siren) * 100 + 12) % 97) + siren)
        out.append(digits(2) + siren)
    # SIREN that pass Luhn, so only the key decides
    luhn = [s for s in (digits(9) for _ in range(400)) if luhn_valid(s)][:30]
    for siren in luhn:
        out.append("%02d" % ((int(siren) * 100 + 12) % 97) + siren)
    for siren in luhn[:3] + [digits(9)]:
        for a in keys:
            for b in keys:
                key = a + b
                if key != "FR" and (not key.isdigit()) and rnd.random() < 0.25:
                    out.append(key + siren)
    out += ["IA123456789", "AO123456789", "A+123456789", "00000012345", "12000123456"]
    return out


def gb():
    out = []
    for first in ("0", "1", "9", "") * 3:
        body = (first + digits(7))[:7]
        out += [body + "%02d" % k for k in range(100)]
    for _ in range(40):
        out.append(digits(9))
    for _ in range(20):
        body = digits(7)
        for k in range(100):
            if (sum(w * int(c) for w, c in zip((8, 7, 6, 5, 4, 3, 2), body)) + k) % 97 in (0, 42):
                out.append(body + "%02d" % k)
    for b in out[:60]:
        out += [b + "000", b + digits(3), b + "001"]
    out += ["GD%03d" % rnd.randrange(1000) for _ in range(15)] + ["HA%03d" % rnd.randrange(1000) for _ in range(15)]
    out += ["GD123", "HA567", "GD500", "HA499", "GD8888%03d%02d" % (42, 42), "HA8888%03d%02d" % (600, 600 % 97)]
    out += ["000000000", "000000042", "000000097", "949000180", "100000000"]
    return out


def hr():
    return all_checks(40, 10) + other_lengths([10, 12])


def hu():
    return all_checks(40, 7) + other_lengths([7, 9])


def ie():
    check = "WABCDEFGHIJKLMNOPQRSTUV"
    out = []
    for b in bodies(15, 7):
        out += completed(b, check + "XYZ")
        for second in "AHIW":
            out += completed(b, second + rnd.choice(check))
            out += [b + c + second for c in check]
    for _ in range(15):
        body = rnd.choice(DIGITS) + rnd.choice(UPPER + "+*") + digits(5)
        out += completed(body, check)
        out += [body + c + rnd.choice("ABIW") for c in check]
    return out + other_lengths([7, 10])


def it():
    out = []
    offices = ["%03d" % k for k in (0, 1, 50, 100, 101, 120, 121, 122, 888, 999, 500)]
    for _ in range(40):
        out += completed(digits(7) + rnd.choice(offices))
    for _ in range(4):
        out += completed("0000000" + rnd.choice(offices))
    return out + other_lengths([10, 12])


def lt():
    out = []
    for b in bodies(40, 7):
        out += completed(b + "1")
    for b in bodies(30, 10):
        out += completed(b + "1")
    out += completed(digits(7) + "2") + completed(digits(10) + "0")
    return out + other_lengths([8, 10, 11])


def lu():
    out = []
    for _ in range(40):
        a = digits(6)
        out += [a + "%02d" % (int(a) % 89), a + digits(2)]
    return out + other_lengths([7, 9])


def lv():
    out = all_checks(40, 10, first="456789")
    for _ in range(40):
        day = yymmdd(1800, 2099)
        out += completed("%02d%02d%02d" % (day.day, day.month, day.year % 100) + str(day.year // 100 - 18) + digits(3))
    for b in bodies(30, 10, first="0123"):
        out += completed(b)
    out += completed("290200" + digits(4)) + completed("290296" + digits(4)) + completed("300200" + digits(4))
    return out + other_lengths([10, 12])


def mt():
    out = []
    for _ in range(40):
        a = rnd.choice("123456789") + digits(5)
        s = sum(w * int(c) for w, c in zip((3, 4, 6, 7, 8, 9), a))
        out += [a + "%02d" % (37 - s % 37), a + "00", a + digits(2)]
    out += ["10000034", "10000000", "09999999"]
    # first six digits 100000 and below
    for a in ("100000", "099999", "000001"):
        out += [a + "%02d" % k for k in range(0, 40)]
    return out + other_lengths([7, 9])


def nl():
    out = []
    for b in bodies(30, 8):
        for c in DIGITS:
            out.append(b + c + "B" + rnd.choice(["01", "02", "17", "98", "99", "00"]))
    # the remainder-97 form: a last two digits and a letter that make the number 1 modulo 97
    for _ in range(40):
        letter = rnd.choice("BBBAZ")
        body = digits(9)
        for k in range(100):
            number = body + letter + "%02d" % k
            if rnd.random() < 0.1:
                out.append(number)
        for k in range(1, 100):
            number = body + letter + "%02d" % k
            text = "NL" + number
            value = int("".join(str(int(c, 36)) for c in text))
            if value % 97 == 1:
                out.append(number)
    out += ["000000000B01", "000000000B02", "123456782B+1", "123456782B-1", "123456782B00"]
    return out


def pl():
    return all_checks(40, 9) + other_lengths([9, 11])


def pt():
    return all_checks(40, 8) + all_checks(5, 8, first="0") + other_lengths([8, 10])


def ro():
    out = []
    for length in range(2, 11):
        for b in bodies(6, length - 1, first="123456789"):
            out += completed(b)
    for b in bodies(6, 9, first="0"):
        out += completed(b)
    for _ in range(20):
        day = yymmdd(1900, 1999)
        body = rnd.choice("12") + "%02d%02d%02d" % (day.year % 100, day.month, day.day) + digits(5)
        out += completed(body)
    out += other_lengths([1, 11, 12, 14])
    return out


def se():
    out = []
    for b in bodies(40, 9):
        for c in DIGITS:
            out.append(b + c + "01")
        out.append(b + "0" + "02")
    return out + other_lengths([10, 11, 13])


def si():
    return all_checks(40, 7) + all_checks(5, 7, first="0") + other_lengths([7, 9])


def sk():
    out = []
    for _ in range(150):
        third = rnd.choice("0123456789")
        out.append(divisible_by_11(rnd.choice(DIGITS) + rnd.choice(DIGITS) + third, 10))
    # birth numbers as stdnum's birth-number rule reads them
    for _ in range(60):
        day = yymmdd(1954, 2053)
        mm = day.month + rnd.choice([0, 50])
        out.append(divisible_by_11("%02d%02d%02d" % (day.year % 100, mm, day.day), 10))
    out += other_lengths([9, 11])
    return out


# The sample numbers of the checks' own descriptions come first.
SAMPLES = {
    "AT": ["U12345675", "U12345674", "U1234567A"],
    "BE": ["0123456749", "2123456749"],
    "BG": ["123456786", "7512123450", "7512123451", "0002290001"],
    "CY": ["22345670C"],
    "CZ": ["12345679", "520601123", "540101123", "612345670", "7001011204", "7051011000", "000229123",
           "0002290002", "3001010001"],
    "DE": ["123456788", "023456788"],
    "DK": ["12345674", "02345674"],
    "EE": ["101234568"],
    "EL": ["123456783"],
    "ES": ["A12345674", "A1234567D", "X1234567L", "12345678Z", "J1234567D", "N12345674"],
    "FI": ["12345671"],
    "FR": ["32123456789", "BA123456789", "IA123456789"],
    "GB": ["GD123", "HA567", "GD500", "HA499", "123456782", "123456727", "123456782001", "123456782000",
           "000000000", "949000180"],
    "HR": ["12345678903"],
    "HU": ["12345676"],
    "IE": ["1234567T", "1A23456W", "1234567FA", "1234567FW"],
    "IT": ["12345670017", "12345670007", "12345671017"],
    "LT": ["123456710", "123456715", "123456789011", "123456789016"],
    "LU": ["12345613"],
    "LV": ["40003456781", "31129912345", "30029912345", "29020000000"],
    "MT": ["12345634", "10000034"],
    "NL": ["123456782B01", "123456704B02", "123456769A02", "123456708B99"],
    "PL": ["1234567883"],
    "PT": ["123456789"],
    "RO": ["1234567897", "12340", "1234", "12345678970"],
    "SE": ["123456789701", "123456789702"],
    "SI": ["12345679"],
    "SK": ["2222222200", "2212222200", "0222222209"],
}

GENERATORS = [
    ("AT", "at", at), ("BE", "be", be), ("BG", "bg", bg), ("CY", "cy", cy), ("CZ", "cz", cz),
    ("DE", "de", de), ("DK", "dk", dk), ("EE", "ee", ee), ("EL", "gr", el), ("ES", "es", es),
    ("FI", "fi", fi), ("FR", "fr", fr), ("GB", "gb", gb), ("HR", "hr", hr), ("HU", "hu", hu),
    ("IE", "ie", ie), ("IT", "it", it), ("LT", "lt", lt), ("LU", "lu", lu), ("LV", "lv", lv),
    ("MT", "mt", mt), ("NL", "nl", nl), ("PL", "pl", pl), ("PT", "pt", pt), ("RO", "ro", ro),
    ("SE", "se", se), ("SI", "si", si), ("SK", "sk", sk),
]


def main():
    assert stdnum.__version__ == "1.18", stdnum.__version__
    rows = []
    for prefix, module_name, generate in GENERATORS:
        module = get_cc_module(module_name, "vat")
        seen = set()
        prefixes = [prefix, "XI"] if prefix == "GB" else [prefix]
        for number in SAMPLES[prefix] + generate():
            if number in seen or number.startswith(prefix) or number.startswith(module_name.upper()):
                continue
            seen.add(number)
            answer = "1" if module.is_valid(number) else "0"
            for p in prefixes:
                rows.append("%s\t%s\t%s" % (p, number, answer))
    with open(OUT, "w", encoding="ascii", newline="\n") as out:
        out.write("# @generated by tools/gen_ustidnr_tables.py: prefix, national part, python-stdnum 1.18 valid (1) or not (0)\n")
        out.write("\n".join(rows) + "\n")
    print("%d rows" % len(rows))


if __name__ == "__main__":
    main()
