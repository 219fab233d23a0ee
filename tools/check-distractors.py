#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""Lists the wrong letter groups that make a word a child could defend.

    tools/check-distractors.py

For every exercise of tools/exercises.tsv, each wrong group is put into the
gap. The word it gives is listed when it stands in Debian's Dutch word list
(package wdutch, /usr/share/dict/dutch), in its British English list (package
wbritish, /usr/share/dict/british-english) or among the words of the icon's
English name ("closed-book" for boek). A person looks at each listed word once:
one that names the picture, or is another spelling of the word, is replaced in
the table; one that cannot name the picture is written into the table's
accepted column. Comparing ignores letter case.

The exit status is 1 while a listed word is not accepted, or an accepted word
is no longer made by the exercise.
"""

import argparse
import sys
from pathlib import Path

import pictures

WORD_LISTS = {
    "nl": Path("/usr/share/dict/dutch"),
    "en": Path("/usr/share/dict/british-english"),
}

make_exercises = pictures.load_tool("make-exercises.py")


def read_word_list(path):
    if not path.is_file():
        sys.exit(f"check-distractors: {path} not found; install wdutch and wbritish (tools/packages.txt)")
    return {line.strip().lower() for line in path.read_text(encoding="utf-8", errors="replace").splitlines()}


def findings(exercise, word_lists):
    """(word, where found) for each wrong group that makes a known word."""
    icon_words = {word for source in pictures.picture_sources(exercise.picture)
                  for word in source.partition(":")[2].lower().split("-")}
    for group in exercise.wrong:
        made = exercise.filled(group).lower()
        found = [name for name, words in word_lists.items() if made in words]
        if made in icon_words:
            found.append("icon")
        if found:
            yield made, found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--table", type=Path, default=make_exercises.TABLE)
    args = parser.parse_args()

    word_lists = {name: read_word_list(path) for name, path in WORD_LISTS.items()}
    open_findings = 0
    for exercise in make_exercises.read_table(args.table):
        found = dict(findings(exercise, word_lists))
        for made, where in found.items():
            state = "accepted" if made in exercise.accepted else "TO LOOK AT"
            open_findings += made not in exercise.accepted
            print(f"{exercise.level}\t{exercise.word}\t{made}\t{'+'.join(where)}\t{state}")
        for stale in set(exercise.accepted) - set(found):
            open_findings += 1
            print(f"{exercise.level}\t{exercise.word}\t{stale}\t-\tACCEPTED BUT NOT MADE")
    return 1 if open_findings else 0


if __name__ == "__main__":
    sys.exit(main())
