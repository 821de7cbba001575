#!/usr/bin/env python3
"""A batch of 100,000 generated springs, read back by Python's csv module
and checked against a computation of its own: the chart's ratio lines, the
operations in the program's order, each value the shortest text that reads
back as it ("%.*f" with the fewest decimals, else "%.*g"); every tenth of a
percent of the rows has no wire, and is counted at the end.

  batch_rows_test.py MANDREL
"""
import csv
import io
import random
import subprocess
import sys

LINES = {0: (0.980364, -0.012436), 1: (0.984909, -0.010973)}
WIRE_TYPES = {"0": 0, "1": 1, "music": 0, "Bronze": 1, "": 0}


def shortest(value):
    if -1e17 < value < 1e17:
        for decimals in range(21):
            text = f"{value:.{decimals}f}"
            if float(text) == value:
                return text
    for digits in range(1, 18):
        text = f"{value:.{digits}g}"
        if float(text) == value:
            return text
    return text


def main():
    mandrel = sys.argv[1]
    rng = random.Random(20261226)
    rows = []
    for i in range(100000):
        wire_type = rng.choice(list(WIRE_TYPES))
        wire = rng.choice(["0.01", "0.02", "0.025", "0.032", "0.04", "0.0625", "0.1", "0.125"])
        if i % 1000 == 999:
            wire = "0"
        inside = f"{float(wire) * rng.uniform(4, 14):.4f}"
        rows.append([f"S{i}", wire_type, wire, inside])
    source = io.StringIO()
    writer = csv.writer(source, lineterminator="\n")
    writer.writerow(["part", "wire type", "wire diameter (in)", "inside diameter (in)"])
    writer.writerows(rows)
    run = subprocess.run([mandrel, "--batch"], input=source.getvalue().encode(), capture_output=True)
    out = list(csv.reader(io.StringIO(run.stdout.decode())))
    assert out[0] == ["part", "wire type", "wire diameter (in)", "inside diameter (in)", "mandrel diameter (in)",
                      "spring index", "note"], out[0]
    assert len(out) == len(rows) + 1, len(out)
    failed = 0
    for given, got in zip(rows, out[1:]):
        assert got[:4] == given, (given, got)
        wire, inside = float(given[2]), float(given[3])
        if wire == 0:
            failed += 1
            assert got[4:] == ["", "", "a wire diameter of 0 gives no mandrel diameter"], got
            continue
        intercept, slope = LINES[WIRE_TYPES[given[1]]]
        mean = inside + wire
        index = mean / wire
        ratio = intercept + (slope * mean) / wire
        mandrel_diameter = ratio * mean - wire
        assert got[4] == shortest(mandrel_diameter), (given, got, shortest(mandrel_diameter))
        assert got[5] == shortest(index), (given, got)
        off_chart = not 5 <= index <= 15
        assert (got[6] != "") == off_chart, (given, got)
    assert run.returncode == 1, run.returncode
    assert run.stderr.decode() == f"mandrel: {failed} of {len(rows)} rows gave no result; the first is on line 1001\n", run.stderr
    print(f"{len(rows)} rows as computed, {failed} without a wire counted")


main()
