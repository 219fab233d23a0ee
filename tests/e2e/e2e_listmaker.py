#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""A teacher makes a word list in the window "Woordenlijst maken" of the real
program, with the keyboard only: `vindrel --woordenlijst` opens it (the game
hands it to the grown-ups' program), she names the list, pastes her words one
per line and saves with Alt+O. The list must then be in her own word-list
folder, written as the game reads it: Windows-1252 with CR LF, its title on
top, an exercise per word that has a spelling point. With --screenshot, a
picture of the window before saving is kept.
"""

import argparse
import os
import sys

from desktop import Failure, Screen, program_environment, run_test, started
from e2e_series import make_application_folder

WINDOW_TITLE = "Woordenlijst maken"
LIST_NAME = "Week 12"
WORDS = ["kaas", "boom", "trein", "hond", "vis", "x1"]
# x1 holds no spelling point: it is shown without an exercise, and left out.
EXERCISE_WORDS = WORDS[:-1]


def saved_list(work):
    path = os.path.join(work, "home-data", "Vindrel", "woordenlijsten", LIST_NAME + ".txt")
    if not os.path.isfile(path):
        return None
    with open(path, "rb") as saved:
        return saved.read()


def check_list(contents):
    if contents.count(b"\n") != contents.count(b"\r\n") or not contents.endswith(b"\r\n"):
        raise Failure("the list's lines do not end in CR LF: %r" % contents)
    lines = contents.decode("cp1252").split("\r\n")[:-1]
    if lines[0] != "# titel: " + LIST_NAME:
        raise Failure("the list's first line: %r" % lines[0])
    exercises = [line.split("|") for line in lines if not line.startswith("#")]
    if [fields[1] for fields in exercises] != EXERCISE_WORDS:
        raise Failure("the list's words: %r" % [fields[1] for fields in exercises])
    for fields in exercises:
        if len(fields) != 8 or ".." not in fields[2] or fields[3 + int(fields[6]) - 1] not in fields[1]:
            raise Failure("not an exercise: %r" % "|".join(fields))


def make_list(args, work, display):
    folder = os.path.join(work, "app")
    os.mkdir(folder)
    make_application_folder(folder, args.app, args.data, args.fixtures, args.grownups)
    screen = Screen(display.name)
    env = program_environment(display.name, work)
    with started([os.path.join(folder, "vindrel"), "--woordenlijst"], folder, env) as program:
        window = screen.wait_for_window(WINDOW_TITLE)
        screen.run("xdotool", "windowfocus", "--sync", window[0])
        # The name has the focus; Tab leads on to the words.
        screen.run("xdotool", "type", "--delay", "20", LIST_NAME)
        screen.run("xdotool", "key", "Tab")
        for word in WORDS:
            screen.run("xdotool", "type", "--delay", "20", word)
            screen.run("xdotool", "key", "Return")
        if args.screenshot:
            screen.run("import", "-window", "root", args.screenshot)
        screen.run("xdotool", "key", "alt+o")
        contents = screen.wait_for("the list in the user's folder", lambda: saved_list(work))
        program.terminate()
        program.wait(timeout=10)
    check_list(contents)
    print("the list made in the window holds %d exercises" % len(EXERCISE_WORDS))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the built vindrel executable")
    parser.add_argument("--grownups", required=True, help="the built grown-ups' program, placed beside it")
    parser.add_argument("--data", required=True, help="the shipped data folder (Beeld, Geluid)")
    parser.add_argument("--fixtures", required=True, help="the folder with keuze1.gif to keuze3.gif")
    parser.add_argument("--screenshot", help="where to put a picture of the screen before saving")
    parser.add_argument("--screen", default="1024x768x24", help="the virtual screen, WIDTHxHEIGHTxDEPTH")
    args = parser.parse_args()
    return run_test(lambda work, display: make_list(args, work, display), screen=args.screen, window_manager=True)


if __name__ == "__main__":
    sys.exit(main())
