#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""Installs Vindrel into a fresh prefix and plays one exercise from the
installed launcher.

The launcher must start the program in its application folder, beside Data,
Beeld and Geluid, because the exercises are read from the current folder: so
the test starts it from elsewhere, and an exercise that can be answered proves
the exercises were found.
"""

import argparse
import os
import subprocess
import sys

from desktop import (LARGE_SCREEN, MAIN_CHOICES, MAIN_JUIST, MAIN_SLUITEN_ICON, MAIN_STARTEN, MAIN_VOLGENDE, Failure, Screen,
                     centre, find_main_window, program_environment, run_test, started)

# Everything an installation holds but its launcher, which lies in bin/ or,
# in the Debian package, in games/.
INSTALLED_FILES = [
    "lib/vindrel/vindrel",
    "lib/vindrel/plugins/vindrel-sdlaudio.so",
    "lib/vindrel/Data/vindrel.txt",
    "lib/vindrel/Data/vindrel2.txt",
    "lib/vindrel/Data/Help.txt",
    "lib/vindrel/Data/vindrel.sco",
    "lib/vindrel/Beeld/vindrel.gif",
    "lib/vindrel/Beeld/scores.gif",
    "lib/vindrel/Geluid/goed.wav",
    "lib/vindrel/Geluid/fout.wav",
    "lib/vindrel/Geluid/cooleys.mid",
    "lib/vindrel/Woordenlijsten/aa-a.txt",
    "share/applications/vindrel.desktop",
    "share/icons/hicolor/scalable/apps/vindrel.svg",
    "share/metainfo/example.melbrix.vindrel.metainfo.xml",
    "share/man/man6/vindrel.6.gz",
    "share/doc/vindrel/copyright",
]
DESKTOP_ENTRY_LINES = ["Exec=vindrel", "Icon=vindrel", "Categories=Education;Languages;Game;KidsGame;",
                       "Actions=woordenlijst-maken;woordenlijst-controleren;voortgang;",
                       "Name=Woordenlijst maken", "Exec=vindrel --woordenlijst", "Name=Woordenlijst controleren",
                       "Exec=vindrel --controleer", "Name=Voortgang bekijken", "Exec=vindrel --voortgang"]


def check_files(prefix, launcher):
    missing = [path for path in [launcher] + INSTALLED_FILES if not os.path.isfile(os.path.join(prefix, path))]
    if missing:
        raise Failure("not installed: " + ", ".join(missing))
    for program in (launcher, "lib/vindrel/vindrel"):
        if not os.access(os.path.join(prefix, program), os.X_OK):
            raise Failure(program + " is not executable")
    with open(os.path.join(prefix, "share/applications/vindrel.desktop"), encoding="utf-8") as entry:
        lines = entry.read().splitlines()
    absent = [line for line in DESKTOP_ENTRY_LINES if line not in lines]
    if absent:
        raise Failure("the desktop entry lacks " + ", ".join(absent))


def play_one_exercise(launcher_folder, work, display, player=()):
    """Starts "vindrel" from the PATH, answers the first exercise of a series
    and leaves through AFSLUITEN; the start-up tune and the answer's sound
    must have been heard, through the installed sound plugin. player, when
    given, is the command that runs it as another user. Returns the
    program's environment."""
    elsewhere = os.path.join(work, "elsewhere")
    os.mkdir(elsewhere)
    env = program_environment(display.name, work)
    env["PATH"] = launcher_folder + os.pathsep + env.get("PATH", "")
    # SDL's disk driver writes what is heard to a file, in the one folder
    # that is the player's own.
    heard = os.path.join(env["XDG_RUNTIME_DIR"], "heard.raw")
    env.update(SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=heard)
    with started(list(player) + ["vindrel"], elsewhere, env) as program:
        screen = Screen(display.name)
        main_window = find_main_window(screen)
        screen.run("xdotool", "key", "Return")
        screen.wait_for("Starten", lambda: screen.button_shown(main_window, MAIN_STARTEN))
        screen.click(*centre(main_window, MAIN_STARTEN))
        screen.wait_for("the first exercise", lambda: screen.button_shown(main_window, MAIN_JUIST))
        screen.click(*centre(main_window, MAIN_CHOICES[0]))
        screen.click(*centre(main_window, MAIN_JUIST))
        screen.wait_for("Volgende after the answer", lambda: screen.button_shown(main_window, MAIN_VOLGENDE))
        screen.click(*centre(main_window, MAIN_SLUITEN_ICON))
        status = screen.wait_until_exited(program, 15)
    if status != 0:
        raise Failure("the installed program ended with status %d" % status)
    if not os.path.isfile(heard):
        raise Failure("the installed program played no sound")
    with open(heard, "rb") as output:
        if not any(output.read()):
            raise Failure("the installed program played only silence")
    return env


def install_and_play(build, work, display):
    prefix = os.path.join(work, "prefix")
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
    check_files(prefix, "bin/vindrel")
    play_one_exercise(os.path.join(prefix, "bin"), work, display)
    print("installed files present; the launcher found the exercises and one was answered")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True, help="the build folder to install from")
    args = parser.parse_args()
    # The main window zooms to its size here.
    return run_test(lambda work, display: install_and_play(args.build, work, display), screen=LARGE_SCREEN)


if __name__ == "__main__":
    sys.exit(main())
