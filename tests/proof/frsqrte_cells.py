#!/usr/bin/env python3
"""FRSQRTE's error on binary64, derived from the Arm architecture's definition of the estimate.

FRSQRTE (without FEAT_RPRES) reads q's biased exponent e and the top bits of its fraction: the
top 8 where e is even, the top 7 where it is odd, scaled to 0.25 <= x < 1 in steps of 1/512;
RecipSqrtEstimate maps that to 8 bits, and the result's exponent is (3068 - e) DIV 2. So the
estimate R is constant on each of the 2^8 cells of width 2^-8 binade into which the top 8
fraction bits cut a binade, and scales by 2^-k where q scales by 4^k: the cells of [1, 4), both
parities, hold every relative error there is. Within a cell R sqrt(q) grows with q, so
|R sqrt(q) - 1| is largest at one of the cell's ends; it is at most BOUND there exactly where
(1 - BOUND)^2 <= R^2 q <= (1 + BOUND)^2, which is checked here in rational arithmetic at both
ends of every cell, the upper one being the next cell's start. The scaling is checked too, over
the binades of the chords' squares. Fails if any cell exceeds BOUND, the figure FRSQRTE of
figures.cmake, which run_proof.cmake fills in (Gappa's notation: 860b-18 is 860 * 2^-18).
"""
import math
import struct
import sys

BOUND = "@FRSQRTE@"
from fractions import Fraction
from functools import lru_cache


@lru_cache(maxsize=None)
def recip_sqrt_estimate(a):
    """The architecture's RecipSqrtEstimate: a in 128..511 stands for a / 512 in [0.25, 1)."""
    assert 128 <= a < 512
    if a < 256:  # 0.25 .. 0.5
        a = a * 2 + 1  # in units of 1/1024, rounded to nearest
    else:  # 0.5 .. 1.0
        a = (a >> 1) << 1  # the bottom bit dropped
        a = (a + 1) * 2  # in units of 1/1024, rounded to nearest
    b = 512
    while a * (b + 1) * (b + 1) < 2**28:
        b = b + 1
    r = (b + 1) // 2  # b the largest with b < 2^14 / sqrt(a); rounded to nearest
    assert 256 <= r < 512
    return r


def frsqrte(bits):
    """FPRSqrtEstimate of a positive normal binary64 given by its bits, as bits."""
    exponent, fraction = bits >> 52, bits & (2**52 - 1)
    assert 0 < exponent < 2047
    scaled = (1 << 8 | fraction >> 44) if exponent % 2 == 0 else (1 << 7 | fraction >> 45)
    return ((3068 - exponent) // 2) << 52 | (recip_sqrt_estimate(scaled) & 0xFF) << 44


def value(bits):
    return Fraction(struct.unpack("<d", struct.pack("<Q", bits))[0])


def main():
    mantissa, _, exponent = BOUND.partition("b")
    bound = Fraction(int(mantissa)) * Fraction(2) ** int(exponent)
    worst, failed = Fraction(0), []
    for e in (1023, 1024):  # [1, 2) and [2, 4): both parities
        for top in range(256):
            start = e << 52 | top << 44
            r = value(frsqrte(start))
            for q in (value(start), value(start) + value(e << 52) / 256):
                squared = r * r * q  # (R sqrt(q))^2
                if not (1 - bound) ** 2 <= squared <= (1 + bound) ** 2:
                    failed.append(f"q = {float(q).hex()}")
                worst = max(worst, abs(Fraction(math.sqrt(squared)) - 1))
            for k in range(1, 33):  # the chords' squares lie in 2^-64 to 2^-18
                if value(frsqrte(start - (2 * k << 52))) != r * 2**k:
                    failed.append(f"q = {float(value(start)).hex()} * 4^-{k} does not scale")
    if failed:
        sys.exit(f"FRSQRTE's error exceeds {BOUND} ({float(bound):.6g}) or its scaling "
                 f"fails: {', '.join(failed[:8])}")
    print(f"FRSQRTE within {BOUND} = 2^{math.log2(bound):.4f} on all 512 cells of [1, 4); "
          f"the worst end 2^{math.log2(worst):.4f}")


if __name__ == "__main__":
    main()
