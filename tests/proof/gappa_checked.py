#!/usr/bin/env python3
"""Runs Gappa on a script and trusts nothing that Gappa itself leaves unchecked.

Gappa uses every rewriting hint `A -> B` it is given, but checks only that A - B normalizes to
0: where it cannot see that, it warns ("not trivially equal") and uses the hint all the same, and
where its check divides, it assumes the divisor nonzero and warns. So here every hint must be an
identity under the script's definitions, proven with Sympy (each rounded value an unknown of its
own; a hypothesis `X in [0, 0]` an equation X = 0); every divisor that Gappa assumed nonzero is
proven so by Gappa, with |X| >= 2^-1000 as a further goal; any other warning fails.
Usage: gappa_checked.py GAPPA [GAPPA_OPTION...] SCRIPT
"""
import re
import subprocess
import sys
from fractions import Fraction
from pathlib import Path

import sympy

NUMBER = r"(?<![\w.])(?:0x[0-9a-fA-F.]+p[-+]?\d+|\d+b-?\d+|\d+(?:\.\d+)?)"


def number(token):
    """A number in Gappa's notation (0x1.6bp-52, 35b-7 = 35 * 2^-7, 1.4146) as a Sympy one."""
    if token.startswith("0x"):
        return f"Rational('{Fraction(float.fromhex(token))}')"
    mantissa, _, exponent = token.partition("b")
    return f"(Rational('{mantissa}') * 2 ** ({exponent or 0}))"


def sympy_of(text):
    """The script's hints, its hypotheses, and a function that turns its expressions into Sympy's
    with its definitions substituted, each rounded value an unknown of its own, positive where a
    hypothesis puts it in a positive interval. The script without its comments."""
    text = text.replace("float<ieee_32, ne>", "rnd")
    block = re.search(r"\{(.*?)->.*?\}", text, re.S)
    statements = [s.strip() for s in (text[:block.start()] + text[block.end():]).split(";")]
    hints = [s.split("->") for s in statements if "->" in s]
    definitions = dict(s.split(" = ", 1) for s in statements if " = " in s and s[0] != "@")
    hypotheses = [h.strip() for h in block[1].split("/\\")]
    bounds = [re.fullmatch(r"(\w+) in \[\s*(" + NUMBER + r")\s*,.*", h) for h in hypotheses]
    positive = {m[1] for m in bounds if m and sympy.sympify(number(m[2])) > 0}
    unknowns = {name: sympy.Symbol(name, positive=True) if name in positive else sympy.Symbol(name, real=True)
                for name in set(re.findall(r"\b[A-Za-z_]\w*", text)) - {"rnd", "sqrt", "in"}}
    for name, expr in definitions.items():  # rounded values stay unknowns
        if "rnd(" not in expr:
            unknowns[name] = sympy.sympify(re.sub(NUMBER, lambda m: number(m[0]), expr),
                                           locals=dict(unknowns, Rational=sympy.Rational))
    convert = lambda expr: sympy.sympify(re.sub(NUMBER, lambda m: number(m[0]), expr),  # noqa: E731
                                         locals=dict(unknowns, Rational=sympy.Rational))
    return hints, hypotheses, convert


def identity(difference, equations):
    """Whether difference is 0, directly or where an equation X = 0 of the script holds, solved
    for an unknown that it holds to the first degree."""
    def zero(e):  # square roots of equal arguments are equal
        e = e.replace(lambda p: p.is_Pow and p.exp == sympy.Rational(1, 2),
                      lambda p: sympy.sqrt(sympy.cancel(p.base)))
        return sympy.cancel(e) == 0
    if zero(difference):
        return True
    def first_degree(numerator, unknown):  # False where it is no polynomial in it (a root of it)
        try:
            return sympy.degree(numerator, unknown) == 1
        except (sympy.PolynomialError, KeyError):
            return False
    for equation in equations:
        numerator = sympy.numer(sympy.together(equation))
        for unknown in sorted(numerator.free_symbols, key=str):
            if first_degree(numerator, unknown) and \
                    zero(difference.subs(unknown, sympy.solve(numerator, unknown)[0])):
                return True
    return False


def main():
    gappa, options, script = sys.argv[1], sys.argv[2:-1], Path(sys.argv[-1])
    text = re.sub(r"#.*", "", script.read_text())
    hints, hypotheses, convert = sympy_of(text)
    equations = [convert(h.split(" in ")[0]) for h in hypotheses if re.search(r"in \[0, 0\]$", h)]
    failed = [f"the hint `{a.strip()} -> {b.strip()}` is no identity" for a, b in hints
              if not identity(convert(a) - convert(b), equations)]
    run = subprocess.run([gappa, *options, str(script)], capture_output=True, text=True,
                         check=False)
    if run.returncode != 0:
        failed.append(f"Gappa did not prove it:\n{run.stdout}{run.stderr}")
    nonzero = set()
    for warning in re.findall(r"^Warning: (.*)$", run.stderr, re.M):
        assumed = re.match(r"the expression (.*) has been assumed to be nonzero", warning)
        if assumed:
            nonzero.add(re.sub(r"(\([^()]*\))\^2", r"\1 * \1", assumed[1]))
        elif not warning.endswith("are not trivially equal."):  # the hints are proven above
            failed.append(f"Gappa warns: {warning}")
    if nonzero:
        again, block = script.with_suffix(".nonzero.gappa"), re.search(r"\{.*?\}", text, re.S)
        goals = "".join(f" /\\ |{x}| >= 1b-1000" for x in sorted(nonzero))
        again.write_text(text[:block.end() - 1] + goals + text[block.end() - 1:])
        if subprocess.run([gappa, *options, str(again)], capture_output=True, check=False).returncode:
            failed.append(f"not proven nonzero: {', '.join(sorted(nonzero))}")
    print("\n".join(failed) or f"{script.name}: {len(hints)} hints identities, "
          f"{len(nonzero)} divisors nonzero")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
