#!/usr/bin/env python3
"""CPU use and frame rate of the game in a real window, beside a Debian game in the same run.

    scripts/window_cpu.py [--goopwell build/goopwell] [--seconds 10] [--warmup 4]
                          [--peer /usr/games/blobwars] [--other OLD_BUILD/goopwell]

Starts its own X server (Xvfb, software GL, no audio device), then runs one program at a time
in a window: the game on its title, the game in play (Short 1, the slime standing), the peer
game on its own title, and, with --other, the same two cases for another build of the game.
For each it waits --warmup seconds, then reads the process's CPU time (user + system, from
/proc) over --seconds and prints the share of one core; the game also reports its frames
(GOOPWELL_FRAME_LOG), from which the frames per second over the same span are taken.
Prints one table and a JSON line with every figure.
"""
import argparse
import json
import os
import pathlib
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    fields = pathlib.Path(f"/proc/{pid}/stat").read_text().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime, stime


def frames_at(log):
    """The last "frames seconds" line of a frame log, or None."""
    try:
        lines = pathlib.Path(log).read_text().split("\n")
    except OSError:
        return None
    for line in reversed(lines):
        parts = line.split()
        if len(parts) == 2:
            return int(parts[0]), float(parts[1])
    return None


def measure(cmd, env, warmup, seconds, log=None):
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(warmup)
        if proc.poll() is not None:
            return {"error": f"exited with {proc.returncode} during the warm-up"}
        c0, t0, f0 = cpu_seconds(proc.pid), time.monotonic(), frames_at(log) if log else None
        time.sleep(seconds)
        c1, t1, f1 = cpu_seconds(proc.pid), time.monotonic(), frames_at(log) if log else None
        result = {"cpu_percent": round(100 * (c1 - c0) / (t1 - t0), 1)}
        if f0 and f1 and f1[1] > f0[1]:
            result["fps"] = round((f1[0] - f0[0]) / (f1[1] - f0[1]), 1)
        return result
    finally:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


def start_x(display):
    xvfb = shutil.which("Xvfb")
    if not xvfb:
        sys.exit("window_cpu: Xvfb is not installed (apt-get install xvfb)")
    proc = subprocess.Popen([xvfb, display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(50):
        if pathlib.Path(f"/tmp/.X11-unix/X{display[1:]}").exists():
            return proc
        time.sleep(0.1)
    proc.kill()
    sys.exit("window_cpu: Xvfb did not start")


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--goopwell", default="build/goopwell")
    ap.add_argument("--other", help="another build of the game to measure in the same run")
    ap.add_argument("--peer", default="/usr/games/blobwars")
    ap.add_argument("--seconds", type=float, default=10)
    ap.add_argument("--warmup", type=float, default=4)
    ap.add_argument("--display", default=":97")
    a = ap.parse_args()

    xvfb = start_x(a.display)
    work = pathlib.Path(tempfile.mkdtemp(prefix="gw_window_cpu_"))
    env = dict(os.environ, DISPLAY=a.display, SDL_AUDIODRIVER="dummy", LIBGL_ALWAYS_SOFTWARE="1",
               HOME=str(work))
    results = {}
    try:
        builds = [("goopwell", a.goopwell)] + ([("other", a.other)] if a.other else [])
        for name, exe in builds:
            for case, extra in (("title", []), ("play", ["--stage", "Short", "1"])):
                data = work / f"{name}_{case}"
                log = work / f"{name}_{case}.frames"
                run_env = dict(env, GOOPWELL_FRAME_LOG=str(log))
                cmd = [exe, "--data-dir", str(data), *extra]
                results[f"{name} {case}"] = measure(cmd, run_env, a.warmup, a.seconds, log)
        if a.peer and pathlib.Path(a.peer).exists():
            results["peer title"] = measure([a.peer], env, a.warmup, a.seconds)
        else:
            results["peer title"] = {"error": f"{a.peer} not installed (apt-get install blobwars)"}
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)

    print(f"{'case':<18} {'CPU % of a core':>16} {'frames/s':>9}")
    for case, r in results.items():
        if "error" in r:
            print(f"{case:<18} {r['error']}")
        else:
            print(f"{case:<18} {r['cpu_percent']:>16} {r.get('fps', '-'):>9}")
    print(json.dumps(results))


if __name__ == "__main__":
    main()
