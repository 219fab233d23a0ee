#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""Two children play on the real program; the Voortgang window then shows them.

Daan and Anna each play a series of ten with the mouse, each getting
different spelling points wrong. Every exercise picture is a plain square
whose colour tells both the right letter group (red, green or blue) and the
spelling point (its brightness), so that the test knows what it answers. The
test checks the answer log line by line, then opens `vindrel --voortgang`,
chooses each child in turn and, with --screenshot, takes a picture of the
window for each.
"""

import argparse
import csv
import os
import subprocess
import sys
import time

from desktop import (MAIN_CHOICES, MAIN_JUIST, MAIN_PICTURE, MAIN_SLUITEN_ICON, MAIN_STARTEN, MAIN_VOLGENDE, Failure, Screen,
                     at_zoom, centre, find_main_window, near, program_environment, run_test, started)
from e2e_series import CHOICE_COLOURS, SERIES_END_TITLE, SERIES_LENGTH, make_application_folder, right_choice_of_line

PROGRESS_TITLE = "Vindrel \u2013 Voortgang"
SERIES_PER_CHILD = 1

# Per spelling point: the three letter groups on offer and words with the group that is right in them.
POINTS = [
    ("aa/a", ["aa", "a", "ae"], [("kaas", "aa"), ("maan", "aa"), ("tak", "a"), ("bal", "a"), ("raam", "aa")]),
    ("ei/ij", ["ei", "ij", "ie"], [("trein", "ei"), ("mei", "ei"), ("wijn", "ij"), ("bijl", "ij"), ("ijs", "ij")]),
    ("d/t einde", ["d", "t", "dt"], [("hond", "d"), ("hand", "d"), ("kat", "t"), ("bed", "d"), ("pet", "t")]),
    ("au/ou", ["au", "ou", "ua"], [("saus", "au"), ("goud", "ou"), ("koud", "ou"), ("pauw", "au"), ("hout", "ou")]),
    ("ui/eu", ["ui", "eu", "uu"], [("huis", "ui"), ("neus", "eu"), ("muis", "ui"), ("deur", "eu"), ("duif", "ui")]),
]
# The log names a point by its known label, however the exercise file writes it.
LOGGED_AS = {"au/ou": "ou/au"}
# The brightness of a picture tells its spelling point.
BRIGHTNESS = [255, 205, 155, 105, 55]

# Which spelling points each child gets wrong: always, or every other time.
CHILDREN = [
    ("Daan", {"ei/ij": "always", "au/ou": "half"}),
    ("Anna", {"d/t einde": "always", "aa/a": "half"}),
]


def point_of_line(number):
    return number % len(POINTS)


def picture_name(right, point):
    return "k%d_%d.gif" % (right, point)


def picture_colour(right, point):
    return tuple(BRIGHTNESS[point] if channel > 0 else 0 for channel in CHOICE_COLOURS[right])


def exercise_line(number):
    point = point_of_line(number)
    label, groups, words = POINTS[point]
    word, group = words[(number // len(POINTS)) % len(words)]
    right = right_choice_of_line(number)
    others = [g for g in groups if g != group]
    offered = others[:right - 1] + [group] + others[right - 1:]
    gapped = word.replace(group, "..", 1)
    return "\\Beeld\\%s|%s|%s|%s|%s|%s|%d|%s" % (picture_name(right, point), word, gapped, *offered, right, label)


def write_exercises(folder):
    lines = [exercise_line(number) for number in range(1, 76)]
    data = ("\r\n".join(lines) + "\r\n").encode("cp1252")
    for name in ("vindrel.txt", "vindrel2.txt"):
        with open(os.path.join(folder, "Data", name), "wb") as out:
            out.write(data)
    # All pictures in one run of ImageMagick: a run each costs seconds on a busy machine.
    pictures = [("xc:rgb(%d,%d,%d)" % picture_colour(right, point), os.path.join(folder, "Beeld", picture_name(right, point)))
                for right in CHOICE_COLOURS for point in range(len(POINTS))]
    command = ["convert", "-size", "64x64"]
    for colour, path in pictures[:-1]:
        command += [colour, "-write", path, "+delete"]
    subprocess.run(command + list(pictures[-1]), check=True)


class Child:
    def __init__(self, screen, name, weak):
        self.screen = screen
        self.name = name
        self.weak = weak
        self.tries = {}
        self.main = None
        self.expected = []  # (spelling point, right) per answer

    def shown(self, control):
        return self.screen.button_shown(self.main, control)

    def exercise_on_screen(self):
        colour = self.screen.colour_at(centre(self.main, MAIN_PICTURE))
        for right in CHOICE_COLOURS:
            for point in range(len(POINTS)):
                if near(colour, picture_colour(right, point)):
                    return right, point
        return None

    def answers_right(self, label):
        self.tries[label] = self.tries.get(label, 0) + 1
        how = self.weak.get(label)
        return how is None or (how == "half" and self.tries[label] % 2 == 0)

    def play(self, folder, work):
        # At the original size the main window fits the small screen.
        command = at_zoom([os.path.join(folder, "vindrel")], 1)
        with started(command, folder, program_environment(self.screen.env["DISPLAY"], work)) as program:
            self.main = find_main_window(self.screen)
            self.screen.run("xdotool", "type", "--delay", "30", self.name)
            self.screen.run("xdotool", "key", "Return")
            for _ in range(SERIES_PER_CHILD):
                self.play_series()
            self.screen.wait_for("Starten after the series", lambda: self.shown(MAIN_STARTEN))
            self.screen.click(*centre(self.main, MAIN_SLUITEN_ICON))
            self.screen.wait_until_exited(program, 15)

    def play_series(self):
        self.screen.wait_for("Starten", lambda: self.shown(MAIN_STARTEN))
        self.screen.click(*centre(self.main, MAIN_STARTEN))
        for exercise in range(1, SERIES_LENGTH + 1):
            self.screen.wait_for("exercise %d" % exercise, lambda: self.shown(MAIN_JUIST))
            right, point = self.screen.wait_for("the picture of exercise %d" % exercise, self.exercise_on_screen)
            label = POINTS[point][0]
            good = self.answers_right(label)
            self.expected.append((LOGGED_AS.get(label, label), good))
            choice = right if good else right % 3 + 1
            self.screen.click(*centre(self.main, MAIN_CHOICES[choice - 1]))
            self.screen.click(*centre(self.main, MAIN_JUIST))
            if exercise < SERIES_LENGTH:
                self.screen.wait_for("Volgende after exercise %d" % exercise, lambda: self.shown(MAIN_VOLGENDE))
                self.screen.click(*centre(self.main, MAIN_VOLGENDE))
        self.screen.wait_for_window(SERIES_END_TITLE)
        # Escape answers "Nee": no best results.
        self.screen.run("xdotool", "key", "Escape")
        self.screen.wait_until_gone(SERIES_END_TITLE)


def check_log(work, children):
    path = os.path.join(work, "home-data", "Vindrel", "antwoorden.csv")
    with open(path, encoding="utf-8", newline="") as log:
        rows = list(csv.reader(log))
    if rows[0] != ["tijdstip", "naam", "niveau", "woord", "spellingpunt", "gekozen", "uitkomst", "seconden"]:
        raise Failure("answer log header: %r" % rows[0])
    logged = [(row[1], row[4], row[6] == "goed") for row in rows[1:]]
    expected = [(child.name, label, good) for child in children for label, good in child.expected]
    if logged != expected:
        raise Failure("answer log:\n%r\nexpected:\n%r" % (logged, expected))


def choose_child(screen, window, name):
    """Picks name in the name chooser with the keyboard: the chooser has the focus."""
    screen.run("xdotool", "windowfocus", "--sync", window[0])
    screen.run("xdotool", "type", "--delay", "30", name)


def look_at_progress(folder, work, screen, children, screenshot):
    env = program_environment(screen.env["DISPLAY"], work)
    with started([os.path.join(folder, "vindrel"), "--voortgang"], folder, env) as program:
        window = screen.wait_for_window(PROGRESS_TITLE)
        shots = []
        for child in reversed(children):
            choose_child(screen, window, child.name)
            if screenshot:
                shot = "%s-%s.png" % (os.path.splitext(screenshot)[0], child.name)
                time.sleep(1)  # the charts are drawn after the choice
                screen.run("import", "-window", window[0], shot)
                shots.append(shot)
        program.terminate()
        program.wait(timeout=10)
    if screenshot:
        subprocess.run(["convert", *shots, "-append", screenshot], check=True)


def play(args, work, display):
    folder = os.path.join(work, "app")
    os.mkdir(folder)
    make_application_folder(folder, args.app, args.data, args.fixtures, args.grownups)
    write_exercises(folder)
    screen = Screen(display.name)
    children = [Child(screen, name, weak) for name, weak in CHILDREN]
    for child in children:
        child.play(folder, work)
    check_log(work, children)
    look_at_progress(folder, work, screen, children, args.screenshot)
    print("two children played %d series each; the answer log holds every answer" % SERIES_PER_CHILD)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the built vindrel executable")
    parser.add_argument("--grownups", help="the built grown-ups' program, placed beside it")
    parser.add_argument("--data", required=True, help="the shipped data folder (Beeld, Geluid)")
    parser.add_argument("--fixtures", required=True, help="the folder with keuze1.gif to keuze3.gif")
    parser.add_argument("--screenshot", help="where to put a picture of the Voortgang window, one child under the other")
    args = parser.parse_args()
    return run_test(lambda work, display: play(args, work, display))


if __name__ == "__main__":
    sys.exit(main())
