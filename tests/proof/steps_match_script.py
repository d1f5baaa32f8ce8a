#!/usr/bin/env python3
"""Holds each kernel's estimate of a chord to the proof's scripts, bit for bit.

Evaluates the steps that estimate.gappa and claim.gappa prove things of (their `# steps:` blocks,
with the kernel source's K) in exact rational arithmetic, each rnd() rounding to the nearest
binary64, ties to even, and compares c1, r, off2 and the limit with each kernel's (kernel_steps)
for the same chords and seeds: seeds chosen here, two thirds of them at the very edges of the
error that the proof assumes, where no hardware seed goes.
Usage: steps_match_script.py KERNEL_SOURCE PROGRAM [EMULATOR...]
"""
import math
import random
import re
import struct
import subprocess
import sys
from fractions import Fraction
from pathlib import Path

PROOF = Path(__file__).resolve().parent
SEED_OF = {"avx512f": "vrsqrt14pd", "avx2": "vrsqrtps", "neon": "frsqrte"}  # as src/packs_*.inc take them


def rnd(x):
    return Fraction(x.numerator / x.denominator)  # Python divides integers correctly rounded


def number(token):
    """A number in Gappa's notation: 0x1.6bp-52, 35b-7 (35 * 2^-7) or 3."""
    if token.startswith("0x"):
        return Fraction(float.fromhex(token))
    mantissa, _, exponent = token.partition("b")
    return Fraction(int(mantissa)) * Fraction(2) ** int(exponent or 0)


def steps(script, k):
    block = (PROOF / script).read_text().replace("@K@", k).split("# steps: begin\n")[1]
    for name, expr in re.findall(r"^(\w+) = (.*);$", block.split("# steps: end")[0], re.M):
        expr = re.sub(r"0x[0-9a-fA-F.]+p[-+]?\d+|\b\d+(?:b-?\d+)?\b", lambda m: repr(number(m[0])), expr)
        yield name, compile(expr, script, "eval")


def bits(value):
    return f"{struct.unpack('<Q', struct.pack('<d', float(value)))[0]:016x}"


def main():
    source, program = sys.argv[1], sys.argv[2:]
    k = re.search(r"const double error = d \* (0x[0-9a-fA-F.]+p[-+]?\d+);", Path(source).read_text())[1]
    figures = dict(re.findall(r"set\((\w+)_figures BETA=(\w+)", (PROOF / "figures.cmake").read_text()))
    code = list(steps("estimate.gappa", k)) + list(steps("claim.gappa", k))
    draws = random.Random(20261213)
    chords = []
    for i in range(6000):  # steps 2^-31.5 to 2^-10, slopes up to 1, sums where estimates are taken
        d = 2.0 ** (-10.0 - 21.5 * draws.random())
        q = d * d + (d * draws.random()) ** 2
        low = min(0.5, 2.0 ** math.floor(math.log2(d) + 11 + 12 * draws.random()))
        chords.append((q, [1, -1, 2 * draws.random() - 1][i % 3] * (1 - 2.0**-20), d, low))
    tested = estimated = 0
    for kernel, seed in SEED_OF.items():
        beta = float(number(figures[seed]))
        cases = [(q, (1 + edge * beta) / math.sqrt(q), d, low) for q, edge, d, low in chords]
        lines = "".join(" ".join(bits(v) for v in case) + "\n" for case in cases)
        run = subprocess.run(program, input=lines, capture_output=True, text=True, check=True)
        results = [line.split()[1:] for line in run.stdout.splitlines() if line.split()[0] == kernel]
        for case, result in zip(cases, results):
            q, r0, d, low = map(Fraction, case)
            env = {"Fraction": Fraction, "rnd": rnd, "q": q, "r0": r0, "d": d, "h": low / 2**53}
            for name, expr in code:
                env[name] = eval(expr, env)
                if name == "c1":  # offset's r, c1 rounded to the sum's grid, and a = c1 - r
                    env["r"] = rnd(low + env["c1"]) - low
                    env["a"] = env["c1"] - env["r"]
            # Where E > h / 256 the walk takes roots (estimates_decide) and the limit is 0.
            limit = 0 if env["E"] > env["h"] / 256 else env["limit"]
            estimated += limit > 0
            want = [bits(env[name]) for name in ("c1", "r", "off2")] + [bits(limit)]
            if result != want:
                sys.exit(f"{kernel}: q, r0, d, sum_low = {case}: the kernel gives c1, r, off2, "
                         f"limit = {' '.join(result)}, the scripts {' '.join(want)}")
            tested += 1
    if tested == 0:
        print("skipped: no kernel of this build estimates chords on this processor")
    elif 2 * estimated < tested:
        sys.exit(f"only {estimated} of {tested} chords estimated: the sample misses the walk")
    else:
        print(f"{tested} estimates match the scripts' steps")


if __name__ == "__main__":
    main()
