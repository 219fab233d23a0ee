#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""Contact sheets of every exercise picture the program ships, for a reader who
names each picture without seeing its word.

    tools/contact-sheets.py --out /tmp/sheets

Writes, into a folder outside the repository:
  blind-01.png ...  numbered tiles without their words, for the reader;
  named-01.png ...  the same tiles with the word under each number;
  key.tsv           number, word, picture, and where the word is used.
The order is shuffled with a fixed seed, so that neighbouring pictures do not
hint at each other (all fruit, all of one spelling point). A picture stays
only when the reader's name for it is its word. Needs ImageMagick's montage;
the program itself never needs this tool.
"""

import argparse
import random
import subprocess
from pathlib import Path

import pictures

TILES_PER_SHEET = 48
COLUMNS = 8
TILE_SIDE = 200


def shipped_words():
    """Word -> (picture, where it is used), for both tables, each word once."""
    make_exercises = pictures.load_tool("make-exercises.py")
    make_lists = pictures.load_tool("make-lists.py")
    words = {}
    for ex in make_exercises.read_table(make_exercises.TABLE):
        words.setdefault(ex.word, [ex.picture, []])[1].append(f"{ex.level} file")
    for entry in make_lists.read_table(make_lists.TABLE):
        words.setdefault(entry.word, [entry.picture, []])[1].append(f"list {entry.point}")
    return words


def montage(tiles, target):
    arguments = []
    for label, path in tiles:
        arguments += ["-label", label, str(path)]
    subprocess.run(["montage", *arguments, "-tile", f"{COLUMNS}x", "-geometry",
                    f"{TILE_SIDE}x{TILE_SIDE}+10+6", "-background", pictures.WINDOW_GREY, "-font", "Liberation-Sans",
                    "-pointsize", "22", str(target)], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--out", type=Path, required=True, help="folder for the sheets and the key (outside the repository)")
    args = parser.parse_args()

    words = shipped_words()
    order = sorted(words)
    random.Random("vindrel-sheets").shuffle(order)
    args.out.mkdir(parents=True, exist_ok=True)
    numbered = list(enumerate(order, start=1))
    for sheet, first in enumerate(range(0, len(numbered), TILES_PER_SHEET), start=1):
        part = numbered[first:first + TILES_PER_SHEET]
        montage([(str(n), pictures.picture_file(word)) for n, word in part], args.out / f"blind-{sheet:02d}.png")
        montage([(f"{n} {word}", pictures.picture_file(word)) for n, word in part], args.out / f"named-{sheet:02d}.png")
    key = ["number\tword\tpicture\tused in"]
    key += [f"{n}\t{word}\t{words[word][0]}\t{', '.join(words[word][1])}" for n, word in numbered]
    (args.out / "key.tsv").write_text("\n".join(key) + "\n", encoding="utf-8")
    print(f"{len(numbered)} pictures on {-(-len(numbered) // TILES_PER_SHEET)} sheets in {args.out}")


if __name__ == "__main__":
    main()
