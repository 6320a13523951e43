#!/usr/bin/env python3
"""Kill -9 loop over the save files: a writer is started on a save folder and killed with
SIGKILL at a random instant, again and again, and after every kill each of the three records
must load (goopwell save show) as it was before the writer started or as the writer would have
left it. The writers take turns:

  tool  goopwell save write DIR FILE.json   all three records, new values every time
  game  goopwell --headless --stage Short 1 --script ...   clears the stage (the score record)
        and quits (the system record)

What the game leaves is found by the same run, not killed, on a copy of the folder (the headless
game is deterministic with --seed). Kill instants are drawn over the whole run and, half of the
time, inside the span where the saves happen. One run in five is also given a full disk (a file
size limit of 16 bytes, so every save fails while it writes): a second fault right after a kill.

    scripts/save_kill_loop.py GOOPWELL [--kills N] [--chains N] [--seed N] [--stages DIR]

Prints the figures (kills, kills during a save, records read from the backup) and exits 1 at the
first record that loads as neither state.
"""
import argparse
import copy
import json
import os
import random
import resource
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

RECORDS = ("system", "play", "score")
KINDS = {"system": "goopwell_system", "play": "goopwell_play", "score": "goopwell_score"}


class Failure(Exception):
    pass


def show(goopwell, folder):
    p = subprocess.run([goopwell, "save", "show", folder], capture_output=True, text=True, timeout=60)
    if p.returncode != 0:
        raise Failure("save show failed: %s" % p.stderr)
    return json.loads(p.stdout)


def values(shown):
    """The records without their source: what a start of the game would get."""
    out = {}
    for r in RECORDS:
        rec = dict(shown[r])
        rec.pop("source", None)
        out[r] = rec
    return out


def files_in(folder):
    return sorted(os.listdir(folder))


def full_disk():
    """In the writer's process, before it starts: files cannot grow past 16 bytes, and a write
    past that fails (EFBIG) instead of ending the process."""
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    resource.setrlimit(resource.RLIMIT_FSIZE, (16, resource.getrlimit(resource.RLIMIT_FSIZE)[1]))


def stamps(folder):
    """Name -> (inode, size, mtime) of every file: what changed while a writer ran."""
    out = {}
    for n in os.listdir(folder):
        st = os.stat(os.path.join(folder, n))
        out[n] = (st.st_ino, st.st_size, st.st_mtime_ns)
    return out


class Window:
    """Where the kill delays (seconds) land. Saves happen between the latest kill that left every
    record as it was and the earliest kill that found the writer's records all written: half of
    the kills are drawn from that span (widened a little), the rest over the whole run. Nothing
    here depends on how a save is done."""

    def __init__(self):
        self.untouched_max = None
        self.complete_min = None
        self.runs = []

    def note_run(self, seconds):
        self.runs.append(seconds)

    def typical_run(self):
        return sorted(self.runs)[len(self.runs) // 2] if self.runs else 0.01

    def note_untouched(self, delay):
        self.untouched_max = delay if self.untouched_max is None else max(self.untouched_max, delay)

    def note_complete(self, delay):
        self.complete_min = delay if self.complete_min is None else min(self.complete_min, delay)

    def draw(self, rng):
        if self.untouched_max is not None and self.complete_min is not None and rng.random() < 0.5:
            pad = 0.001
            lo = min(self.untouched_max, self.complete_min) - pad
            hi = max(self.untouched_max, self.complete_min) + pad
            return rng.uniform(max(0.0, lo), hi)
        return rng.uniform(0.0, self.typical_run() * 1.1)


class Chain:
    def __init__(self, args, index, work):
        self.args = args
        self.rng = random.Random(args.seed * 7919 + index)
        self.dir = os.path.join(work, "chain%d" % index)
        self.scratch = os.path.join(work, "scratch%d" % index)
        os.makedirs(self.dir)
        self.script = os.path.join(work, "clear.txt")
        self.json = os.path.join(work, "write%d.json" % index)
        self.windows = {"tool": Window(), "game": Window()}
        self.reference = {}
        self.stats = dict(kills=0, finished=0, untouched=0, during_save=0, between_records=0,
                          backup_reads=0, states_new=0, game_runs=0, tool_runs=0, full_disk=0)
        self.step = 0

    # --- the writers ---

    def tool_input(self):
        i = self.step
        return {
            "system": {"mTotalPlayTime": 1000 * i + 1, "mDeathCount": i, "mVolumeSe": i % 11},
            "play": {"mRandomSeed": 100000000 + i},
            # Short 1 uncleared, so that the game's next clear raises it again.
            "score": {"mShortArray": [0]},
        }

    def tool_command(self):
        with open(self.json, "w") as f:
            json.dump(self.tool_input(), f)
        return [self.args.goopwell, "save", "write", self.dir, self.json]

    def tool_expected(self, before):
        new = copy.deepcopy(before)
        for record, fields in self.tool_input().items():
            new[record].update(fields)
        return new

    def game_command(self, folder):
        return [self.args.goopwell, "--headless", "--stage", "Short", "1", "--script", self.script,
                "--data-dir", folder, "--seed", "1", "--no-ads"]

    def calibrate(self):
        """How long each writer runs when nobody kills it (on a copy of the folder)."""
        for kind in ("tool", "game"):
            for _ in range(3):
                shutil.rmtree(self.scratch, ignore_errors=True)
                shutil.copytree(self.dir, self.scratch)
                cmd = self.tool_command() if kind == "tool" else self.game_command(self.scratch)
                if kind == "tool":
                    cmd[3] = self.scratch
                start = time.monotonic()
                if subprocess.run(cmd, capture_output=True).returncode != 0:
                    raise Failure("the %s run failed" % kind)
                self.windows[kind].note_run(time.monotonic() - start)

    def game_expected(self, before):
        key = json.dumps(before, sort_keys=True)
        if key not in self.reference:
            shutil.rmtree(self.scratch, ignore_errors=True)
            shutil.copytree(self.dir, self.scratch)
            p = subprocess.run(self.game_command(self.scratch), capture_output=True, text=True, timeout=120)
            if p.returncode != 0:
                raise Failure("reference game run failed: %s" % p.stderr)
            after = values(show(self.args.goopwell, self.scratch))

            def short1(v):
                a = v["score"]["mShortArray"]
                return a[0] if a else 0

            # A stage cleared with both stars raises a lower score to 2 (and saves the score file).
            if short1(before) < 2 and short1(after) != 2:
                raise Failure("the reference game run did not clear Short 1 (its score stayed %s)" % short1(after))
            self.reference[key] = after
        return self.reference[key]

    # --- one kill ---

    def run_once(self):
        kind = "tool" if self.step % 2 == 0 else "game"
        shown = show(self.args.goopwell, self.dir)
        before = values(shown)
        expected = self.tool_expected(before) if kind == "tool" else self.game_expected(before)
        cmd = self.tool_command() if kind == "tool" else self.game_command(self.dir)
        window = self.windows[kind]
        stamped = stamps(self.dir)
        delay = window.draw(self.rng)
        full = self.rng.random() < 0.2
        if full:
            # Nothing the writer wants to write fits: every save fails halfway.
            expected = before
            self.stats["full_disk"] += 1
        start = time.monotonic()
        proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                preexec_fn=full_disk if full else None)
        time.sleep(delay)
        try:
            os.kill(proc.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        rc = proc.wait()
        elapsed = time.monotonic() - start
        self.stats["kills"] += 1
        self.stats[kind + "_runs"] += 1
        if full and rc in (0, 1):
            rc = 0  # the tool says it could not save; the game goes on without its saves
        if rc == 0:
            self.stats["finished"] += 1
            if not full:
                window.note_run(elapsed)
        elif rc != -signal.SIGKILL:
            raise Failure("%s exited with status %s before the kill" % (kind, rc))

        names = files_in(self.dir)
        after_shown = show(self.args.goopwell, self.dir)
        after = values(after_shown)
        changed = []
        for r in RECORDS:
            if after_shown[r]["source"] == "backup":
                self.stats["backup_reads"] += 1
            if after_shown[r]["source"] == "defaults":
                raise Failure("step %d (%s, killed after %.1f ms): the %s record fell back to defaults; files %s"
                              % (self.step, kind, delay * 1000, r, names))
            if after[r] == before[r] and after[r] == expected[r]:
                continue
            if after[r] == expected[r]:
                changed.append(r)
            elif after[r] != before[r]:
                raise Failure("step %d (%s, killed after %.1f ms): the %s record loads as neither the previous "
                              "nor the new state:\n  before %s\n  new    %s\n  loaded %s\n  files %s"
                              % (self.step, kind, delay * 1000, r, before[r], expected[r], after[r], names))
        # A save under way: a temporary file this run wrote, or a main file moved to the backup name
        # and not yet replaced. (Temporary files of earlier kills stay until their kind is saved.)
        now = stamps(self.dir)
        saving = any(n.endswith(".tmp") and stamped.get(n) != now[n] for n in now) or any(
            (KINDS[r] + "_bk.bytes") in now and (KINDS[r] + ".bytes") not in now and (KINDS[r] + ".bytes") in stamped
            for r in RECORDS)
        # Records the writer changes: all three for the tool, score and system for the game.
        touched = [r for r in RECORDS if expected[r] != before[r]]
        if rc == 0:
            if not full and (len(changed) != len(touched) or saving):
                raise Failure("step %d (%s): the writer finished but left %s of %s new; files %s"
                              % (self.step, kind, changed, touched, names))
        elif saving:
            self.stats["during_save"] += 1
        elif changed and len(changed) < len(touched):
            self.stats["between_records"] += 1
        elif not changed:
            self.stats["untouched"] += 1
            if not full:
                window.note_untouched(delay)
        if rc != 0 and touched and len(changed) == len(touched) and not saving and not full:
            window.note_complete(delay)
        if changed:
            self.stats["states_new"] += 1
        self.step += 1


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("goopwell")
    ap.add_argument("--kills", type=int, default=400, help="kills in all")
    ap.add_argument("--chains", type=int, default=4, help="save folders killed over side by side")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--stages", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "stages"))
    ap.add_argument("--work", default=None, help="folder for the save folders (default: a temporary one)")
    args = ap.parse_args()
    args.goopwell = os.path.abspath(args.goopwell)

    work = tempfile.mkdtemp(prefix="gw-kill-", dir=args.work)
    start = time.monotonic()
    try:
        # The game's run: Short 1's recorded solution after the start, then on to the goal.
        with open(os.path.join(args.stages, "Short", "Short_001.solution")) as f:
            solution = f.read()
        with open(os.path.join(work, "clear.txt"), "w") as f:
            f.write("wait 150\n" + solution + "\npress right\nwait 2s\nrelease right\nwait 3s\nquit\n")
        chains = [Chain(args, i, work) for i in range(args.chains)]
        # Every chain starts from a complete set of records.
        for c in chains:
            if subprocess.run(c.tool_command(), capture_output=True).returncode != 0:
                raise Failure("the first save write failed")
            c.step = 1
            c.calibrate()
        errors = []
        per_chain = [args.kills // args.chains + (1 if i < args.kills % args.chains else 0) for i in range(args.chains)]

        def run(c, n):
            try:
                for _ in range(n):
                    c.run_once()
            except Failure as e:
                errors.append(str(e))
            except Exception as e:  # noqa: BLE001 - reported as a failure of the loop
                errors.append("%s: %s" % (type(e).__name__, e))

        threads = [threading.Thread(target=run, args=(c, n)) for c, n in zip(chains, per_chain)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        total = {k: sum(c.stats[k] for c in chains) for k in chains[0].stats}
        print("save kill loop: %d kills (%d save write, %d game; %d of them on a full disk), %d during a save, "
              "%d between two records, %d before any change, %d after the writer finished; "
              "%d records read from the backup, %d kills left a new record; %.0f s"
              % (total["kills"], total["tool_runs"], total["game_runs"], total["full_disk"], total["during_save"],
                 total["between_records"], total["untouched"], total["finished"], total["backup_reads"],
                 total["states_new"], time.monotonic() - start))
        if errors:
            for e in errors:
                print("FAILED: " + e)
            return 1
        return 0
    except Failure as e:
        print("FAILED: %s" % e)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
