#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""Plays one whole series on the real program, the way a child would.

The program runs on its own X display (Xvfb) from a made-up application
folder: 75 exercises whose pictures are plain red, green or blue squares, the
colour telling which of the three letter groups is right. The test types a
name into the prompt, answers all ten exercises of an easy series right with
the mouse, asks for the best results, closes them, leaves through AFSLUITEN,
and checks the score file byte for byte and that the program ends cleanly
about 3.5 seconds after AFSLUITEN, through the goodbye screen.
"""

import argparse
import csv
import os
import shutil
import sys
import time

import desktop
from desktop import (MAIN_CHOICES, MAIN_JUIST, MAIN_PICTURE, MAIN_SLUITEN_ICON, MAIN_STARTEN, MAIN_VOLGENDE, SCORES_SLUITEN,
                     Failure, Screen, at_zoom, centre, find_main_window, near, program_environment, run_test, started)

SERIES_END_TITLE = "EINDE VAN DE OEFENING."
SCORES_TITLE = "   DE BESTE RESULTATEN BIJ  VINDREL"
GOODBYE_TITLE = "  VINDREL"
PLAYER_NAME = "Zo\u00eb"
EDIAERESIS_KEYSYM = 0xEB

# The colour of an exercise picture tells its right letter group.
CHOICE_COLOURS = {1: (255, 0, 0), 2: (0, 255, 0), 3: (0, 0, 255)}

SERIES_LENGTH = 10
EASY_BONUS = 3
GOODBYE_DELAY = 3.5


def right_choice_of_line(number):
    """The right letter group of exercise line 1 to 75, mixed so that all three occur in any series."""
    return (number * 2) % 3 + 1


def exercise_file():
    groups = ["aa", "ee", "oo"]
    lines = []
    for number in range(1, 76):
        right = right_choice_of_line(number)
        lines.append("\\Beeld\\keuze%d.gif|w%sord%d|w..ord%d|%s|%s|%s|%d"
                     % (right, groups[right - 1], number, number, groups[0], groups[1], groups[2], right))
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def score_file(rows):
    return "".join("%s\r\n %d \r\n %d \r\n %d \r\n" % row for row in rows).encode("cp1252")


FRESH_TABLE = [("nog niemand", 0, 0, 0)] * 5


def expected_table():
    """A fresh table after a series of ten right answers and "Ja" at its end.

    After every answer the table takes the score so far (1 to 10 points); the
    five highest stay. Ja stores the result once more, with the bonus."""
    rows = [(PLAYER_NAME, score, 0, score) for score in range(SERIES_LENGTH, SERIES_LENGTH - 5, -1)]
    return [(PLAYER_NAME, SERIES_LENGTH, 0, SERIES_LENGTH + EASY_BONUS)] + rows[:4]


def make_application_folder(folder, executable, shipped_data, fixtures, grownups=None):
    shutil.copy2(executable, os.path.join(folder, "vindrel"))
    # The sound plugin, which the build puts beside the executable.
    shutil.copytree(os.path.join(os.path.dirname(executable), "plugins"), os.path.join(folder, "plugins"))
    if grownups:
        shutil.copy2(grownups, os.path.join(folder, os.path.basename(grownups)))
    for sub in ("Data", "Beeld", "Geluid"):
        os.mkdir(os.path.join(folder, sub))
    for name in ("vindrel.txt", "vindrel2.txt"):
        with open(os.path.join(folder, "Data", name), "wb") as out:
            out.write(exercise_file())
    with open(os.path.join(folder, "Data", "Help.txt"), "wb") as out:
        out.write("Klik op de juiste letters.\r\nDan op Juist ?\r\n".encode("cp1252"))
    with open(os.path.join(folder, "Data", "vindrel.sco"), "wb") as out:
        out.write(score_file(FRESH_TABLE))
    for choice in CHOICE_COLOURS:
        shutil.copy2(os.path.join(fixtures, "keuze%d.gif" % choice), os.path.join(folder, "Beeld"))
    for picture in ("vindrel.gif", "scores.gif"):
        shutil.copy2(os.path.join(shipped_data, "Beeld", picture), os.path.join(folder, "Beeld"))
    shutil.copytree(os.path.join(shipped_data, "Geluid"), os.path.join(folder, "Geluid"), dirs_exist_ok=True)


class Player:
    def __init__(self, screen):
        self.screen = screen
        self.found = None

    @property
    def main(self):
        return self.screen.current(self.found)

    def shown(self, control):
        return self.screen.button_shown(self.main, control)

    def right_choice_on_screen(self):
        colour = self.screen.colour_at(centre(self.main, MAIN_PICTURE))
        for choice, choice_colour in CHOICE_COLOURS.items():
            if near(colour, choice_colour):
                return choice
        return None

    def main_window_visible(self):
        return self.found[0] in [w[0] for w in self.screen.windows().values()]

    def give_name(self):
        self.found = find_main_window(self.screen)
        self.screen.run("xdotool", "type", "--delay", "30", PLAYER_NAME)
        self.screen.run("xdotool", "key", "Return")

    def play_series(self):
        self.screen.wait_for("Starten", lambda: self.shown(MAIN_STARTEN))
        self.screen.click(*centre(self.main, MAIN_STARTEN))
        for exercise in range(1, SERIES_LENGTH + 1):
            self.screen.wait_for("exercise %d" % exercise, lambda: self.shown(MAIN_JUIST))
            right = self.screen.wait_for("the picture of exercise %d" % exercise, self.right_choice_on_screen)
            self.screen.click(*centre(self.main, MAIN_CHOICES[right - 1]))
            self.screen.click(*centre(self.main, MAIN_JUIST))
            if exercise < SERIES_LENGTH:
                self.screen.wait_for("Volgende after exercise %d" % exercise, lambda: self.shown(MAIN_VOLGENDE))
                self.screen.click(*centre(self.main, MAIN_VOLGENDE))

    def ask_for_scores(self):
        self.screen.wait_for_window(SERIES_END_TITLE)
        # "Ja" is the message box's default button.
        self.screen.run("xdotool", "key", "Return")
        scores = self.screen.wait_for_window(SCORES_TITLE)
        if self.main_window_visible():
            raise Failure("the main window stays visible beside the best results")
        return scores

    def close_scores(self, scores):
        self.screen.click(*centre(scores, SCORES_SLUITEN))
        self.screen.wait_until_gone(SCORES_TITLE)
        self.screen.wait_for("the main window to return", self.main_window_visible)

    def leave(self):
        self.screen.wait_for("Starten after the series", lambda: self.shown(MAIN_STARTEN))
        clicked = time.monotonic()
        self.screen.click(*centre(self.main, MAIN_SLUITEN_ICON))
        self.screen.wait_for_window(GOODBYE_TITLE)
        return clicked


def play(args, work, display):
    display.add_key(EDIAERESIS_KEYSYM)
    folder = os.path.join(work, "app")
    os.mkdir(folder)
    make_application_folder(folder, args.app, args.data, args.fixtures, args.grownups)
    command = [os.path.join(folder, "vindrel")]
    if args.zoom:
        command = at_zoom(command, args.zoom)
    with started(command, folder, program_environment(display.name, work)) as program:
        screen = Screen(display.name)
        player = Player(screen)
        player.give_name()
        player.play_series()
        scores = player.ask_for_scores()

        with open(os.path.join(folder, "Data", "vindrel.sco"), "rb") as stored:
            written = stored.read()
        wanted = score_file(expected_table())
        if written != wanted:
            raise Failure("score file after the series:\n%r\nexpected:\n%r" % (written, wanted))

        player.close_scores(scores)
        left = player.leave()
        status = screen.wait_until_exited(program, GOODBYE_DELAY + 10)
        waited = time.monotonic() - left
    if status != 0:
        raise Failure("the program ended with status %d" % status)
    # The goodbye screen is made right after the click on AFSLUITEN and the
    # end comes GOODBYE_DELAY after it was made. (A window manager may show
    # the screen a good while after it was made, so the click is the mark.)
    # What comes on top (the click reaching the program, the leak check at the
    # exit in the sanitizer build) takes a few seconds on a busy machine; the
    # delay itself is timed exactly by the goodbye screen's own test.
    if not GOODBYE_DELAY <= waited <= GOODBYE_DELAY + 6:
        raise Failure("the program ended %.2f s after AFSLUITEN was clicked" % waited)
    print("series played, scores stored, program ended %.2f s after AFSLUITEN" % waited)


def play_from_the_settings(args, work, display, lay_out_lists, choose_in_settings):
    """Plays a series of ten right on the real program after a choice in the
    settings panel: lay_out_lists(folder, env) puts the word lists in place
    first, choose_in_settings(screen, player) makes the choice with the panel
    open. Gives the answer log's rows."""
    display.add_key(EDIAERESIS_KEYSYM)
    folder = os.path.join(work, "app")
    os.mkdir(folder)
    make_application_folder(folder, args.app, args.data, args.fixtures)
    env = program_environment(display.name, work)
    lay_out_lists(folder, env)
    with started(at_zoom([os.path.join(folder, "vindrel")], 1), folder, env):
        screen = Screen(display.name)
        player = Player(screen)
        player.give_name()
        screen.wait_for("Starten", lambda: player.shown(MAIN_STARTEN))
        screen.click(*centre(player.main, "imgInstellen"))
        choose_in_settings(screen, player)
        screen.click(*centre(player.main, "cmdInstellen"))
        player.play_series()
        player.ask_for_scores()

    with open(os.path.join(env["XDG_DATA_HOME"], "Vindrel", "antwoorden.csv"), encoding="utf-8", newline="") as log:
        rows = list(csv.reader(log))[1:]
    if len(rows) != SERIES_LENGTH:
        raise Failure("the answer log holds %d answers, not %d: %r" % (len(rows), SERIES_LENGTH, rows))
    return rows


def run_with_lists(play_with):
    """Runs play_with(args, work, display) with the arguments of the tests that play word lists."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the built vindrel executable")
    parser.add_argument("--data", required=True, help="the shipped data folder (Beeld, Geluid)")
    parser.add_argument("--fixtures", required=True, help="the folder with keuze1.gif to keuze3.gif")
    args = parser.parse_args()
    return run_test(lambda work, display: play_with(args, work, display))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the built vindrel executable")
    parser.add_argument("--grownups", help="the built grown-ups' program, placed beside it")
    parser.add_argument("--data", required=True, help="the shipped data folder (Beeld, Geluid)")
    parser.add_argument("--fixtures", required=True, help="the folder with keuze1.gif to keuze3.gif")
    parser.add_argument("--zoom", help="the zoom to start the program with; without it the zoom follows the window")
    parser.add_argument("--screen", default=desktop.SCREEN, help="the virtual screen, as WIDTHxHEIGHTxDEPTH")
    parser.add_argument("--window-manager", action="store_true", help="run under openbox, which maximises the screens")
    args = parser.parse_args()
    return run_test(lambda work, display: play(args, work, display), args.screen, args.window_manager)


if __name__ == "__main__":
    sys.exit(main())
