#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""A grown-up's own word list chosen in the settings and played, as a child would.

The list of twelve exercises lies in the user's word-list folder, some of
its pictures beside it and some the program's own (plain squares whose
colour tells the right letter group, as in e2e_series). The test chooses the
list in the settings panel with the mouse and the keyboard, plays a series
of ten right, and checks that every answer in the answer log carries the
list's name and one of its words.
"""

import os
import shutil
import sys

from desktop import Failure, centre
from e2e_series import CHOICE_COLOURS, SERIES_LENGTH, play_from_the_settings, run_with_lists

LIST_TITLE = "Week 12"
GROUPS = ["aa", "ee", "oo"]
LIST_SIZE = 12


def word_list(beside):
    """The list's lines: the right group of exercise n is n % 3 + 1; even
    exercises show a picture beside the list, odd ones the program's."""
    lines = ["# titel: " + LIST_TITLE, "# groep: 4"]
    for number in range(1, LIST_SIZE + 1):
        right = number % 3 + 1
        picture = ("eigen%d.gif" % right) if number % 2 == 0 else ("\\Beeld\\keuze%d.gif" % right)
        lines.append("%s|l%sst%d|l..st%d|%s|%s|%s|%d|%s" % (picture, GROUPS[right - 1], number, number, GROUPS[0], GROUPS[1],
                                                             GROUPS[2], right, "aa/a"))
    for right in CHOICE_COLOURS:
        shutil.copy2(os.path.join(beside["fixtures"], "keuze%d.gif" % right), os.path.join(beside["folder"], "eigen%d.gif" % right))
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def lay_out_list(fixtures, env):
    lists = os.path.join(env["XDG_DATA_HOME"], "Vindrel", "woordenlijsten")
    os.makedirs(lists)
    with open(os.path.join(lists, "week12.txt"), "wb") as out:
        out.write(word_list({"fixtures": fixtures, "folder": lists}))


def choose_the_list(screen, player):
    screen.click_for_popup(*centre(player.main, "cboLijst"))
    # The popup opens on "(geen lijst)"; the list is the one below it.
    screen.run("xdotool", "key", "Down", "key", "Return")


def play(args, work, display):
    rows = play_from_the_settings(args, work, display, lambda folder, env: lay_out_list(args.fixtures, env), choose_the_list)
    for row in rows:
        if row[2] != LIST_TITLE or not row[3].startswith("l") or row[6] != "goed":
            raise Failure("an answer not from the list, or not right: %r" % row)
    print("a series of %d played from the list %r; the answer log names it" % (SERIES_LENGTH, LIST_TITLE))


if __name__ == "__main__":
    sys.exit(run_with_lists(play))
