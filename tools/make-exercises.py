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
picture as icon set and icon name (two icons joined by "+" stand side by side), whether the word is played or spare, and
the distractor words tools/check-distractors.py finds that a person accepted.
The program itself never needs this tool.

The icons come from three npm packages; install them into a scratch folder
outside the repository first:

    mkdir -p /tmp/npm-content && cd /tmp/npm-content &&
    npm install @iconify-json/fluent-emoji-flat@1.2.6 @iconify-json/noto@1.2.9 \
                @iconify-json/twemoji@1.2.5

and pass its node_modules folder with --icons. Each picture is rendered with
rsvg-convert and turned into data/Beeld/<word>.gif by ImageMagick's convert.
Edge pixels are blended with the main window's grey, so the transparent GIF
shows without a jagged rim.

The program reads lines 1 to 75 of a file and, by its start rule, never lines
2 and 3, so each file holds exactly 75 words: two spare ones on lines 2 and 3
and the played ones on the other lines. The line order and the place of the
right letter group are shuffled with a fixed seed, so the same table always
gives the same files; each of the three places gets the right group a third
of the time.
"""

import argparse
import json
import random
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

GAP = ".."
LINES_READ = 75
PICTURE_SIZE = 300
PICTURE_JOIN = "+"
WINDOW_GREY = "#E0E0E0"
OUTPUT_FILES = {"easy": "vindrel.txt", "hard": "vindrel2.txt"}
ICON_SETS = {
    "fluent": "@iconify-json/fluent-emoji-flat/icons.json",
    "noto": "@iconify-json/noto/icons.json",
    "twemoji": "@iconify-json/twemoji/icons.json",
}
SPARE_LINES = (2, 3)
USES = ("play", "spare")

REPO = Path(__file__).resolve().parent.parent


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
    sys.exit(f"make-exercises: {message}")


def read_table(path):
    exercises = []
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if not raw.strip() or raw.startswith("#"):
            continue
        fields = raw.split("\t")
        if len(fields) != 10:
            fail(f"{path.name}:{number}: expected 10 tab-separated fields, found {len(fields)}")
        level, word, gapped, right, wrong1, wrong2, point, picture, use, accepted = fields
        accepted = () if accepted == "-" else tuple(w.strip() for w in accepted.split(","))
        exercises.append(Exercise(level, word, gapped, right, (wrong1, wrong2), point, picture, use, accepted,
                                  number))
    return exercises


def check(exercises):
    """Stops at the first line that would give a child a wrong or unanswerable exercise."""
    seen = {level: set() for level in OUTPUT_FILES}
    for ex in exercises:
        where = f"line {ex.line_number} ({ex.word})"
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


def load_icon_sets(icons_root):
    sets = {}
    for name, relative in ICON_SETS.items():
        path = icons_root / relative
        if not path.is_file():
            fail(f"{path} not found; install the icon package (see the top of this script)")
        sets[name] = json.loads(path.read_text(encoding="utf-8"))
    return sets


def icon_body(sets, source):
    """The icon's viewBox and drawing, as one nested <svg> to place."""
    set_name, _, icon_name = source.partition(":")
    if set_name not in sets:
        fail(f"unknown icon set in {source!r}")
    data = sets[set_name]
    icon = data["icons"].get(icon_name)
    if icon is None:
        fail(f"{source!r} is not in the icon set")
    left, top = icon.get("left", data.get("left", 0)), icon.get("top", data.get("top", 0))
    width, height = icon.get("width", data.get("width", 16)), icon.get("height", data.get("height", 16))
    return f'viewBox="{left} {top} {width} {height}">{icon["body"]}</svg>'


def icon_svg(sets, picture):
    """One icon fills the square; icons joined by "+" share it side by side,
    for a word no single icon names (a cold face beside a snowflake)."""
    sources = picture.split(PICTURE_JOIN)
    side = PICTURE_SIZE / len(sources)
    top = (PICTURE_SIZE - side) / 2
    parts = "".join(f'<svg x="{i * side}" y="{top}" width="{side}" height="{side}" {icon_body(sets, source)}'
                    for i, source in enumerate(sources))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {PICTURE_SIZE} {PICTURE_SIZE}" '
            f'width="{PICTURE_SIZE}" height="{PICTURE_SIZE}">{parts}</svg>')


def render_picture(svg, target, scratch):
    svg_path = scratch / "icon.svg"
    png_path = scratch / "icon.png"
    svg_path.write_text(svg, encoding="utf-8")
    subprocess.run(["rsvg-convert", "-w", str(PICTURE_SIZE), "-h", str(PICTURE_SIZE),
                    "-o", str(png_path), str(svg_path)], check=True)
    # Blend every visible pixel with the window grey and keep only a one-bit
    # mask, which is all GIF transparency can hold.
    subprocess.run(["convert", str(png_path),
                    "(", "+clone", "-alpha", "extract", "-threshold", "8%", ")",
                    "(", "-clone", "0", "-background", WINDOW_GREY, "-flatten", ")",
                    "-delete", "0", "+swap", "-alpha", "off",
                    "-compose", "CopyOpacity", "-composite", "-strip", str(target)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--icons", type=Path, required=True,
                        help="node_modules folder that holds the @iconify-json icon sets")
    parser.add_argument("--table", type=Path, default=REPO / "tools" / "exercises.tsv")
    parser.add_argument("--data", type=Path, default=REPO / "data")
    args = parser.parse_args()

    exercises = read_table(args.table)
    check(exercises)
    sets = load_icon_sets(args.icons)

    for level, file_name in OUTPUT_FILES.items():
        write_exercise_file(exercise_lines(exercises, level), args.data / "Data" / file_name)

    pictures = args.data / "Beeld"
    pictures.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        for ex in exercises:
            render_picture(icon_svg(sets, ex.picture), pictures / f"{ex.word}.gif", Path(scratch))
    print(f"wrote {', '.join(OUTPUT_FILES.values())} and {len(exercises)} pictures")


if __name__ == "__main__":
    main()
