# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""Driving the real program on a virtual X display, for the end-to-end tests
(which find it on PYTHONPATH, as their CMakeLists.txt sets it) and the tools
that show the program (tools/screenshots.py).

A control is clicked at its place in the window design (in pixels at the
original size), grown by the window's zoom and moved by where the design area
stands in the window, plus the window's position on the screen. The zoom and
that place are the program's own: the build's placement program reckons them
by the program's rule.

The places, the design area, the buttons' colours and the placement program
come from the file the build writes from the window's design
(mainwindow-geometry.json in the build folder); VINDREL_GEOMETRY names it when
the build folder is not build/.
"""

import contextlib
import ctypes
import functools
import json
import math
import os
import subprocess
import sys
import tempfile
import time

SCREEN = "1024x768x24"
# Large enough for the main window as it comes up without a window manager.
LARGE_SCREEN = "1920x1080x24"
WAIT_SECONDS = 30

# The zoom the program was started with (--zoom), or None when it follows
# the window.
fixed_zoom = None

SPLASH_TITLE = "Vindrel"
WINDOW_MANAGER_TITLE = "Openbox"
NAME_PROMPT_TITLE = "JE NAAM IS ..."



class Failure(Exception):
    pass


def read_geometry():
    path = os.environ.get("VINDREL_GEOMETRY") or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build",
                                                              "mainwindow-geometry.json")
    try:
        with open(path, encoding="utf-8") as geometry:
            return json.load(geometry)
    except (OSError, ValueError) as error:
        sys.exit("cannot read the main window's geometry (%s); the build writes it with the tests: %s" % (path, error))


GEOMETRY = read_geometry()
DESIGN_AREA = tuple(GEOMETRY["designArea"])

# Main-window controls by their objectNames.
MAIN_STARTEN = "cmdStarten"
MAIN_JUIST = "cmdJuist"
MAIN_VOLGENDE = "cmdVolgende"
MAIN_PICTURE = "imgBeeld"
MAIN_SLUITEN_ICON = "imgSluiten"
MAIN_CHOICES = ["lblKeuze1", "lblKeuze2", "lblKeuze3"]
# Sluiten of the best-results screen, as a box.
SCORES_SLUITEN = GEOMETRY["bestResultsControls"]["cmdSluiten"]["box"]


def box(control):
    """A control's (left, top, width, height) at the original size: a
    main-window control by its name, or a box given as it is."""
    return GEOMETRY["controls"][control]["box"] if isinstance(control, str) else control


def colour_of(control):
    return tuple(GEOMETRY["controls"][control]["colour"])


def program_environment(display, work):
    """The environment for the program: the test display, no sound card, and
    per-user folders inside the test's own folder."""
    runtime = os.path.join(work, "runtime")
    os.makedirs(runtime, 0o700, exist_ok=True)
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", SDL_AUDIODRIVER="dummy", XDG_RUNTIME_DIR=runtime,
               XDG_DATA_HOME=os.path.join(work, "home-data"), XDG_CONFIG_HOME=os.path.join(work, "home-config"))
    env.pop("WAYLAND_DISPLAY", None)
    return env


class Display:
    """An Xvfb server on the first free display number."""

    def __init__(self, screen=SCREEN):
        self.window_manager = None
        read_end, write_end = os.pipe()
        self.server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp",
                                        "-noreset"],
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

    def add_key(self, keysym):
        """Puts keysym on a spare key of the keyboard map.

        xdotool types a character that has no key by mapping one for a moment,
        and a program may read the key press before it has seen the new map.
        A key of its own, there before the program starts, leaves no race.
        (The server runs with -noreset, so the map outlives this connection.)"""
        x11 = ctypes.CDLL("libX11.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
        x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int, ctypes.POINTER(ctypes.c_int)]
        x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.POINTER(ctypes.c_ulong),
                                               ctypes.c_int]
        x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x11.XFree.argtypes = [ctypes.c_void_p]
        x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

        connection = x11.XOpenDisplay(self.name.encode())
        if not connection:
            raise Failure("cannot open display " + self.name)
        try:
            first, last = ctypes.c_int(), ctypes.c_int()
            x11.XDisplayKeycodes(connection, ctypes.byref(first), ctypes.byref(last))
            per_key = ctypes.c_int()
            count = last.value - first.value + 1
            mapping = x11.XGetKeyboardMapping(connection, first.value, count, ctypes.byref(per_key))
            spare = next((first.value + key for key in range(count - 1, -1, -1)
                          if not any(mapping[key * per_key.value + level] for level in range(per_key.value))), None)
            x11.XFree(mapping)
            if spare is None:
                raise Failure("no spare key on the keyboard map")
            x11.XChangeKeyboardMapping(connection, spare, 1, (ctypes.c_ulong * 1)(keysym), 1)
            x11.XSync(connection, 0)
        finally:
            x11.XCloseDisplay(connection)

    def start_window_manager(self, work):
        """Openbox, which maximises the windows that ask for it, as a desktop does."""
        ready = os.path.join(work, "window-manager-ready")
        self.window_manager = subprocess.Popen(["openbox", "--sm-disable", "--startup", "touch " + ready],
                                               env=dict(os.environ, DISPLAY=self.name), stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL)
        # Openbox runs its start-up command once it manages the screen.
        Screen(self.name).wait_for("the window manager", lambda: os.path.exists(ready))

    def close(self):
        if self.window_manager:
            self.window_manager.terminate()
            self.window_manager.wait(timeout=10)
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

    def click(self, x, y):
        self.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", "1")

    def colour_at(self, point):
        """The (red, green, blue) of one screen pixel, read with ImageMagick."""
        x, y = point
        text = self.run("import", "-silent", "-window", "root", "-crop", "1x1+%d+%d" % (x, y),
                        "-format", "%[fx:round(255*r)],%[fx:round(255*g)],%[fx:round(255*b)]", "info:")
        return tuple(int(value) for value in text.split(","))

    def button_shown(self, window, control):
        """Whether a main-window button shows, in its own colour."""
        return near(self.colour_at(inside_corner(window, control)), colour_of(control))

    def wait_until_exited(self, program, timeout):
        try:
            return program.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")


def find_main_window(screen):
    """Waits for the name prompt and returns the main window under it.

    The main window is the one with a title besides the splash and the
    prompt; its title scrolls, so it is not found by name."""
    screen.wait_for_window(NAME_PROMPT_TITLE)
    windows = screen.windows()
    others = [w for title, w in windows.items() if title.strip() and title not in (SPLASH_TITLE, NAME_PROMPT_TITLE, WINDOW_MANAGER_TITLE)]
    if len(others) != 1:
        raise Failure("expected the main window beside the splash and the name prompt, found %r" % windows)
    return others[0]


def lround(value):
    return math.floor(value + 0.5)


@functools.lru_cache(maxsize=None)
def design_area_in(width, height, zoom):
    """The zoom and the design area's place in a window of this size, as the
    program reckons them (zoom None: it follows the window)."""
    command = [GEOMETRY["placementProgram"], "--placement", str(width), str(height)]
    if zoom is not None:
        command.append(repr(zoom))
    answer = subprocess.run(command, capture_output=True, text=True, check=True, timeout=WAIT_SECONDS).stdout.split()
    return float(answer[0]), int(answer[1]), int(answer[2])


def placement(window):
    """The zoom of a window and where its design area stands on the screen."""
    _, x, y, width, height = window
    zoom, left, top = design_area_in(width, height, fixed_zoom)
    return zoom, x + left, y + top


def at_zoom(command, zoom):
    """The program's command with a fixed zoom; clicks are reckoned at it."""
    global fixed_zoom
    fixed_zoom = float(zoom)
    return command + ["--zoom", str(zoom)]


def centre(window, control):
    zoom, x, y = placement(window)
    left, top, width, height = box(control)
    return x + lround((left + width / 2) * zoom), y + lround((top + height / 2) * zoom)


def inside_corner(window, control, inset=6):
    zoom, x, y = placement(window)
    left, top, _, _ = box(control)
    return x + lround(left * zoom) + inset, y + lround(top * zoom) + inset


def near(colour, wanted, tolerance=24):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, wanted))


@contextlib.contextmanager
def started(command, cwd, env):
    """The program started; killed at the end unless it has ended by itself."""
    program = subprocess.Popen(command, cwd=cwd, env=env)
    try:
        yield program
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def run_test(test, screen=SCREEN, window_manager=False):
    """Runs test(work, display) with a temporary folder and a fresh display;
    returns the exit status for the test runner."""
    with tempfile.TemporaryDirectory(prefix="vindrel-e2e-") as work:
        display = Display(screen)
        try:
            if window_manager:
                display.start_window_manager(work)
            test(work, display)
        except Failure as failure:
            print("FAIL:", failure, file=sys.stderr)
            return 1
        finally:
            display.close()
    return 0
