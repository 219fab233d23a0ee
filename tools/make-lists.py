#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""Makes the word lists per spelling point and their pictures.

    cmake -S . -B build -DVINDREL_CONTENT_TOOLS=ON && cmake --build build --target propose-list
    tools/make-lists.py --icons /tmp/npm-content/node_modules

The table tools/lists.tsv holds one word a line (tab separated):

    aa/a  3  aa of a: maan en kat  maan  fluent:crescent-moon  [m..n|a|aa|e|2]

the word's spelling point, the groep that learns it, the list's title (the
lines with one title make one list), the word, its picture (see
tools/pictures.py) and, where a person corrected the spelling analysis, the
exercise as they made it: the word with its gap, three letter groups and the
place of the right one. Each picture becomes data/Beeld/<word>.gif, as the
exercise pictures do, so a word that stands in tools/exercises.tsv too must
have the same picture there.

The other exercises are the spelling analysis' proposals for the list
(tools/proposals/propose-list, built against the program's core, asked for
the list's points and groep). Each list becomes
data/Woordenlijsten/<points>.txt, an exercise file with its title and groep
in "# titel:" and "# groep:" lines at the top. Every exercise is printed for
review, the hand-made ones marked. The program itself never needs this tool.
"""

import argparse
import re
import subprocess
import tempfile
from dataclasses import dataclass
from pathlib import Path

import pictures

GROEPEN = ("3", "4", "5", "6")
# Enough words for a series of ten and a few to spare after review.
LEAST_WORDS = 12
TABLE = pictures.TOOLS / "lists.tsv"
FIELDS = 6
OPTIONAL_FIELDS = 1
PROPOSER = pictures.REPO / "build" / "tools" / "proposals" / "propose-list"
LIST_FOLDER = pictures.REPO / "data" / "Woordenlijsten"
GAP = ".."
# The licence dist/copyright gives the pictures of each set; the stanza of
# data/Beeld/* covers the Fluent ones.
COPYRIGHT_LICENCES = {"fluent": None, "noto": "Apache-2.0", "twemoji": "CC-BY-4.0", pictures.OWN_SET: "Expat"}
# The main window's and best results' pictures (tools/art/make-pictures.sh).
PROGRAM_PICTURES = ("vindrel.gif", "scores.gif")


@dataclass
class ListWord:
    point: str
    groep: str
    title: str
    word: str
    picture: str
    exercise: str
    line_number: int


def fail(message):
    pictures.fail("make-lists", message)


def read_table(path):
    return [ListWord(*fields, *[""] * (FIELDS - len(fields)), number)
            for number, fields in pictures.table_rows(path, FIELDS, "make-lists", OPTIONAL_FIELDS)]


def hand_exercise(entry):
    """The exercise line a person made, without its picture; stops at one
    that does not give exactly the word."""
    fields = entry.exercise.split("|")
    where = f"line {entry.line_number} ({entry.word})"
    if len(fields) != 5 or fields[4] not in ("1", "2", "3") or fields[0].count(GAP) != 1:
        fail(f"{where}: the exercise is gapped word|group|group|group|place of the right one")
    gapped, groups, right = fields[0], fields[1:4], int(fields[4])
    filled = [gapped.replace(GAP, group) for group in groups]
    if filled[right - 1] != entry.word or filled.count(entry.word) != 1 or len(set(groups)) != 3:
        fail(f"{where}: only the right group may complete the word")
    return "|".join([entry.word, *fields, entry.point])


def propose(proposer, points, groep, words):
    """The analysis' exercise line for each word (without its picture), or
    None with its reason."""
    command = [str(proposer), "--groep", groep] + [arg for point in points for arg in ("--point", point)]
    done = subprocess.run(command, input="\n".join(words) + "\n", capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"{proposer} failed: {done.stderr.strip()}")
    result = {}
    for line in done.stdout.splitlines():
        if line.startswith("#"):
            word, _, why = line[1:].partition(": ")
            result[word] = (None, why)
        else:
            result[line.split("|")[1]] = ("|".join(line.split("|")[1:]), "")
    return result


def copyright_licences():
    """Each picture file dist/copyright names, with the licence of its stanza."""
    licences = {}
    for stanza in (pictures.REPO / "dist" / "copyright").read_text(encoding="utf-8").split("\n\n"):
        files = re.search(r"^Files:(.*?)^\S", stanza + "\nX", re.S | re.M)
        licence = re.search(r"^License: (\S+)", stanza, re.M)
        if files and licence:
            for name in files.group(1).split():
                licences[name] = licence.group(1)
    return licences


def check_credits(words, exercises):
    """Stops at a picture that dist/copyright credits to another set: all but
    the Fluent pictures are named there one by one, as NOTICE credits them."""
    licences = copyright_licences()
    for word, picture in [(entry.word, entry.picture) for entry in words] + [(ex.word, ex.picture) for ex in exercises]:
        for source in pictures.picture_sources(picture):
            expected = COPYRIGHT_LICENCES[source.partition(":")[0]]
            named = licences.get(f"data/Beeld/{word}.gif")
            if named != expected:
                fail(f"dist/copyright gives data/Beeld/{word}.gif {named or 'no stanza of its own'}; its picture "
                     f"{source} needs {expected or 'none (the Fluent stanza covers it)'}")


def file_name(points):
    return "-".join(part for point in points for part in re.split(r"[^a-z]+", point) if part) + ".txt"


def write_lists(lists, words, proposer):
    """Writes each list's exercise file and prints its exercises for review."""
    LIST_FOLDER.mkdir(exist_ok=True)
    written = set()
    missing = []
    for title, group in lists.items():
        entries = [entry for entry in words if entry.title == title]
        points = list(dict.fromkeys(entry.point for entry in entries))
        proposed = propose(proposer, points, group["groep"], [entry.word for entry in entries if not entry.exercise])
        lines = [f"# titel: {title}", f"# groep: {group['groep']}"]
        print(f"\n{file_name(points)}: {title} (groep {group['groep']})")
        for entry in entries:
            if entry.exercise:
                line, mark = hand_exercise(entry), "hand"
            else:
                line, why = proposed[entry.word]
                if line is None:
                    missing.append(f"line {entry.line_number} ({entry.word}): {why}")
                    continue
                mark = ""
            print(f"  {line:60} {mark}")
            lines.append(f"\\Beeld\\{entry.word}.gif|{line}")
        if missing:
            continue
        path = LIST_FOLDER / file_name(points)
        path.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1252"))
        written.add(path.name)
    if missing:
        fail("no proposal on the list's point; make these exercises by hand:\n  " + "\n  ".join(missing))
    left = sorted(path.name for path in LIST_FOLDER.glob("*.txt") if path.name not in written)
    if left:
        print(f"no list of the table is written to these; remove them: {', '.join(left)}")


def check(words, exercises, sets):
    """Stops at the first line that would give a list a wrong word or an unclear picture."""
    lists = {}
    picture_of = {ex.word: ex.picture for ex in exercises}
    named_by = {ex.picture: ex.word for ex in exercises}
    for entry in words:
        where = f"line {entry.line_number} ({entry.word})"
        if entry.groep not in GROEPEN:
            fail(f"{where}: groep must be one of {', '.join(GROEPEN)}")
        if not entry.point or not entry.title:
            fail(f"{where}: the point and the title must not be empty")
        if not entry.word.isascii() or not entry.word.isalpha() or entry.word != entry.word.lower():
            fail(f"{where}: the word names its picture file, so it must be lower-case ASCII letters")
        unknown = pictures.unknown_sources(sets, entry.picture)
        if unknown:
            fail(f"{where}: no icon {', '.join(unknown)}")
        if picture_of.setdefault(entry.word, entry.picture) != entry.picture:
            fail(f"{where}: the word has the picture {picture_of[entry.word]} elsewhere")
        if named_by.setdefault(entry.picture, entry.word) != entry.word:
            fail(f"{where}: {named_by[entry.picture]!r} has this picture already; a child cannot tell the two apart")
        group = lists.setdefault(entry.title, {"groep": entry.groep, "words": []})
        if group["groep"] != entry.groep:
            fail(f"{where}: the list {entry.title!r} has groep {group['groep']} above")
        if entry.word in group["words"]:
            fail(f"{where}: the word is already in the list {entry.title!r}")
        group["words"].append(entry.word)
    for title, group in lists.items():
        if len(group["words"]) < LEAST_WORDS:
            fail(f"the list {title!r} has {len(group['words'])} words; a list needs at least {LEAST_WORDS}")
    return lists


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--icons", type=Path, required=True,
                        help="node_modules folder that holds the @iconify-json icon sets")
    parser.add_argument("--table", type=Path, default=TABLE)
    parser.add_argument("--proposer", type=Path, default=PROPOSER,
                        help="the propose-list program (a build with -DVINDREL_CONTENT_TOOLS=ON)")
    parser.add_argument("--no-pictures", action="store_true", help="write the lists only")
    args = parser.parse_args()

    make_exercises = pictures.load_tool("make-exercises.py")
    words = read_table(args.table)
    exercises = make_exercises.read_table(make_exercises.TABLE)
    sets = pictures.load_icon_sets(args.icons)
    lists = check(words, exercises, sets)
    check_credits(words, exercises)
    write_lists(lists, words, args.proposer)
    if args.no_pictures:
        return

    rendered = {}
    with tempfile.TemporaryDirectory() as scratch:
        for entry in words:
            if entry.word not in rendered:
                pictures.render_picture(pictures.icon_svg(sets, entry.picture), pictures.picture_file(entry.word),
                                        Path(scratch))
                rendered[entry.word] = entry.picture
    print(f"checked {len(lists)} lists and wrote {len(rendered)} pictures")
    # A word taken out of both tables leaves its picture behind.
    named = {pictures.picture_file(word) for word in rendered} | {pictures.picture_file(ex.word) for ex in exercises}
    left = sorted(path.name for path in pictures.PICTURE_FOLDER.glob("*.gif")
                  if path not in named and path.name not in PROGRAM_PICTURES)
    if left:
        print(f"no table names these pictures; remove them: {', '.join(left)}")


if __name__ == "__main__":
    main()
