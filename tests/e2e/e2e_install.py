#!/usr/bin/env python3
"""Installs Vindrel into a fresh prefix and starts the installed launcher.

The launcher must start the program in its application folder, beside Data,
Beeld and Geluid, because the exercises are read from the current folder: so
the test starts it from elsewhere, and a series that starts proves the
exercises were found.
"""

import argparse
import os
import subprocess
import sys

from desktop import (MAIN_JUIST, MAIN_SLUITEN_ICON, MAIN_STARTEN, YELLOW, Failure, Screen, centre, find_main_window,
                     program_environment, run_test, started)

INSTALLED_FILES = [
    "bin/vindrel",
    "lib/vindrel/vindrel",
    "lib/vindrel/Data/vindrel.txt",
    "lib/vindrel/Data/vindrel2.txt",
    "lib/vindrel/Data/Help.txt",
    "lib/vindrel/Data/vindrel.sco",
    "lib/vindrel/Beeld/vindrel.gif",
    "lib/vindrel/Beeld/scores.gif",
    "lib/vindrel/Geluid/goed.wav",
    "lib/vindrel/Geluid/fout.wav",
    "lib/vindrel/Geluid/cooleys.mid",
    "share/applications/vindrel.desktop",
    "share/icons/hicolor/scalable/apps/vindrel.svg",
]
DESKTOP_ENTRY_LINES = ["Exec=vindrel", "Icon=vindrel", "Categories=Education;Languages;Game;Kids;"]


def check_files(prefix):
    missing = [path for path in INSTALLED_FILES if not os.path.isfile(os.path.join(prefix, path))]
    if missing:
        raise Failure("not installed: " + ", ".join(missing))
    for program in ("bin/vindrel", "lib/vindrel/vindrel"):
        if not os.access(os.path.join(prefix, program), os.X_OK):
            raise Failure(program + " is not executable")
    with open(os.path.join(prefix, "share/applications/vindrel.desktop"), encoding="utf-8") as entry:
        lines = entry.read().splitlines()
    absent = [line for line in DESKTOP_ENTRY_LINES if line not in lines]
    if absent:
        raise Failure("the desktop entry lacks " + ", ".join(absent))


def start_a_series(prefix, work, display):
    elsewhere = os.path.join(work, "elsewhere")
    os.mkdir(elsewhere)
    env = program_environment(display.name, work)
    env["PATH"] = os.path.join(prefix, "bin") + os.pathsep + env.get("PATH", "")
    with started(["vindrel"], elsewhere, env) as program:
        screen = Screen(display.name)
        main_window = find_main_window(screen)
        screen.run("xdotool", "key", "Return")
        screen.wait_for("Starten", lambda: screen.button_shown(main_window, MAIN_STARTEN, YELLOW))
        screen.click(*centre(main_window, MAIN_STARTEN))
        screen.wait_for("the first exercise", lambda: screen.button_shown(main_window, MAIN_JUIST, YELLOW))
        screen.click(*centre(main_window, MAIN_SLUITEN_ICON))
        status = screen.wait_until_exited(program, 15)
    if status != 0:
        raise Failure("the installed program ended with status %d" % status)


def install_and_start(build, work, display):
    prefix = os.path.join(work, "prefix")
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
    check_files(prefix)
    start_a_series(prefix, work, display)
    print("installed files present; the launcher found the exercises")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help="the build folder to install from")
    args = parser.parse_args()
    # A screen large enough for the whole main window, which zooms to its size.
    return run_test(lambda work, display: install_and_start(args.build, work, display), screen="1920x1080x24")


if __name__ == "__main__":
    sys.exit(main())
