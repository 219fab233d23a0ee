#!/usr/bin/env python3
"""Plays one whole series on the real program, the way a child would.

The program runs on its own X display (Xvfb) from a made-up application
folder: 75 exercises whose pictures are plain red, green or blue squares, the
colour telling which of the three letter groups is right. The test types a
name into the prompt, answers all ten exercises of an easy series right with
the mouse, asks for the best results, closes them, leaves through AFSLUITEN,
and checks the score file byte for byte and that the program ends cleanly
about 3.5 seconds after the goodbye screen appears.

Without a window manager every window sits where the program puts it, so a
control is clicked at its place in the window design (in twips, 15 to a
pixel) plus the window's position on the screen.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

TWIPS_PER_PIXEL = 15
SCREEN = "1024x768x24"
WAIT_SECONDS = 30

SPLASH_TITLE = "Vindrel"
NAME_PROMPT_TITLE = "JE NAAM IS ..."
SERIES_END_TITLE = "EINDE VAN DE OEFENING."
SCORES_TITLE = "   DE BESTE RESULTATEN BIJ  VINDREL"
GOODBYE_TITLE = "  VINDREL"
PLAYER_NAME = "Zo\u00eb"

# Controls as (left, top, width, height) in twips within their window.
MAIN_STARTEN = (2040, 2400, 1575, 735)
MAIN_CHOICES = [(600, 3840, 1335, 855), (2280, 3840, 1335, 855), (3960, 3840, 1335, 855)]
MAIN_JUIST = (2040, 6480, 1575, 735)
MAIN_VOLGENDE = (1800, 3840, 2055, 735)
MAIN_PICTURE = (1800, 1680, 2055, 2055)
MAIN_SLUITEN_ICON = (4800, 7560, 630, 630)
SCORES_SLUITEN = (5040, 5400, 1455, 615)

# The colour of an exercise picture tells its right letter group.
CHOICE_COLOURS = {1: (255, 0, 0), 2: (0, 255, 0), 3: (0, 0, 255)}
YELLOW = (255, 255, 0)
GREEN = (0, 255, 0)

SERIES_LENGTH = 10
EASY_BONUS = 3
GOODBYE_DELAY = 3.5


class Failure(Exception):
    pass


def right_choice_of_line(number):
    """The right letter group of exercise line 1 to 75, mixed so that all three occur in any series."""
    return (number * 2) % 3 + 1


def exercise_file():
    lines = []
    for number in range(1, 76):
        right = right_choice_of_line(number)
        groups = ["aa", "ee", "oo"]
        lines.append("\\Beeld\\keuze%d.gif|w%sord%d|w..ord%d|%s|%s|%s|%d"
                     % (right, groups[right - 1], number, number, groups[0], groups[1], groups[2], right))
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


def score_file(rows):
    text = "".join("%s\r\n %d \r\n %d \r\n %d \r\n" % row for row in rows)
    return text.encode("cp1252")


FRESH_TABLE = [("nog niemand", 0, 0, 0)] * 5


def expected_table():
    """A fresh table after a series of ten right answers and "Ja" at its end.

    After every answer the table takes the score so far (1 to 10 points); the
    five highest stay. Ja stores the result once more, with the bonus."""
    rows = [(PLAYER_NAME, score, 0, score) for score in range(SERIES_LENGTH, SERIES_LENGTH - 5, -1)]
    return [(PLAYER_NAME, SERIES_LENGTH, 0, SERIES_LENGTH + EASY_BONUS)] + rows[:4]


def make_application_folder(folder, executable, shipped_data, fixtures):
    shutil.copy2(executable, os.path.join(folder, "vindrel"))
    for sub in ("Data", "Beeld", "Geluid"):
        os.mkdir(os.path.join(folder, sub))
    with open(os.path.join(folder, "Data", "vindrel.txt"), "wb") as out:
        out.write(exercise_file())
    shutil.copy2(os.path.join(folder, "Data", "vindrel.txt"), os.path.join(folder, "Data", "vindrel2.txt"))
    with open(os.path.join(folder, "Data", "Help.txt"), "wb") as out:
        out.write("Klik op de juiste letters.\r\nDan op Juist ?\r\n".encode("cp1252"))
    with open(os.path.join(folder, "Data", "vindrel.sco"), "wb") as out:
        out.write(score_file(FRESH_TABLE))
    for choice in CHOICE_COLOURS:
        shutil.copy2(os.path.join(fixtures, "keuze%d.gif" % choice), os.path.join(folder, "Beeld"))
    for picture in ("vindrel.gif", "scores.gif"):
        shutil.copy2(os.path.join(shipped_data, "Beeld", picture), os.path.join(folder, "Beeld"))
    shutil.copytree(os.path.join(shipped_data, "Geluid"), os.path.join(folder, "Geluid"), dirs_exist_ok=True)


class Display:
    """An Xvfb server on the first free display number."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp"],
                                       pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()

    def close(self):
        self.server.terminate()
        self.server.wait(timeout=10)


class Screen:
    def __init__(self, display):
        self.env = dict(os.environ, DISPLAY=display)

    def run(self, *args):
        return subprocess.run(args, env=self.env, check=True, capture_output=True, text=True).stdout

    def windows(self):
        """The visible top-level windows as {title: (id, x, y, width, height)}."""
        found = {}
        listed = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", ""], env=self.env,
                                capture_output=True, text=True).stdout.split()
        for window in listed:
            try:
                title = self.run("xdotool", "getwindowname", window).rstrip("\n")
                shell = dict(line.split("=", 1) for line in self.run("xdotool", "getwindowgeometry", "--shell", window).split())
            except subprocess.CalledProcessError:
                continue  # gone meanwhile
            found[title] = (window, int(shell["X"]), int(shell["Y"]), int(shell["WIDTH"]), int(shell["HEIGHT"]))
        return found

    def wait_for(self, what, condition, timeout=WAIT_SECONDS):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            result = condition()
            if result:
                return result
            time.sleep(0.05)
        raise Failure("timed out waiting for " + what)

    def wait_for_window(self, title):
        return self.wait_for("window %r" % title, lambda: self.windows().get(title))

    def wait_until_gone(self, title):
        self.wait_for("window %r to close" % title, lambda: title not in self.windows())

    def pixels(self, x, y, width, height):
        """The colours of a screen rectangle, read with ImageMagick as binary PPM."""
        data = subprocess.run(["import", "-silent", "-window", "root", "-crop", "%dx%d+%d+%d" % (width, height, x, y),
                               "-depth", "8", "ppm:-"], env=self.env, check=True, capture_output=True).stdout
        fields = data.split(maxsplit=4)
        if fields[0] != b"P6":
            raise Failure("unexpected screen grab")
        raster = fields[4]

        def pixel(px, py):
            offset = 3 * (py * width + px)
            return tuple(raster[offset:offset + 3])
        return pixel

    def click(self, x, y):
        self.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")


def centre(window, control):
    _, x, y, _, _ = window
    left, top, width, height = control
    return x + (left + width // 2) // TWIPS_PER_PIXEL, y + (top + height // 2) // TWIPS_PER_PIXEL


def inside_corner(window, control, inset=6):
    _, x, y, _, _ = window
    left, top, _, _ = control
    return x + left // TWIPS_PER_PIXEL + inset, y + top // TWIPS_PER_PIXEL + inset


def near(colour, wanted, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


class Player:
    def __init__(self, screen):
        self.screen = screen
        self.main = None

    def colour_at(self, point):
        return self.screen.pixels(point[0], point[1], 1, 1)(0, 0)

    def button_shown(self, control, colour):
        return near(self.colour_at(inside_corner(self.main, control)), colour)

    def right_choice_on_screen(self):
        colour = self.colour_at(centre(self.main, MAIN_PICTURE))
        for choice, choice_colour in CHOICE_COLOURS.items():
            if near(colour, choice_colour):
                return choice
        return None

    def give_name(self):
        self.screen.wait_for_window(NAME_PROMPT_TITLE)
        windows = self.screen.windows()
        # The main window is the one with a title besides the splash and the
        # prompt; its title scrolls, so it is not found by name.
        others = [w for title, w in windows.items() if title.strip() and title not in (SPLASH_TITLE, NAME_PROMPT_TITLE)]
        if len(others) != 1:
            raise Failure("expected the main window beside the splash and the name prompt, found %r" % windows)
        self.main = others[0]
        self.screen.run("xdotool", "type", "--delay", "30", PLAYER_NAME)
        self.screen.run("xdotool", "key", "Return")
        self.screen.wait_until_gone(NAME_PROMPT_TITLE)

    def play_series(self):
        self.screen.wait_for("Starten", lambda: self.button_shown(MAIN_STARTEN, YELLOW))
        self.screen.click(*centre(self.main, MAIN_STARTEN))
        for exercise in range(1, SERIES_LENGTH + 1):
            self.screen.wait_for("exercise %d" % exercise, lambda: self.button_shown(MAIN_JUIST, YELLOW))
            right = self.screen.wait_for("the picture of exercise %d" % exercise, self.right_choice_on_screen)
            self.screen.click(*centre(self.main, MAIN_CHOICES[right - 1]))
            self.screen.click(*centre(self.main, MAIN_JUIST))
            if exercise < SERIES_LENGTH:
                self.screen.wait_for("Volgende after exercise %d" % exercise,
                                     lambda: self.button_shown(MAIN_VOLGENDE, GREEN))
                self.screen.click(*centre(self.main, MAIN_VOLGENDE))

    def ask_for_scores(self):
        box = self.screen.wait_for_window(SERIES_END_TITLE)
        # "Ja" is the message box's default button.
        self.screen.run("xdotool", "mousemove", str(box[1] + box[3] // 2), str(box[2] + box[4] // 2))
        self.screen.run("xdotool", "key", "Return")
        scores = self.screen.wait_for_window(SCORES_TITLE)
        if self.main[0] in [w[0] for w in self.screen.windows().values()]:
            raise Failure("the main window stays visible behind the best results")
        return scores

    def close_scores(self, scores):
        self.screen.click(*centre(scores, SCORES_SLUITEN))
        self.screen.wait_until_gone(SCORES_TITLE)
        self.screen.wait_for("the main window to return",
                             lambda: self.main[0] in [w[0] for w in self.screen.windows().values()])

    def leave(self):
        self.screen.wait_for("Starten after the series", lambda: self.button_shown(MAIN_STARTEN, YELLOW))
        self.screen.click(*centre(self.main, MAIN_SLUITEN_ICON))
        self.screen.wait_for_window(GOODBYE_TITLE)
        return time.monotonic()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--app", required=True, help="the built vindrel executable")
    parser.add_argument("--data", required=True, help="the shipped data folder (Beeld, Geluid)")
    parser.add_argument("--fixtures", required=True, help="the folder with keuze1.gif to keuze3.gif")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="vindrel-e2e-") as work:
        folder = os.path.join(work, "app")
        os.mkdir(folder)
        make_application_folder(folder, args.app, args.data, args.fixtures)
        runtime = os.path.join(work, "runtime")
        os.mkdir(runtime, 0o700)

        display = Display()
        program = None
        try:
            env = dict(os.environ, DISPLAY=display.name, QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy",
                       XDG_RUNTIME_DIR=runtime, XDG_DATA_HOME=os.path.join(work, "home-data"),
                       XDG_CONFIG_HOME=os.path.join(work, "home-config"))
            env.pop("WAYLAND_DISPLAY", None)
            program = subprocess.Popen([os.path.join(folder, "vindrel")], cwd=folder, env=env)
            player = Player(Screen(display.name))
            player.give_name()
            player.play_series()
            scores = player.ask_for_scores()

            with open(os.path.join(folder, "Data", "vindrel.sco"), "rb") as stored:
                written = stored.read()
            wanted = score_file(expected_table())
            if written != wanted:
                raise Failure("score file after the series:\n%r\nexpected:\n%r" % (written, wanted))

            player.close_scores(scores)
            goodbye_seen = player.leave()
            try:
                status = program.wait(timeout=GOODBYE_DELAY + 10)
            except subprocess.TimeoutExpired:
                raise Failure("the program did not end after the goodbye screen")
            waited = time.monotonic() - goodbye_seen
            if status != 0:
                raise Failure("the program ended with status %d" % status)
            # The goodbye screen is seen a little after it was made, and the
            # end comes GOODBYE_DELAY after it was made.
            if not GOODBYE_DELAY - 1.0 <= waited <= GOODBYE_DELAY + 1.5:
                raise Failure("the program ended %.2f s after the goodbye screen appeared" % waited)
            print("series played, scores stored, program ended %.2f s after the goodbye screen" % waited)
        except Failure as failure:
            print("FAIL:", failure, file=sys.stderr)
            return 1
        finally:
            if program and program.poll() is None:
                program.kill()
                program.wait()
            display.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
