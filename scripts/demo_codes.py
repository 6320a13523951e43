#!/usr/bin/env python3
"""Writes the stage demos: assets/Demos/<Course>_NNN.txt, the run code of every shipped solution.

    scripts/demo_codes.py [--goopwell build/goopwell]

Run it after a solution changes or a stage with a solution is added; the test
StageDemo.DemosAreTheShippedSolutions fails on a demo that is not its stage's solution.
"""
import argparse
import pathlib
import re
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--goopwell", default=str(ROOT / "build" / "goopwell"))
    args = ap.parse_args()
    out = ROOT / "assets" / "Demos"
    out.mkdir(exist_ok=True)
    for course in ["Zero", "Short", "Middle", "Long", "Hard"]:
        for solution in sorted((ROOT / "stages" / course).glob("*.solution")):
            n = int(re.search(r"_(\d+)\.solution$", solution.name).group(1))
            code = subprocess.run([args.goopwell, "run-code", course, str(n)], cwd=ROOT, check=True,
                                  capture_output=True, text=True).stdout.strip()
            target = out / f"{course}_{n:03d}.txt"
            if not target.exists() or target.read_text().strip() != code:
                target.write_text(code + "\n")


if __name__ == "__main__":
    main()
