#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""Makes the software centre's screenshots (dist/screenshots/) of the real
program on a virtual X display (Xvfb):

  oefening.png  an exercise, with a letter group chosen;
  juist.png     the same exercise answered right.

The program runs from a copy of the application folder in which every
exercise line is the one shipped exercise named by --word, so the tool knows
which letter group is right. Usage:

  tools/screenshots.py [--app build/app] [--word tijger] [--out dist/screenshots]

It clicks the controls where the build's mainwindow-geometry.json puts them:
build/ with the tests, or the file VINDREL_GEOMETRY names.
"""

import argparse
import os
import shutil
import sys

from desktop import (DESIGN_AREA, LARGE_SCREEN, MAIN_CHOICES, MAIN_JUIST, MAIN_STARTEN, MAIN_VOLGENDE, Failure, Screen,
                     at_zoom, centre, find_main_window, placement, program_environment, run_test, started)

PLAYER_NAME = "Noor"
EXERCISE_LINES = 75
RIGHT_CHOICE_FIELD = 6


def exercise_line(exercise_file, word):
    with open(exercise_file, "rb") as exercises:
        for line in exercises.read().split(b"\r\n"):
            fields = line.decode("cp1252").split("|")
            if len(fields) > RIGHT_CHOICE_FIELD and fields[1] == word:
                return line, int(fields[RIGHT_CHOICE_FIELD])
    raise Failure("no exercise for %r in %s" % (word, exercise_file))


def shoot(screen, window, path):
    """Shoots the window's design area, at the original size."""
    _, x, y = placement(window)
    width, height = DESIGN_AREA
    screen.run("import", "-silent", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, x, y), "+repage",
               "-strip", path)
    print("wrote", path)


def make_screenshots(app, word, out, work, display):
    folder = os.path.join(work, "app")
    shutil.copytree(app, folder)
    line, right = exercise_line(os.path.join(folder, "Data", "vindrel.txt"), word)
    with open(os.path.join(folder, "Data", "vindrel.txt"), "wb") as exercises:
        exercises.write(b"".join([line + b"\r\n"] * EXERCISE_LINES))
    os.makedirs(out, exist_ok=True)
    with started(at_zoom([os.path.join(folder, "vindrel")], 1), folder, program_environment(display.name, work)):
        screen = Screen(display.name)
        main_window = find_main_window(screen)
        screen.run("xdotool", "type", "--delay", "30", PLAYER_NAME)
        screen.run("xdotool", "key", "Return")
        screen.wait_for("Starten", lambda: screen.button_shown(main_window, MAIN_STARTEN))
        screen.click(*centre(main_window, MAIN_STARTEN))
        screen.wait_for("the exercise", lambda: screen.button_shown(main_window, MAIN_JUIST))
        screen.click(*centre(main_window, MAIN_CHOICES[right - 1]))
        # The pointer would stand in the picture; the chosen group shows by itself.
        screen.run("xdotool", "mousemove", "0", "0")
        shoot(screen, main_window, os.path.join(out, "oefening.png"))
        screen.click(*centre(main_window, MAIN_JUIST))
        screen.wait_for("Volgende", lambda: screen.button_shown(main_window, MAIN_VOLGENDE))
        screen.run("xdotool", "mousemove", "0", "0")
        shoot(screen, main_window, os.path.join(out, "juist.png"))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", default=os.path.join(root, "build", "app"), help="the application folder")
    parser.add_argument("--word", default="tijger", help="the shipped easy exercise to show")
    parser.add_argument("--out", default=os.path.join(root, "dist", "screenshots"))
    args = parser.parse_args()
    return run_test(lambda work, display: make_screenshots(args.app, args.word, args.out, work, display), LARGE_SCREEN)


if __name__ == "__main__":
    sys.exit(main())
