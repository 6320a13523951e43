#!/usr/bin/env python3
"""Writes the stage list of docs/stages.md from the stage sources and the game's own tools.

    scripts/stage_docs.py [--goopwell build/goopwell] [--no-pictures]

Rewrites two parts of docs/stages.md, each kept between marker comments:

- the course overview (one table and one chart per course, from `goopwell course-chart`);
- the stages (a table of every shipped stage, then a section per stage with its note, a picture
  of every room from `goopwell stage-pictures` and each room's note).

Titles and notes come from the sources (`title`, `note` lines; the idea from the source's first
comment line, "// Short 25: cannons and ceilings. ..."); rooms, star traps and solution times
from `goopwell replay`. Everything outside the markers is left as it is.
"""
import argparse
import json
import pathlib
import re
import subprocess
import sys

COURSES = ["Zero", "Short", "Middle", "Long", "Hard"]
ROOT = pathlib.Path(__file__).resolve().parent.parent
DOC = ROOT / "docs" / "stages.md"
OVERVIEW = ("<!-- course overview: written by scripts/stage_docs.py -->",
            "<!-- end of course overview -->")
STAGES = ("<!-- stage list: written by scripts/stage_docs.py -->", "<!-- end of stage list -->")


class Source:
    """What a stage source says about itself."""

    def __init__(self, course, number, path):
        self.course, self.number, self.path = course, number, path
        self.title, self.idea, self.notes, self.rooms = "", "", [], []
        self.read(path.read_text(encoding="utf-8"))

    @property
    def label(self):
        return f"{self.course} {self.number}"

    @property
    def anchor(self):
        return f"{self.course.lower()}-{self.number}"

    def read(self, text):
        room = None
        for line in text.splitlines():
            stripped = line.strip()
            if not self.idea and stripped.startswith("//") and room is None:
                self.idea = self.idea_of(stripped[2:].strip())
            words = stripped.split(None, 1)
            if not words:
                continue
            if words[0] == "title" and len(words) > 1:
                self.title = words[1]
            elif words[0] == "room" and len(words) > 1:
                room = {"at": words[1].split()[:2], "notes": []}
                self.rooms.append(room)
            elif words[0] == "note" and len(words) > 1:
                (room["notes"] if room else self.notes).append(words[1])

    def idea_of(self, comment):
        # "Short 25: cannons and ceilings. A shot ..." -> "cannons and ceilings"
        m = re.match(r"^[A-Z][a-z]+ \d+:\s*(.*)$", comment)
        text = m.group(1) if m else comment
        return text.split(". ")[0].rstrip(".")


def sources():
    found = []
    for course in COURSES:
        for path in sorted((ROOT / "stages" / course).glob(f"{course}_[0-9][0-9][0-9].txt")):
            found.append(Source(course, int(path.stem.split("_")[1]), path))
    return found


def run(goopwell, *args):
    done = subprocess.run([goopwell, *args], cwd=ROOT, capture_output=True, text=True)
    return done.returncode, done.stdout


def replay(goopwell, src):
    _, out = run(goopwell, "replay", src.course, str(src.number))
    for line in out.splitlines():
        if line.startswith("{"):
            return json.loads(line)
    return {}


def stage_row(src, result):
    if result.get("idle"):
        solution = "idle 60 s"
    elif result.get("goal"):
        solution = f"{result['time']:.2f} s"
    else:
        solution = "not proved"
    traps = result.get("star_traps", "?")
    return (f"| [{src.label}](#{src.anchor}) | {src.title} | {src.idea} | {len(src.rooms)} | {traps} "
            f"| {solution} |")


def stage_section(src, pictures):
    lines = [f"### {src.label}: {src.title} <a id=\"{src.anchor}\"></a>", ""]
    if src.notes:
        lines += [" ".join(src.notes), ""]
    if pictures:
        stem = f"{src.course}_{src.number:03d}"
        lines += [" ".join(f"![{src.label}, room {r['at'][0]} {r['at'][1]}](images/stages/{stem}_{r['at'][0]}_{r['at'][1]}.png)"
                           for r in src.rooms), ""]
    for r in src.rooms:
        if r["notes"]:
            lines.append(f"- Room {r['at'][0]} {r['at'][1]}: {' '.join(r['notes'])}")
    return lines + [""]


def stage_list(goopwell, found, pictures):
    lines = ["| Stage | Title | Teaches or holds | Rooms | Star traps | Solution |",
             "|---|---|---|---|---|---|"]
    sections = []
    for src in found:
        result = replay(goopwell, src)
        lines.append(stage_row(src, result))
        sections += stage_section(src, pictures)
        if pictures:
            run(goopwell, "stage-pictures", src.course, str(src.number), "docs/images/stages")
    return lines + [""] + sections


def overview(goopwell):
    lines = []
    for course in COURSES[1:]:
        code, table = run(goopwell, "course-chart", course, f"docs/images/courses/{course}.png")
        if code != 0 or not table.strip():
            continue
        lines += [f"### {course}", "", f"![{course}: par and slack per stage](images/courses/{course}.png)", "",
                  table.rstrip(), ""]
    return lines


def replace_between(text, markers, body):
    begin, end = markers
    if begin not in text or end not in text:
        sys.exit(f"docs/stages.md lacks the markers {begin} ... {end}")
    head, rest = text.split(begin, 1)
    _, tail = rest.split(end, 1)
    return head + begin + "\n\n" + "\n".join(body).rstrip() + "\n\n" + end + tail


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--goopwell", default=str(ROOT / "build" / "goopwell"))
    parser.add_argument("--no-pictures", action="store_true", help="keep the room pictures as they are")
    args = parser.parse_args()
    found = sources()
    text = DOC.read_text(encoding="utf-8")
    text = replace_between(text, OVERVIEW, overview(args.goopwell))
    text = replace_between(text, STAGES, stage_list(args.goopwell, found, not args.no_pictures))
    DOC.write_text(text, encoding="utf-8")
    print(f"docs/stages.md: {len(found)} stages")


if __name__ == "__main__":
    main()
