#!/usr/bin/env python3
"""Writes the table of run code sizes in docs/runs.md: the run code of every shipped solution.

    scripts/run_code_sizes.py [--goopwell build/goopwell]

The table sits between marker comments; everything outside them is left as it is.
"""
import argparse
import pathlib
import re
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
DOC = ROOT / "docs" / "runs.md"
MARKS = ("<!-- run code sizes: written by scripts/run_code_sizes.py -->", "<!-- end of run code sizes -->")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--goopwell", default=str(ROOT / "build" / "goopwell"))
    args = ap.parse_args()
    rows = []
    for course in ["Zero", "Short", "Middle", "Long", "Hard"]:
        for solution in sorted((ROOT / "stages" / course).glob("*.solution")):
            n = int(re.search(r"_(\d+)\.solution$", solution.name).group(1))
            code = subprocess.run([args.goopwell, "run-code", course, str(n)], cwd=ROOT, check=True,
                                  capture_output=True, text=True).stdout.strip()
            rows.append((course, n, len(code)))
    lines = [MARKS[0], "", "| Stage | Characters |", "|---|---:|"]
    lines += [f"| {c} {n} | {size} |" for c, n, size in rows]
    by_course = {}
    for c, _, size in rows:
        by_course.setdefault(c, []).append(size)
    lines += ["", "| Course | Solutions | Shortest | Median | Longest |", "|---|---:|---:|---:|---:|"]
    for c, sizes in by_course.items():
        s = sorted(sizes)
        lines.append(f"| {c} | {len(s)} | {s[0]} | {s[len(s) // 2]} | {s[-1]} |")
    lines += ["", MARKS[1]]
    text = DOC.read_text()
    start, end = text.index(MARKS[0]), text.index(MARKS[1]) + len(MARKS[1])
    DOC.write_text(text[:start] + "\n".join(lines) + text[end:])


if __name__ == "__main__":
    main()
