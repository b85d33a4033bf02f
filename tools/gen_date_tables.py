#!/usr/bin/env python3
"""Writes the reference tables of the rules runtime's date tests.

Run once by hand; the tables are committed and the tests only read them:

    python3 tools/gen_date_tables.py tests/data/rules

The calendar comes from Python's datetime and calendar modules. Month and
year addition follow Boost.Date_Time's month arithmetic: a date on the last
day of its month stays on the last day of the target month; other days are
clamped to the target month's length.
"""

import calendar
import datetime as dt
import os
import random
import sys

FIRST_YEAR, LAST_YEAR = 1400, 9999
EARLIEST = dt.datetime(FIRST_YEAR, 1, 1)
LATEST = dt.datetime(LAST_YEAR, 12, 31, 23, 59, 59, 999999)
MICROS = {"TAG": 86400 * 10**6, "STUNDE": 3600 * 10**6, "MINUTE": 60 * 10**6, "SEKUNDE": 10**6}


class OutOfRange(Exception):
    pass


def month_length(year, month):
    return calendar.monthrange(year, month)[1]


def shift_month(year, month, n):
    total = year * 12 + (month - 1) + n
    y, m = divmod(total, 12)
    if y < FIRST_YEAR or y > LAST_YEAR:
        raise OutOfRange()
    return y, m + 1


def boost_add_months(t, n):
    """Boost's month arithmetic, with end-of-month snapping."""
    y, m = shift_month(t.year, t.month, n)
    if t.day == month_length(t.year, t.month):
        day = month_length(y, m)
    else:
        day = min(t.day, month_length(y, m))
    return t.replace(year=y, month=m, day=day)


def add_years(t, n):
    return boost_add_months(t, 12 * n)


def add_months(t, n):
    """The day of month of t clamped to the target month, no snapping."""
    y, m = shift_month(t.year, t.month, n)
    return t.replace(year=y, month=m, day=min(t.day, month_length(y, m)))


def add(t, unit, n):
    if unit == "JAHR":
        return add_years(t, n)
    if unit == "MONAT":
        return add_months(t, n)
    try:
        r = t + dt.timedelta(microseconds=n * MICROS[unit])
    except OverflowError:
        raise OutOfRange()
    if r < EARLIEST or r > LATEST:
        raise OutOfRange()
    return r


def trunc_div(a, b):
    q = abs(a) // b
    return q if a >= 0 else -q


def difference(t1, t2, unit):
    if unit in ("JAHR", "MONAT") and t2 < t1:
        return -difference(t2, t1, unit)
    if unit == "JAHR":
        y = t2.year - t1.year
        return y if t2 >= add_years(t1, y) else y - 1
    if unit == "MONAT":
        # t1 moved into t2's month, day clamped: if that lies after t2,
        # one whole month is missing.
        m = 12 * (t2.year - t1.year) + (t2.month - t1.month)
        moved = t1.replace(year=t2.year, month=t2.month, day=min(t1.day, month_length(t2.year, t2.month)))
        return m if moved <= t2 else m - 1
    d = (t2 - t1) // dt.timedelta(microseconds=1)
    return trunc_div(d, MICROS[unit])


def fmt(t):
    return t.strftime("%Y-%m-%d %H:%M:%S")


def special_dates():
    days = []
    for y in (1400, 1401, 1600, 1700, 1900, 1999, 2000, 2019, 2020, 2021, 2100, 2400, 9998, 9999):
        for m in (1, 2, 3, 12):
            days += [dt.datetime(y, m, 1), dt.datetime(y, m, month_length(y, m))]
            if m == 2:
                days.append(dt.datetime(y, 2, 28))
    days += [dt.datetime(2021, 1, 31), dt.datetime(2021, 4, 30), dt.datetime(2020, 12, 15),
             dt.datetime(2021, 1, 10), dt.datetime(9999, 12, 31, 23, 59, 59), dt.datetime(1400, 1, 1, 0, 0, 1)]
    return days


def random_datetime(rng):
    y = rng.randint(FIRST_YEAR, LAST_YEAR)
    m = rng.randint(1, 12)
    d = rng.randint(1, month_length(y, m))
    return dt.datetime(y, m, d, rng.randint(0, 23), rng.randint(0, 59), rng.randint(0, 59))


def write_calendar(out):
    out.write("# year\tleap\tlengths of months 1..12\n")
    for y in range(FIRST_YEAR, LAST_YEAR + 1):
        lengths = "\t".join(str(month_length(y, m)) for m in range(1, 13))
        out.write(f"{y}\t{1 if calendar.isleap(y) else 0}\t{lengths}\n")


def write_addition(out, rng):
    out.write("# start\tunit\tamount\tresult (or RANGE)\n")
    amounts = {
        "JAHR": [0, 1, -1, 4, 100, -100, 400, 8599, 8600, -8600, 2**31 - 1, -2**31],
        "MONAT": [0, 1, -1, 11, 12, 13, -13, 1200, 103199, -103200, 2**31 - 1, -2**31],
        "TAG": [0, 1, -1, 29, 365, -366, 3141592, 2**31 - 1, -2**31],
        "STUNDE": [0, 1, -25, 8760, 2**31 - 1, -2**31],
        "MINUTE": [0, 1, -61, 525600, 2**31 - 1, -2**31],
        "SEKUNDE": [0, 1, -1, 86400, 2**31 - 1, -2**31],
    }
    starts = special_dates() + [random_datetime(rng) for _ in range(40)]
    for t in starts:
        for unit, ns in amounts.items():
            for n in ns + [rng.randint(-5000, 5000)]:
                try:
                    r = fmt(add(t, unit, n))
                except OutOfRange:
                    r = "RANGE"
                out.write(f"{fmt(t)}\t{unit}\t{n}\t{r}\n")


def write_difference(out, rng):
    out.write("# from\tto\tunit\tdifference\n")
    pairs = [(a, b) for a in special_dates() for b in special_dates() if rng.random() < 0.08]
    for _ in range(600):
        a = random_datetime(rng)
        b = random_datetime(rng) if rng.random() < 0.5 else a + dt.timedelta(
            seconds=rng.randint(-10**8, 10**8))
        if EARLIEST <= b <= LATEST:
            pairs.append((a, b))
    for a, b in pairs:
        for unit in ("JAHR", "MONAT", "TAG", "STUNDE", "MINUTE", "SEKUNDE"):
            out.write(f"{fmt(a)}\t{fmt(b)}\t{unit}\t{difference(a, b, unit)}\n")


def write_parts(out, rng):
    out.write("# date\tyear\tmonth\tday\thour\tminute\tsecond\n")
    for t in special_dates() + [random_datetime(rng) for _ in range(200)]:
        out.write(f"{fmt(t)}\t{t.year}\t{t.month}\t{t.day}\t{t.hour}\t{t.minute}\t{t.second}\n")


def display(y, m, d, order, zeros_optional, separator):
    texts = {
        "J": "0000" if y == 0 else f"{y:04d}",
        "M": "00" if m == 0 else (str(m) if zeros_optional else f"{m:02d}"),
        "T": "00" if d == 0 else (str(d) if zeros_optional else f"{d:02d}"),
    }
    return separator.join(texts[c] for c in order)


def write_presentation(out, rng):
    # Dates are always written with two-digit day and month; with optional
    # zeros the display form is also read without them.
    out.write("# internal (dd.MM.yyyy)\torder\tzeros optional\tpartially known\tdisplay written\t"
              "display read (separator /)\n")
    dates = [(2021, 1, 2), (2021, 12, 31), (2020, 2, 29), (1400, 1, 1), (9999, 12, 31), (2000, 10, 5)]
    for _ in range(30):
        t = random_datetime(rng)
        dates.append((t.year, t.month, t.day))
    partial = [(2021, 6, 0), (2021, 0, 0), (0, 0, 0), (0, 7, 15)]
    for order in ("JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"):
        for zeros_optional in (False, True):
            for known, items in ((0, dates), (1, partial)):
                for y, m, d in items:
                    internal = f"{d:02d}.{m:02d}.{y:04d}"
                    written = display(y, m, d, order, False, "/")
                    read = display(y, m, d, order, zeros_optional, "/")
                    flag = "j" if zeros_optional else "n"
                    out.write(f"{internal}\t{order}\t{flag}\t{known}\t{written}\t{read}\n")


def main():
    target = sys.argv[1] if len(sys.argv) > 1 else "tests/data/rules"
    rng = random.Random(20210305)
    writers = [("date_calendar.txt", write_calendar), ("date_addition.txt", write_addition),
               ("date_difference.txt", write_difference), ("date_parts.txt", write_parts),
               ("date_presentation.txt", write_presentation)]
    for name, writer in writers:
        with open(os.path.join(target, name), "w", encoding="ascii", newline="\n") as out:
            if writer is write_calendar:
                writer(out)
            else:
                writer(out, rng)


if __name__ == "__main__":
    main()
