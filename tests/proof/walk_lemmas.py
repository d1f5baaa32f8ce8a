#!/usr/bin/env python3
"""The walk's exactness lemmas (docs/one_root.md, "The walk's lemmas"), stated with Z3's Python
module and decided by cvc5, in IEEE binary64 with rounding to nearest even, over every double
that their hypotheses allow, the binades' exponents left free.

Each lemma names the source lines that it covers, which must stand in src/ exactly as written
here, and takes the code's operations from those lines where they are expressions, so that a
changed line fails its lemma until the lemma follows it. For each lemma: its hypotheses alone are
satisfiable (it proves nothing vacuous), each claim is proven (unsat with the claim negated), and
with any of its key hypotheses dropped some claim has a counterexample (the hypothesis is needed).
Usage: walk_lemmas.py SOURCE_DIR --list | walk_lemmas.py SOURCE_DIR CVC5 LEMMA...
"""
import re
import struct
import subprocess
import sys
import time
from pathlib import Path
from types import SimpleNamespace as Walk

import z3

F = z3.Float64()
RN, DOWN, UP = z3.RNE(), z3.RTN(), z3.RTP()
z3.set_default_rounding_mode(RN)  # for the operators of the source's expressions: Z3's is RTZ
SOURCE = []  # the lines of src/, stripped
CVC5 = "cvc5"


def line(text, times=1):
    """text, which must stand in src/ as a line of its own (indentation aside) `times` times."""
    count = SOURCE.count(text)
    if count != times:
        raise LookupError(f"`{text}` stands {count} times in src/, not {times}: a line that a "
                          "lemma covers has changed, and the lemma must follow it")
    return text


def value(text, times=1, **names):
    """The expression that the source line `text` assigns, in binary64: each operator rounds to
    nearest even; broadcast, unfused and total are the identity on one lane."""
    expr = re.sub(r"//.*", "", line(text, times)).strip().rstrip(";")
    expr = re.split(r"(?<![=!<>])=(?!=)", expr)[-1]
    expr = re.sub(r"0x[0-9a-fA-F.]+p[-+]?\d+", lambda m: f"fp({float.fromhex(m[0])!r})", expr)
    same = lambda v: v  # noqa: E731
    env = dict(names, fp=fp, broadcast=same, unfused=same, total=same)
    return eval(expr, env)  # pylint: disable=eval-used


def fp(v):
    """The double v, from its bits (Z3's own conversion of a float's decimal form may round)."""
    return z3.fpBVToFP(z3.BitVecVal(struct.unpack("<Q", struct.pack("<d", v))[0], 64), F)


def power_of_two(exponent):
    """2^(exponent - 1023), exponent an 11-bit biased exponent."""
    return z3.fpFP(z3.BitVecVal(0, 1), exponent, z3.BitVecVal(0, 52))


def double(name):
    """A double, made of its IEEE 754 fields, so that its bits are at hand."""
    sign, exponent, fraction = (z3.BitVec(f"{name}_{part}", size)
                                for part, size in (("sign", 1), ("exponent", 11), ("fraction", 52)))
    x = z3.fpFP(sign, exponent, fraction)
    x.bits = z3.Concat(sign, exponent, fraction)
    return x


def binade_of(x):
    """binade() of octant_arc_length.cpp on a double(): its bits, all but the exponent's cleared."""
    mask = int(re.search(r"0x[0-9a-f]+", line("bits &= 0x7ff0000000000000U;"))[0], 16)
    return z3.fpBVToFP(x.bits & mask, F)


def exact(operation):
    """operation(rounding mode) rounds to the same double down and up: it is exact."""
    return z3.fpEQ(operation(DOWN), operation(UP))


def on_grid(x, b):
    """x >= 0 a whole multiple of b 2^-52, the spacing of doubles in [b, 2b), b a power of two:
    where x < b, x + b lands in [b, 2b) and is exact just for those; a double x >= b is one."""
    return z3.Or(z3.fpGEQ(x, b), exact(lambda m: z3.fpAdd(m, x, b)))


def whole_quotient(x, unit):
    """x / unit exact and a whole number, as a cast to an integer needs it."""
    quotient = z3.fpDiv(RN, x, unit)
    return z3.And(exact(lambda m: z3.fpDiv(m, x, unit)),
                  z3.fpEQ(z3.fpRoundToIntegral(RN, quotient), quotient))


def finite_not_negative(x):
    return z3.And(z3.fpGEQ(x, fp(0.0)), z3.Not(z3.fpIsInf(x)))


# Each lemma names the lines it covers and returns its hypotheses by name (those it must not do
# without marked "key: ") and its claims by name.
def binade():
    """binade(x) is the power of two of x's exponent, b <= x < 2b, and x a multiple of ulp."""
    x = double("x")
    b = binade_of(x)
    ulp = value("const double ulp = b * 0x1p-52;", b=b)
    return {"key: x normal, at least 2^-970 (ulp normal)": z3.fpGEQ(x, fp(2.0**-970)),
            "x below 2^1023": z3.fpLT(x, fp(2.0**1023))}, {
        "b is 2^e, e x's exponent": z3.fpEQ(b, power_of_two(z3.Extract(62, 52, x.bits))),
        "b <= x < 2 b": z3.And(z3.fpLEQ(b, x), z3.fpLT(x, 2.0 * b)),
        "ulp = b 2^-52 exact": exact(lambda m: z3.fpMul(m, b, fp(2.0**-52))),
        "x a multiple of ulp": on_grid(x, b)}


def step():
    """In walk_binade: d = (b + step) - b is exact, a multiple of ulp, at least ulp, at most b."""
    x_before, x, step_ = double("x_before"), double("x"), z3.FP("step", F)
    w = Walk(x=x, x_before=x_before)
    b = value("const double b = binade(w.x);", w=w, binade=binade_of)
    ulp = value("const double ulp = b * 0x1p-52;", b=b)
    d = value("const double d = (b + step) - b;", b=b, step=step_)
    line("if (w.x_before <= 0.0 || binade(w.x_before) != binade(w.x)) {")
    return {"key: step >= 2^-32 (sqrt(2)/2 / n, n < 2^31)": z3.fpGEQ(step_, fp(2.0**-32)),
            "the guard: x_before > 0, binade(x_before) == binade(x)":
                z3.And(z3.fpGT(x_before, fp(0.0)), z3.fpEQ(binade_of(x_before), binade_of(x))),
            "x = x_before + step": z3.fpEQ(x, value("const double x = x_prev + step;",
                                                     x_prev=x_before, step=step_)),
            "x below 1 (the octant's abscissae)": z3.fpLT(x, fp(1.0)),
            "step positive, finite": z3.And(z3.fpIsNormal(step_), z3.fpIsPositive(step_))}, {
        "(b + step) - b exact": exact(lambda m: z3.fpSub(m, z3.fpAdd(RN, b, step_), b)),
        "ulp <= d <= b": z3.And(z3.fpLEQ(ulp, d), z3.fpLEQ(d, b)),
        "d a multiple of ulp": on_grid(d, b),
        "x / ulp and d / ulp exact and whole": z3.And(whole_quotient(x, ulp),
                                                      whole_quotient(d, ulp))}


def abscissa():
    """Once x_before and x share a binade [b, 2b): x + step rounds to x + d, exactly, and
    dx = (x + step) - x is d; so the next pair shares it too while x + d < 2b (induction)."""
    x_before, x, step_ = double("x_before"), double("x"), z3.FP("step", F)
    b = value("const double b = binade(w.x);", w=Walk(x=x), binade=binade_of)
    d = value("const double d = (b + step) - b;", b=b, step=step_)
    line("if (w.x_before <= 0.0 || binade(w.x_before) != binade(w.x)) {")
    line("const pack dx_squared = unfused(broadcast(d) * broadcast(d));  // dx * dx, as dx = d", 2)
    line("x = x + step;")  # add_pack_by_steps, as add_chord
    after = value("const double x = x_prev + step;", x_prev=x, step=step_)
    return {"key: the guard: x_before > 0, binade(x_before) == binade(x)":
                z3.And(z3.fpGT(x_before, fp(0.0)), z3.fpEQ(binade_of(x_before), binade_of(x))),
            "x = x_before + step": z3.fpEQ(x, value("const double x = x_prev + step;",
                                                     x_prev=x_before, step=step_)),
            "x + d below 2b (lemma room)": z3.fpLT(z3.fpAdd(DOWN, x, d), 2.0 * b),
            "x below 2^1023 (2b finite)": z3.fpLT(x, fp(2.0**1023)),
            "step positive, finite": z3.And(z3.fpIsNormal(step_), z3.fpIsPositive(step_))}, {
        "x + step rounds to x + d": z3.fpEQ(after, z3.fpAdd(RN, x, d)),
        "x + d exact": exact(lambda m: z3.fpAdd(m, x, d)),
        # dx = (x + step) - x, with x + step = x + d as the first claim proves.
        "dx = d": z3.fpEQ(value("const double dx = x - x_prev;", x=z3.fpAdd(RN, x, d),
                                x_prev=x), d)}


def room():
    """walk_binade's count of abscissae: X + done D <= 2^53 - 1, X = x / ulp in [2^52, 2^53),
    D = d / ulp in [1, 2^52] (lemmas binade, step): every abscissa x + n d, n <= done, is below
    2b = 2^53 ulp; and done <= left."""
    x_ulps, d_ulps, left, lanes = z3.Ints("X D left lanes")
    line("const auto room = ((std::int64_t{1} << 53) - 1 - static_cast<std::int64_t>(w.x / ulp)) /")
    line("static_cast<std::int64_t>(d / ulp);")
    line("const auto packs = static_cast<std::int32_t>((room < w.left ? room : w.left) / lanes);")
    line("const std::int32_t done = packs * lanes;")
    rooms = (2**53 - 1 - x_ulps) / d_ulps  # C++ divides positive integers as Z3's div does
    done = z3.If(rooms < left, rooms, left) / lanes * lanes
    return {"key: D >= 1 (d >= ulp)": d_ulps >= 1,
            "D <= 2^52 (d <= b)": d_ulps <= 2**52,
            "X in [2^52, 2^53)": z3.And(x_ulps >= 2**52, x_ulps < 2**53),
            "left in [0, 2^31)": z3.And(left >= 0, left < 2**31),
            "lanes 2, 4 or 8": z3.Or(lanes == 2, lanes == 4, lanes == 8)}, {
        "X + done D <= 2^53 - 1": x_ulps + done * d_ulps <= 2**53 - 1,
        "0 <= done <= left": z3.And(done >= 0, done <= left)}


def multiples():
    """x + n d is exact while it stays below 2b: the pack's abscissae, the stride, the next x."""
    x, d, n = double("x"), z3.FP("d", F), z3.FP("n", F)
    b = binade_of(x)
    ulp = value("const double ulp = b * 0x1p-52;", b=b)
    stride = value("const pack stride = broadcast(lanes * d);                      // exact", 2,
                   lanes=n, d=d)
    start = value("pack x = broadcast(w.x) + lane_numbers() * broadcast(d);       // exact", 2,
                  w=Walk(x=x), lane_numbers=lambda: n, d=d)
    line("x = x + stride;", 3)  # x + n d with n = lanes, from an x of the binade
    after = value("w.x = w.x + done * d;  // exact, as each abscissa above", w=Walk(x=x),
                  done=n, d=d)
    before = value("w.x_before = w.x - d;", w=Walk(x=after), d=d)
    product = z3.fpMul(RN, n, d)
    return {"key: x + n d below 2b (lemma room)":
                z3.fpLT(z3.fpAdd(DOWN, x, z3.fpMul(DOWN, n, d)), 2.0 * b),
            "x in [2^-970, 2^1023) (ulp normal, 2b finite)":
                z3.And(z3.fpGEQ(x, fp(2.0**-970)), z3.fpLT(x, fp(2.0**1023))),
            "d a multiple of ulp, ulp <= d (lemma step)":
                z3.And(on_grid(d, b), z3.fpGEQ(d, ulp)),
            "n a whole number in [1, 2^31)": z3.And(
                z3.fpEQ(z3.fpRoundToIntegral(RN, n), n), z3.fpGEQ(n, fp(1.0)),
                z3.fpLT(n, fp(2.0**31)))}, {
        "n d exact": exact(lambda m: z3.fpMul(m, n, d)),
        "x + n d exact": exact(lambda m: z3.fpAdd(m, x, product)),
        "x + n d - d exact": exact(lambda m: z3.fpSub(m, after, d)),
        "the lines compute n d, x + n d, x + n d - d": z3.And(
            z3.fpEQ(stride, product), z3.fpEQ(start, after),
            z3.fpEQ(after, z3.fpAdd(RN, x, product)), z3.fpEQ(before, z3.fpSub(RN, after, d)))}


def grid():
    """r = (low + c) - low is c rounded to the sum's grid of spacing 2h, exactly; c - r and
    a + a are exact, and |c - r| <= h: for each chord c and each estimate c1 below low."""
    exponent = z3.BitVec("low_exponent", 11)
    low, chord = power_of_two(exponent), z3.FP("c", F)
    h = value("w.sum_half_ulp = w.sum_low * 0x1p-53;", w=Walk(sum_low=low))
    r = value("const pack rounded = (low + chord) - low;", low=low, chord=chord)
    same = value("rounded = (low + c1) - low;", low=low, c1=chord)
    a = value("const pack a = c1 - rounded;  // exact", c1=chord, rounded=r)
    line("largest_offset = larger(largest_offset, magnitude(chord - rounded));")
    line("return fused(fused_negated(c1, c1, q), r0, a + a);")
    return {"key: c < low (else the total ends past 2 low)": z3.fpLT(chord, low),
            "c >= 0, finite": finite_not_negative(chord),
            "low a power of two in [2^-1021, 2^1022] (h exact)":
                z3.And(z3.UGE(exponent, 2), z3.ULE(exponent, 2045))}, {
        "(low + c) - low exact": exact(lambda m: z3.fpSub(m, z3.fpAdd(RN, low, chord), low)),
        "the same for c1": z3.fpEQ(same, r),
        "r a multiple of 2h, 0 <= r <= low": z3.And(on_grid(r, low), z3.fpGEQ(r, fp(0.0)),
                                                     z3.fpLEQ(r, low)),
        "c - r exact": exact(lambda m: z3.fpSub(m, chord, r)),
        "|c - r| <= h": z3.fpLEQ(z3.fpAbs(a), h),
        "a + a exact": exact(lambda m: z3.fpAdd(m, a, a))}


def monotone():
    """A sum of nonnegative doubles rounds to no less than either: every partial sum of a total
    of chords, in any order, is at most the total."""
    first, second = z3.FP("first", F), z3.FP("second", F)
    both = value("rounded_total = rounded_total + rounded;", 2, rounded_total=first, rounded=second)
    return {"key: both >= 0": z3.And(z3.fpGEQ(first, fp(0.0)), z3.fpGEQ(second, fp(0.0))),
            "both finite": z3.Not(z3.Or(z3.fpIsInf(first), z3.fpIsInf(second)))}, {
        "no smaller than either": z3.And(z3.fpGEQ(both, first), z3.fpGEQ(both, second))}


def partial_sums():
    """Two sums of chords' r, multiples of 2h, add exactly while their sum stays below 2 low, to
    a multiple of 2h: so every partial sum of a chunk's total, in any order, does."""
    exponent = z3.BitVec("low_exponent", 11)
    low, first, second = power_of_two(exponent), z3.FP("first", F), z3.FP("second", F)
    both = value("rounded_total = rounded_total + rounded;", 2, rounded_total=first, rounded=second)
    line("const double next = w.sum + total(rounded_total);")
    return {"key: their sum below 2 low (the end test)": z3.fpLT(both, 2.0 * low),
            "both multiples of 2h, >= 0": z3.And(z3.fpGEQ(first, fp(0.0)), on_grid(first, low),
                                                 z3.fpGEQ(second, fp(0.0)), on_grid(second, low)),
            "low in [2^-1021, 2^1022]": z3.And(z3.UGE(exponent, 2), z3.ULE(exponent, 2045))}, {
        "the sum exact": exact(lambda m: z3.fpAdd(m, first, second)),
        "a multiple of 2h": on_grid(both, low)}


def sum_shortcut():
    """s + c rounds to s + r, exactly, for a chord c within h of a multiple r of 2h, no tie, and
    s + r below 2 low: the chunk's chords, one after another, add their r."""
    exponent = z3.BitVec("s_exponent", 11)
    s = z3.fpFP(z3.BitVecVal(0, 1), exponent, z3.BitVec("s_fraction", 52))
    low, chord, r = power_of_two(exponent), z3.FP("c", F), z3.FP("r", F)
    h = value("w.sum_half_ulp = w.sum_low * 0x1p-53;", w=Walk(sum_low=low))
    line("w.sum_low = binade(w.sum);")
    nxt = value("const double next = w.sum + total(rounded_total);", w=Walk(sum=s),
                rounded_total=r)
    off = z3.fpAbs(z3.fpSub(RN, chord, r))
    line("if (!(next < 2.0 * w.sum_low) || any_equal(largest_offset, broadcast(w.sum_half_ulp))) {")
    return {"key: no tie: |c - r| != h (the tie test)": z3.Not(z3.fpEQ(off, h)),
            "key: s + r below 2 low (the end test)": z3.fpLT(nxt, 2.0 * low),
            "|c - r| <= h (lemma grid)": z3.fpLEQ(off, h),
            "r a multiple of 2h, 0 <= r <= low (lemma grid)":
                z3.And(z3.fpGEQ(r, fp(0.0)), on_grid(r, low), z3.fpLEQ(r, low)),
            "c >= 0, finite": finite_not_negative(chord),
            "s in [low, 2 low), low in [2^-1021, 2^1022]":
                z3.And(z3.UGE(exponent, 2), z3.ULE(exponent, 2045))}, {
        "s + c rounds to s + r": z3.fpEQ(z3.fpAdd(RN, s, chord), nxt),
        "s + r exact": exact(lambda m: z3.fpAdd(m, s, r))}


LEMMAS = {f.__name__: f for f in (binade, step, abscissa, room, multiples, grid, monotone,
                                  partial_sums, sum_shortcut)}


def solve(assertions):
    """sat, unsat or unknown. Z3 writes the query in SMT-LIB 2, and cvc5 decides those in
    floating point, in a fraction of Z3's own time; Z3 decides those in integers."""
    solver = z3.Solver()
    solver.add(assertions)
    if solver.to_smt2().count("FloatingPoint") == 0:
        return str(solver.check())
    query = "(set-logic QF_BVFP)\n" + solver.to_smt2()
    run = subprocess.run([CVC5, "--lang=smt2"], input=query, capture_output=True, text=True,
                         check=False)
    return run.stdout.strip() if run.stdout.strip() in ("sat", "unsat") else run.stdout + run.stderr


def run(name):
    """Proves lemma `name` as the module's opening says; whether it holds, with each step shown."""
    hypotheses, claims = LEMMAS[name]()
    failures = []
    start = time.time()
    if solve(list(hypotheses.values())) != "sat":
        failures.append("its hypotheses contradict each other")
    for claim, prop in claims.items():
        begun = time.time()
        result = solve(list(hypotheses.values()) + [z3.Not(prop)])
        print(f"  {name}: {claim}: {'proven' if result == 'unsat' else result} "
              f"({time.time() - begun:.1f} s)", flush=True)
        if result != "unsat":
            failures.append(f"`{claim}` not proven ({result})")
    for key in [h for h in hypotheses if h.startswith("key: ")]:
        rest = [prop for h, prop in hypotheses.items() if h != key]
        dropped = solve(rest + [z3.Not(z3.And(list(claims.values())))])
        print(f"  {name}: without `{key}`: "
              f"{'a counterexample' if dropped == 'sat' else dropped}", flush=True)
        if dropped != "sat":
            failures.append(f"without `{key}` it still proves: that hypothesis is not needed")
    print(f"{name}: {'; '.join(failures) or 'proven'} ({time.time() - start:.1f} s)")
    return not failures


def main():
    global CVC5  # pylint: disable=global-statement
    source, names = Path(sys.argv[1]), sys.argv[2:]
    for path in sorted(source.glob("*.[ch]pp")) + sorted(source.glob("*.inc")):
        SOURCE.extend(text.strip() for text in path.read_text().splitlines())
    if names == ["--list"]:
        print(" ".join(LEMMAS))
        return 0
    CVC5, names = names[0], names[1:]
    try:
        return 0 if all([run(name) for name in names]) else 1
    except LookupError as changed:
        print(changed)
        return 1


if __name__ == "__main__":
    sys.exit(main())
