#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""Makes the two exercise files and their pictures from one table.

    tools/make-exercises.py --icons /tmp/npm-content/node_modules

The table tools/exercises.tsv holds one word a line (tab separated):

    easy  maan  m..n  aa  a  e  aa/a  fluent:crescent-moon  play  man, men

file ("easy" goes to data/Data/vindrel.txt, "hard" to data/Data/vindrel2.txt),
the word, the word with its gap "..", the right letter group, two wrong letter
groups, the spelling point (written as the eighth field of the line), the
picture (see tools/pictures.py: icon set and icon name, two icons joined by
"+" stand side by side), whether the word is played or spare, and the
distractor words tools/check-distractors.py finds that a person accepted.
The program itself never needs this tool.

--icons is the node_modules folder that holds the icon sets (see
tools/pictures.py); each picture becomes data/Beeld/<word>.gif.

The program reads lines 1 to 75 of a file and, by its start rule, never lines
2 and 3, so each file holds exactly 75 words: two spare ones on lines 2 and 3
and the played ones on the other lines. The line order and the place of the
right letter group are shuffled with a fixed seed, so the same table always
gives the same files; each of the three places gets the right group a third
of the time.
"""

import argparse
import random
import tempfile
from dataclasses import dataclass
from pathlib import Path

import pictures

GAP = ".."
LINES_READ = 75
OUTPUT_FILES = {"easy": "vindrel.txt", "hard": "vindrel2.txt"}
SPARE_LINES = (2, 3)
USES = ("play", "spare")
TABLE = Path(__file__).resolve().parent / "exercises.tsv"


@dataclass
class Exercise:
    level: str
    word: str
    gapped: str
    right: str
    wrong: tuple
    point: str
    picture: str
    use: str
    accepted: tuple
    line_number: int

    def filled(self, group):
        return self.gapped.replace(GAP, group, 1)


def fail(message):
    pictures.fail("make-exercises", message)


def read_table(path):
    exercises = []
    for number, fields in pictures.table_rows(path, 10, "make-exercises"):
        level, word, gapped, right, wrong1, wrong2, point, picture, use, accepted = fields
        accepted = () if accepted == "-" else tuple(w.strip() for w in accepted.split(","))
        exercises.append(Exercise(level, word, gapped, right, (wrong1, wrong2), point, picture, use, accepted,
                                  number))
    return exercises


def check(exercises, sets):
    """Stops at the first line that would give a child a wrong or unanswerable exercise."""
    seen = {level: set() for level in OUTPUT_FILES}
    for ex in exercises:
        where = f"line {ex.line_number} ({ex.word})"
        unknown = pictures.unknown_sources(sets, ex.picture)
        if unknown:
            fail(f"{where}: no icon {', '.join(unknown)}")
        if ex.level not in OUTPUT_FILES:
            fail(f"{where}: file must be one of {', '.join(OUTPUT_FILES)}")
        if ex.gapped.count(GAP) != 1:
            fail(f"{where}: the gapped word needs exactly one {GAP!r}")
        if ex.filled(ex.right) != ex.word:
            fail(f"{where}: {ex.right!r} in the gap does not give {ex.word!r}")
        for group in ex.wrong:
            if ex.filled(group) == ex.word:
                fail(f"{where}: wrong group {group!r} also gives the word")
        if len({ex.right, *ex.wrong}) != 3:
            fail(f"{where}: the three letter groups must differ")
        if ex.use not in USES:
            fail(f"{where}: use must be one of {', '.join(USES)}")
        fields = (ex.word, ex.gapped, ex.right, *ex.wrong, ex.point)
        if any("|" in f or not f for f in fields):
            fail(f"{where}: empty field or a field with '|'")
        try:
            "".join(fields).encode("cp1252")
        except UnicodeEncodeError:
            fail(f"{where}: a character outside Windows-1252")
        if not ex.word.isascii() or ex.word != ex.word.lower():
            fail(f"{where}: the word names its picture file, so it must be lower-case ASCII")
        if ex.word in seen[ex.level]:
            fail(f"{where}: the word is already in the {ex.level} file")
        seen[ex.level].add(ex.word)
    for level, words in seen.items():
        if len(words) != LINES_READ:
            fail(f"the {level} file has {len(words)} words; the program reads {LINES_READ} lines")
        spares = [ex for ex in exercises if ex.level == level and ex.use == "spare"]
        if len(spares) != len(SPARE_LINES):
            fail(f"the {level} file needs {len(SPARE_LINES)} spare words, one for each line never shown")
    shared = seen["easy"] & seen["hard"]
    if shared:
        fail(f"in both files: {', '.join(sorted(shared))}")


def exercise_lines(exercises, level):
    """The file's lines: spare words on the lines never shown, the others in
    shuffled order, the right group in a shuffled place."""
    rng = random.Random(f"vindrel-{level}")
    chosen = [ex for ex in exercises if ex.level == level and ex.use == "play"]
    rng.shuffle(chosen)
    for line, spare in zip(SPARE_LINES, (ex for ex in exercises if ex.level == level and ex.use == "spare")):
        chosen.insert(line - 1, spare)
    places = [1, 2, 3] * (len(chosen) // 3 + 1)
    places = places[: len(chosen)]
    rng.shuffle(places)
    lines = []
    for ex, place in zip(chosen, places):
        groups = list(ex.wrong)
        rng.shuffle(groups)
        groups.insert(place - 1, ex.right)
        picture = f"\\Beeld\\{ex.word}.gif"
        lines.append("|".join([picture, ex.word, ex.gapped, *groups, str(place), ex.point]))
    return lines


def write_exercise_file(lines, path):
    path.write_bytes("".join(line + "\r\n" for line in lines).encode("cp1252"))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--icons", type=Path, required=True,
                        help="node_modules folder that holds the @iconify-json icon sets")
    parser.add_argument("--table", type=Path, default=TABLE)
    parser.add_argument("--data", type=Path, default=pictures.REPO / "data")
    args = parser.parse_args()

    exercises = read_table(args.table)
    sets = pictures.load_icon_sets(args.icons)
    check(exercises, sets)

    for level, file_name in OUTPUT_FILES.items():
        write_exercise_file(exercise_lines(exercises, level), args.data / "Data" / file_name)

    beeld = args.data / "Beeld"
    beeld.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for ex in exercises:
            pictures.render_picture(pictures.icon_svg(sets, ex.picture), pictures.picture_file(ex.word, beeld), Path(scratch))
    print(f"wrote {', '.join(OUTPUT_FILES.values())} and {len(exercises)} pictures")


if __name__ == "__main__":
    main()
