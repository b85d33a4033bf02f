#!/usr/bin/python3
"""Writes the reference tables of the identification-number, IBAN, BIC and
short-date verifier tests.

Run once by hand with Debian's python3 and python3-stdnum 1.18, after
`npm ci` in tools/oracle; the tables under tests/data/rules/ are committed
and the tests never call this script.

kennung_orakel.tsv: a type, a value and python-stdnum's answer; for IDNr
the name of the exception de.idnr.validate raises ("ok" when none) and
validate-steuerid's verdict (1 or 0), for IBAN (iban, check_country=False)
and BIC (bic) 1 or 0. Values are as stdnum leaves them: upper case, no
separators (those are cases of the unit tests).

datum_ttmmjj.tsv: for every day 00 to 39 and month 00 to 19 the pattern
admits, one character per year 00 to 99, 1 where Python's datetime takes
that day in 2000 + year.
"""

import datetime
import os
import random
import re
import subprocess

from stdnum import bic, iban
from stdnum.de import idnr
from stdnum.iso7064 import mod_11_10

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(HERE, "..", "tests", "data", "rules")
DIGITS = "0123456789"
UPPER = "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
rnd = random.Random(20261229)


def digits(n):
    return "".join(rnd.choice(DIGITS) for _ in range(n))


def idnr_bodies():
    """Ten-digit bodies around the digit-frequency rule."""
    out = [digits(10) for _ in range(300)]
    for _ in range(150):
        others = rnd.sample(DIGITS, 9)
        # one digit twice, the other eight once
        twice = others[0]
        body = list(others[1:]) + [twice, twice]
        rnd.shuffle(body)
        out.append("".join(body))
        # one digit three times, then three in a row
        rest = rnd.sample([d for d in DIGITS if d != twice], 7)
        body = rest + [twice] * 3
        rnd.shuffle(body)
        out.append("".join(body))
        pos = rnd.randrange(8)
        row = rest[:pos] + [twice] * 3 + rest[pos:]
        out.append("".join(row))
        # four times, two pairs, none repeated
        out.append("".join(rnd.sample(rest, 6) + [twice] * 4))
        out.append("".join(rnd.sample(rest[2:], 5) + [twice] * 2 + [rest[0]] * 2 + [rest[1]]))
        out.append("".join(rnd.sample(DIGITS, 10)))
    # leading zeros on otherwise valid shapes
    out += ["0" + b[1:] for b in out[:200]]
    return out


def idnr_values():
    out = []
    for body in idnr_bodies():
        check = mod_11_10.calc_check_digit(body)
        wrong = rnd.choice([d for d in DIGITS if d != check])
        out += [body + check, body + wrong]
    out += [digits(n) for n in (0, 1, 10, 12, 13) for _ in range(4)]
    out += [digits(10) + "A", "A" + digits(10), digits(5) + "X" + digits(5), digits(9) + "AB"]
    out += ["27598000342", "86095742719", "01234567888"]
    return out


def idnr_answer(value):
    try:
        idnr.validate(value)
        return "ok"
    except Exception as e:  # noqa: BLE001 - the class is the answer
        return type(e).__name__


def validate_steuerid(values):
    result = subprocess.run(
        ["node", os.path.join(HERE, "oracle", "validate-steuerid.mjs")],
        input="".join(v + "\n" for v in values), capture_output=True, text=True, check=True)
    answers = result.stdout.split("\n")[:-1]
    assert len(answers) == len(values)
    return answers


def iban_layouts():
    """The 37 layouts of rules/verifiers/IbanLaender.cpp."""
    with open(os.path.join(HERE, "..", "rules", "verifiers", "IbanLaender.cpp"), encoding="utf-8") as f:
        return re.findall(r'\{"([A-Z]{2})", "([^"]+)"\}', f.read())


STRUCT = {"n": DIGITS, "a": UPPER, "c": UPPER + DIGITS}
CLASSES = {"[0-9]": DIGITS, "[A-Z]": UPPER, "[a-zA-Z0-9]": UPPER + DIGITS}


def with_check(country, bban):
    number = "".join(str(int(c, 36)) for c in bban + country + "00")
    return country + "%02d" % (98 - int(number) % 97) + bban


def bban_of(pattern):
    parts = re.findall(r"(\[[^\]]+\])\{(\d+)\}", pattern[2:])[1:]
    return "".join("".join(rnd.choice(CLASSES[c]) for _ in range(int(n))) for c, n in parts)


def iban_values():
    out = []
    for country, pattern in iban_layouts():
        for _ in range(12):
            bban = bban_of(pattern)
            good = with_check(country, bban)
            out += [good, good[:2] + "%02d" % ((int(good[2:4]) + 1) % 100) + good[4:]]
            # one character more or less, a letter for a digit and back
            out += [with_check(country, bban + "1"), with_check(country, bban[:-1])]
            pos = rnd.randrange(len(bban))
            swapped = bban[:pos] + ("K" if bban[pos] in DIGITS else "7") + bban[pos + 1:]
            out.append(with_check(country, swapped))
    # a German all-zero account
    out += [with_check("DE", digits(8) + "0" * 10) for _ in range(5)]
    # countries of the oracle's registry outside ours, and none at all
    ours = {c for c, _ in iban_layouts()}
    for entry in iban._ibandb.prefixes:
        country, layout = entry[2], entry[3].get("bban", "")
        if country not in ours and layout:
            # a BBAN of the oracle's own layout for the country
            bban = "".join("".join(rnd.choice(STRUCT[kind]) for _ in range(int(n)))
                           for n, kind in re.findall(r"(\d+)!?([nac])", layout))
            out.append(with_check(country, bban))
    out += [with_check("XX", digits(16)), with_check("QQ", digits(10))]
    return out


def bic_values():
    countries = ["DE", "AT", "FR", "GR", "YT", "US", "XX", "CN", "BL", "JP"]
    out = []
    for _ in range(30):
        bank = "".join(rnd.choice(UPPER) for _ in range(4))
        country = rnd.choice(countries)
        location = "".join(rnd.choice(UPPER + DIGITS) for _ in range(2))
        branch = "".join(rnd.choice(UPPER + DIGITS) for _ in range(3))
        base = bank + country + location
        out += [base, base + branch, base + branch[:2], base[:7], bank[:3] + "1" + country + location,
                bank + country[0] + "1" + location]
    return out


def bool_answer(check, value):
    try:
        check(value)
        return "1"
    except Exception:  # noqa: BLE001
        return "0"


def write_kennungen():
    rows = []
    ids = list(dict.fromkeys(idnr_values()))
    for value, second in zip(ids, validate_steuerid(ids)):
        rows.append(("IDNr", value, idnr_answer(value), second))
    for value in dict.fromkeys(iban_values()):
        rows.append(("IBAN", value, bool_answer(lambda v: iban.validate(v, check_country=False), value), "-"))
    for value in dict.fromkeys(bic_values()):
        rows.append(("BIC", value, bool_answer(bic.validate, value), "-"))
    with open(os.path.join(DATA, "kennung_orakel.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("# @generated by tools/gen_kennung_tables.py: type, value, python-stdnum 1.18, "
                "validate-steuerid 1.0.4 (IDNr only)\n")
        for row in rows:
            f.write("\t".join(row) + "\n")


def write_dates():
    with open(os.path.join(DATA, "datum_ttmmjj.tsv"), "w", encoding="utf-8", newline="\n") as f:
        f.write("# @generated by tools/gen_kennung_tables.py: dd.mm, then per year 00 to 99 whether "
                "datetime takes the day in 2000 + year\n")
        for day in range(40):
            for month in range(20):
                years = ""
                for year in range(100):
                    try:
                        datetime.date(2000 + year, month, day)
                        years += "1"
                    except ValueError:
                        years += "0"
                f.write("%02d.%02d\t%s\n" % (day, month, years))


if __name__ == "__main__":
    write_kennungen()
    write_dates()
