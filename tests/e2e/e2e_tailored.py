#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""Practice "op maat" chosen in the settings and played, as a child would.

One list comes with the program (its Woordenlijsten folder), one is the
grown-up's own; the program's plain squares, whose colour tells the right
letter group as in e2e_series, are their pictures. The test ticks "op maat"
in the settings panel with the mouse, plays a series of ten right, and checks
that the answer log names every answer "op maat", with a word of either list
and that word's own spelling point, and no word twice.
"""

import os
import sys

from desktop import Failure, centre
from e2e_series import SERIES_LENGTH, play_from_the_settings, run_with_lists

LIST_SIZE = 8
# Each list's spelling point, letter groups and words around the gap.
LISTS = {"Lange a": ("aa/a", ["aa", "ee", "oo"], "l", "st"), "Ei en ij": ("ei/ij", ["ei", "ij", "ie"], "r", "m")}


def word_list(title):
    """The list's lines: the right group of exercise n is n % 3 + 1."""
    point, groups, before, after = LISTS[title]
    lines = ["# titel: " + title]
    for number in range(1, LIST_SIZE + 1):
        right = number % 3 + 1
        word = "%s%s%s%d" % (before, groups[right - 1], after, number)
        lines.append("\\Beeld\\keuze%d.gif|%s|%s..%s%d|%s|%s|%s|%d|%s" % (right, word, before, after, number, groups[0], groups[1],
                                                                        groups[2], right, point))
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def lay_out_lists(folder, env):
    own = os.path.join(env["XDG_DATA_HOME"], "Vindrel", "woordenlijsten")
    shipped = os.path.join(folder, "Woordenlijsten")
    for path, title in ((shipped, "Lange a"), (own, "Ei en ij")):
        os.makedirs(path)
        with open(os.path.join(path, title + ".txt"), "wb") as out:
            out.write(word_list(title))


def play(args, work, display):
    rows = play_from_the_settings(args, work, display, lay_out_lists,
                                  lambda screen, player: screen.click(*centre(player.main, "chkOpMaat")))
    points = {before: point for point, _, before, _ in LISTS.values()}
    for row in rows:
        if row[2] != "op maat" or points.get(row[3][:1]) != row[4] or row[6] != "goed":
            raise Failure("an answer not \"op maat\" from the lists, or not right: %r" % row)
    words = [row[3] for row in rows]
    if len(set(words)) != len(words):
        raise Failure("a word came twice in the series: %r" % words)
    print("a series of %d played \"op maat\" from both lists: %r" % (SERIES_LENGTH, words))


if __name__ == "__main__":
    sys.exit(run_with_lists(play))
