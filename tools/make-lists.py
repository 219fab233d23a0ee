#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""Checks the word lists per spelling point and makes their pictures.

    tools/make-lists.py --icons /tmp/npm-content/node_modules

The table tools/lists.tsv holds one word a line (tab separated):

    aa/a  3  aa of a: maan en kat  maan  fluent:crescent-moon

the spelling point, the groep that learns it, the list's title, the word and
its picture (see tools/pictures.py). Each picture becomes
data/Beeld/<word>.gif, as the exercise pictures do, so a word that stands in
tools/exercises.tsv too must have the same picture there. The exercises of the
lists are made later, from these words, by the spelling analysis; the program
itself never needs this tool.
"""

import argparse
import tempfile
from dataclasses import dataclass
from pathlib import Path

import pictures

GROEPEN = ("3", "4", "5", "6")
# Enough words for a series of ten and a few to spare after review.
LEAST_WORDS = 12
TABLE = pictures.TOOLS / "lists.tsv"
FIELDS = 5
# The main window's and best results' pictures (tools/art/make-pictures.sh).
PROGRAM_PICTURES = ("vindrel.gif", "scores.gif")


@dataclass
class ListWord:
    point: str
    groep: str
    title: str
    word: str
    picture: str
    line_number: int


def fail(message):
    pictures.fail("make-lists", message)


def read_table(path):
    return [ListWord(*fields, number) for number, fields in pictures.table_rows(path, FIELDS, "make-lists")]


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
        group = lists.setdefault(entry.point, {"groep": entry.groep, "title": entry.title, "words": []})
        if (group["groep"], group["title"]) != (entry.groep, entry.title):
            fail(f"{where}: the {entry.point} list has groep {group['groep']} and title {group['title']!r} above")
        if entry.word in group["words"]:
            fail(f"{where}: the word is already in the {entry.point} list")
        group["words"].append(entry.word)
    for point, group in lists.items():
        if len(group["words"]) < LEAST_WORDS:
            fail(f"the {point} list has {len(group['words'])} words; a list needs at least {LEAST_WORDS}")
    return lists


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--icons", type=Path, required=True,
                        help="node_modules folder that holds the @iconify-json icon sets")
    parser.add_argument("--table", type=Path, default=TABLE)
    args = parser.parse_args()

    make_exercises = pictures.load_tool("make-exercises.py")
    words = read_table(args.table)
    exercises = make_exercises.read_table(make_exercises.TABLE)
    sets = pictures.load_icon_sets(args.icons)
    lists = check(words, exercises, sets)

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
