#!/usr/bin/env python3
"""The table of 126-bit powers of ten of wide_powers_of_ten.hpp.

For each k from -324 to 342, 10^-k = beta * 2^r with 2^125 <= beta < 2^126,
and g = floor(beta) + 1, split into its high 63 bits and its low 63 bits.
Written with exact integers, so every row is exact.

  make_shortest_powers.py          prints the table's rows
  make_shortest_powers.py --check FILE
                                   checks that FILE holds exactly these rows
"""
import re
import sys

K_MIN, K_MAX = -324, 342


def g_of(k):
    # beta = 10^-k * 2^-r; find r with 2^125 <= beta < 2^126.
    if k <= 0:
        n = 10 ** (-k)
        r = n.bit_length() - 126
        # beta = n * 2^-r: floor
        beta_floor = n >> r if r >= 0 else n << -r
    else:
        d = 10 ** k
        # 10^-k = 1/d; beta = 2^-r / d, r negative
        r = -(125 + d.bit_length())
        while (1 << -r) // d >= (1 << 126):
            r += 1
        while (1 << -r) // d < (1 << 125):
            r -= 1
        beta_floor = (1 << -r) // d
    assert (1 << 125) <= beta_floor < (1 << 126)
    return beta_floor + 1


def rows():
    out = []
    mask = (1 << 63) - 1
    for k in range(K_MIN, K_MAX + 1):
        g = g_of(k)
        out.append((g >> 63, g & mask))
    return out


def text():
    return "".join(f"    {{0x{hi:016x}, 0x{lo:016x}}},  // {k}\n" for k, (hi, lo) in zip(range(K_MIN, K_MAX + 1), rows()))


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--check":
        found = re.findall(r"\{0x([0-9a-f]{16}), 0x([0-9a-f]{16})\},\s*// (-?\d+)", open(sys.argv[2]).read())
        want = rows()
        if len(found) != len(want):
            sys.exit(f"{len(found)} rows, not {len(want)}")
        for (hi, lo, k), (want_hi, want_lo) in zip(found, want):
            if int(hi, 16) != want_hi or int(lo, 16) != want_lo:
                sys.exit(f"the row of {k} is not floor(10^-k 2^-r) + 1")
        print(f"all {len(want)} rows exact")
    else:
        sys.stdout.write(text())
