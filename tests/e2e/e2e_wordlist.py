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

import argparse
import csv
import os
import shutil
import sys

import desktop
from desktop import Failure, Screen, centre, program_environment, run_test, started
from e2e_series import CHOICE_COLOURS, EDIAERESIS_KEYSYM, SERIES_LENGTH, Player, make_application_folder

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


def play(args, work, display):
    display.add_key(EDIAERESIS_KEYSYM)
    folder = os.path.join(work, "app")
    os.mkdir(folder)
    make_application_folder(folder, args.app, args.data, args.fixtures)
    env = program_environment(display.name, work)
    lists = os.path.join(env["XDG_DATA_HOME"], "Vindrel", "woordenlijsten")
    os.makedirs(lists)
    with open(os.path.join(lists, "week12.txt"), "wb") as out:
        out.write(word_list({"fixtures": args.fixtures, "folder": lists}))

    with started(desktop.at_zoom([os.path.join(folder, "vindrel")], 1), folder, env):
        screen = Screen(display.name)
        player = Player(screen)
        player.give_name()
        screen.wait_for("Starten", lambda: player.shown(desktop.MAIN_STARTEN))
        screen.click(*centre(player.main, "imgInstellen"))
        screen.click(*centre(player.main, "cboLijst"))
        # The popup opens on "(geen lijst)"; the list is the one below it. The
        # popup has no title to wait for: xdotool gives it a moment.
        screen.run("xdotool", "sleep", "0.5", "key", "Down", "sleep", "0.2", "key", "Return")
        screen.click(*centre(player.main, "cmdInstellen"))
        player.play_series()
        player.ask_for_scores()

    with open(os.path.join(env["XDG_DATA_HOME"], "Vindrel", "antwoorden.csv"), encoding="utf-8", newline="") as log:
        rows = list(csv.reader(log))[1:]
    if len(rows) != SERIES_LENGTH:
        raise Failure("the answer log holds %d answers, not %d: %r" % (len(rows), SERIES_LENGTH, rows))
    for row in rows:
        if row[2] != LIST_TITLE or not row[3].startswith("l") or row[6] != "goed":
            raise Failure("an answer not from the list, or not right: %r" % row)
    print("a series of %d played from the list %r; the answer log names it" % (SERIES_LENGTH, LIST_TITLE))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the built vindrel executable")
    parser.add_argument("--data", required=True, help="the shipped data folder (Beeld, Geluid)")
    parser.add_argument("--fixtures", required=True, help="the folder with keuze1.gif to keuze3.gif")
    args = parser.parse_args()
    return run_test(lambda work, display: play(args, work, display))


if __name__ == "__main__":
    sys.exit(main())
