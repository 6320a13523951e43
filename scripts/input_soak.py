#!/usr/bin/env python3
"""Random-input soak: many short headless runs of the game, each following an input script of
random keys, controller buttons, screen zones, touches and taps (the back key included). Most
runs start at the title; some go straight into a shipped stage (--stage).

A run fails when the game exits with any status but 0, or prints a sanitizer report. Each
failing script is kept in the output folder, so that it can be replayed with
    goopwell --headless --script FILE --data-dir DIR

    scripts/input_soak.py GOOPWELL [--runs N] [--lines N] [--seed N] [--jobs N] [--out DIR]

Prints one line with the number of runs, frames and seconds; exit status 1 when a run failed.
"""
import argparse
import os
import random
import re
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

KEYS = ["left", "right", "up", "down", "back", "z", "x", "m", "space", "return", "i", "r", "tab",
        "pad-left", "pad-right", "pad-up", "pad-down", "pad-a", "pad-b", "pad-start"]
# Keys that move or press the menus' focus come up more often than the rest.
FOCUS_KEYS = ["tab", "down", "up", "left", "right", "return", "pad-down", "pad-up", "pad-a"]
ZONES = ["zone-left", "zone-right", "zone-jump"]
# Rows of the screen where boards keep their buttons (interface units from the top): the
# popup bar at the bottom, the boards' middle, the close buttons near the top.
HOT_ROWS = [(245, 265), (90, 200), (25, 60)]

SANITIZER = re.compile(r"ERROR: AddressSanitizer|runtime error:|ERROR: LeakSanitizer|SUMMARY: UndefinedBehaviorSanitizer")


def point(rng):
    if rng.random() < 0.5:
        return rng.uniform(0, 180), rng.uniform(0, 270)
    lo, hi = rng.choice(HOT_ROWS)
    return rng.uniform(0, 180), rng.uniform(lo, hi)


def make_script(rng, lines):
    """Returns the text of one random input script of about `lines` commands."""
    out = []
    held = set()
    fingers = set()
    # Let the splash and the fade run out first so that most input reaches the menus.
    out.append("wait %d" % rng.randint(150, 200))
    while len(out) < lines:
        r = rng.random()
        if r < 0.22:
            out.append("wait %d" % rng.choice([1, 1, 2, 3, 5, 10, 20, 40]))
        elif r < 0.42:
            key = rng.choice(FOCUS_KEYS if rng.random() < 0.6 else KEYS)
            # The back key quits on the title board: pressed less often so that runs last.
            if key == "back" and rng.random() < 0.7:
                continue
            if key in held:
                out.append("release " + key)
                held.discard(key)
            else:
                out.append("press " + key)
                held.add(key)
        elif r < 0.52:
            zone = rng.choice(ZONES)
            if zone in held:
                out.append("release " + zone)
                held.discard(zone)
            else:
                out.append("press " + zone)
                held.add(zone)
        elif r < 0.80:
            x, y = point(rng)
            out.append("tap %.1f %.1f %d" % (x, y, rng.choice([1, 1, 2, 4, 12])))
        elif r < 0.92:
            f = rng.randint(0, 3)
            x, y = point(rng)
            out.append("touch %.1f %.1f %d" % (x, y, f))
            fingers.add(f)
        elif fingers:
            f = rng.choice(sorted(fingers))
            out.append("lift %d" % f)
            fingers.discard(f)
    out.append("wait 2")
    out.append("quit")
    return "\n".join(out) + "\n"


def run_one(args, index, work):
    rng = random.Random(args.seed * 1000003 + index)
    script = make_script(rng, args.lines)
    folder = os.path.join(work, "run%04d" % index)
    os.makedirs(folder)
    path = os.path.join(folder, "script.txt")
    with open(path, "w") as f:
        f.write(script)
    env = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")
    env.setdefault("ASAN_OPTIONS", "detect_leaks=1:abort_on_error=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    cmd = [args.goopwell, "--headless", "--script", path, "--data-dir", os.path.join(folder, "data"),
           "--frames", str(args.max_frames), "--seed", str(index)]
    # Some runs start straight in a shipped stage, so that the play, the pause menu and the
    # clear board see as much input as the menus do.
    if args.stage_list and rng.random() < 0.3:
        cmd += ["--stage"] + list(rng.choice(args.stage_list))
    try:
        p = subprocess.run(cmd, env=env, capture_output=True, text=True, timeout=args.timeout)
        rc, out, err = p.returncode, p.stdout, p.stderr
    except subprocess.TimeoutExpired as e:
        rc, out, err = "timeout", e.stdout or "", e.stderr or ""
        out = out.decode() if isinstance(out, bytes) else out
        err = err.decode() if isinstance(err, bytes) else err
    m = re.search(r"headless run: (\d+) frames", out)
    frames = int(m.group(1)) if m else 0
    failed = rc != 0 or SANITIZER.search(err) is not None
    if failed:
        keep = os.path.join(args.out, "soak-fail-%04d.txt" % index)
        shutil.copy(path, keep)
        replay = [keep if c == path else c for c in cmd]
        with open(keep + ".log", "w") as f:
            f.write("status %s\nreplay (with a fresh DIR): %s\n%s\n%s"
                    % (rc, " ".join(replay).replace(os.path.join(folder, "data"), "DIR"), out, err))
    shutil.rmtree(folder, ignore_errors=True)
    return failed, frames, rc


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("goopwell")
    ap.add_argument("--runs", type=int, default=300)
    ap.add_argument("--lines", type=int, default=600, help="commands per script")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--max-frames", type=int, default=20000, help="frame limit of one run")
    ap.add_argument("--timeout", type=float, default=120, help="seconds before a run counts as hung")
    ap.add_argument("--out", default=".", help="where failing scripts are kept")
    ap.add_argument("--assets", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets"),
                    help="where the shipped stages are found")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    args.stage_list = []
    stage_dir = os.path.join(args.assets, "StageDatas")
    for course in ("Short", "Middle", "Long", "Hard"):
        for name in sorted(os.listdir(os.path.join(stage_dir, course))) if os.path.isdir(os.path.join(stage_dir, course)) else []:
            m = re.match(r"Stage%s_(\d+)\.stage$" % course, name)
            if m:
                args.stage_list.append((course, str(int(m.group(1)))))
    start = time.monotonic()
    work = tempfile.mkdtemp(prefix="gw-soak-")
    try:
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = list(pool.map(lambda i: run_one(args, i, work), range(args.runs)))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    failures = [(i, rc) for i, (failed, _, rc) in enumerate(results) if failed]
    frames = sum(f for _, f, _ in results)
    print("input soak: %d runs, %d frames, %.0f s, %d failed" % (args.runs, frames, time.monotonic() - start, len(failures)))
    for i, rc in failures[:20]:
        print("  run %d: status %s, script kept as %s" % (i, rc, os.path.join(args.out, "soak-fail-%04d.txt" % i)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
