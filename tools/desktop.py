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
import signal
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


_libc = ctypes.CDLL(None, use_errno=True)
PR_SET_PDEATHSIG = 1


def die_with_this_test():
    """Run in a child between fork and exec: the system kills the child when
    this test ends, also when it is killed and cleans nothing up itself.
    The check of the parent closes the gap in which the test died first."""
    parent = os.getpid()

    def ask():
        _libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)
        if os.getppid() != parent:
            os._exit(127)
    return ask


def background(command, **kwargs):
    """A process that runs beside the test (the X server, the window manager,
    the program) and dies with it."""
    return subprocess.Popen(command, preexec_fn=die_with_this_test(), **kwargs)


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


class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.POINTER(ctypes.c_ubyte)), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class _XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


def _load_x11():
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    p, ul, i = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int
    x11.XOpenDisplay.restype = p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XCloseDisplay.argtypes = [p]
    x11.XDefaultRootWindow.restype = ul
    x11.XDefaultRootWindow.argtypes = [p]
    x11.XQueryTree.argtypes = [p, ul, ctypes.POINTER(ul), ctypes.POINTER(ul), ctypes.POINTER(ctypes.POINTER(ul)),
                               ctypes.POINTER(ctypes.c_uint)]
    x11.XGetWindowAttributes.argtypes = [p, ul, ctypes.POINTER(_XWindowAttributes)]
    x11.XTranslateCoordinates.argtypes = [p, ul, ul, i, i, ctypes.POINTER(i), ctypes.POINTER(i), ctypes.POINTER(ul)]
    x11.XInternAtom.restype = ul
    x11.XInternAtom.argtypes = [p, ctypes.c_char_p, i]
    x11.XGetWindowProperty.argtypes = [p, ul, ul, ctypes.c_long, ctypes.c_long, i, ul, ctypes.POINTER(ul),
                                       ctypes.POINTER(i), ctypes.POINTER(ul), ctypes.POINTER(ul),
                                       ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))]
    x11.XGetImage.restype = ctypes.POINTER(_XImage)
    x11.XGetImage.argtypes = [p, ul, i, i, ctypes.c_uint, ctypes.c_uint, ul, i]
    x11.XFree.argtypes = [p]
    x11.XSync.argtypes = [p, i]
    x11.XSetErrorHandler.restype = p
    x11.XDisplayKeycodes.argtypes = [p, ctypes.POINTER(i), ctypes.POINTER(i)]
    x11.XGetKeyboardMapping.restype = ctypes.POINTER(ul)
    x11.XGetKeyboardMapping.argtypes = [p, ctypes.c_ubyte, i, ctypes.POINTER(i)]
    x11.XChangeKeyboardMapping.argtypes = [p, i, i, ctypes.POINTER(ul), i]
    xtst.XTestFakeMotionEvent.argtypes = [p, i, i, i, ul]
    xtst.XTestFakeButtonEvent.argtypes = [p, ctypes.c_uint, i, ul]
    return x11, xtst


_X_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
# A window may close while it is looked at: its errors are expected, and
# Xlib's own handler would end the test.
_ignore_x_errors = _X_ERROR_HANDLER(lambda display, event: 0)


class X11:
    """One connection to a display: windows, pixels and the mouse, asked
    without starting a program for each question, which on a busy machine
    takes longer than the program under test needs to answer."""

    IS_VIEWABLE = 2
    Z_PIXMAP = 2
    ALL_PLANES = 0xFFFFFFFF
    ANY_PROPERTY_TYPE = 0

    def __init__(self, name):
        self.x11, self.xtst = _load_x11()
        self.x11.XSetErrorHandler(_ignore_x_errors)
        self.connection = self.x11.XOpenDisplay(name.encode())
        if not self.connection:
            raise Failure("cannot open display " + name)
        self.root = self.x11.XDefaultRootWindow(self.connection)
        self.net_wm_name = self.x11.XInternAtom(self.connection, b"_NET_WM_NAME", 0)
        self.wm_name = self.x11.XInternAtom(self.connection, b"WM_NAME", 0)

    def close(self):
        self.x11.XCloseDisplay(self.connection)

    def children(self, window):
        root, parent, children, count = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x11.XQueryTree(self.connection, window, ctypes.byref(root), ctypes.byref(parent), ctypes.byref(children),
                                   ctypes.byref(count)):
            return [], 0
        listed = [children[k] for k in range(count.value)]
        if children:
            self.x11.XFree(children)
        return listed, parent.value

    def text_property(self, window, atom):
        kind, size, count, left = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.POINTER(ctypes.c_ubyte)()
        if self.x11.XGetWindowProperty(self.connection, window, atom, 0, 4096, 0, self.ANY_PROPERTY_TYPE, ctypes.byref(kind),
                                       ctypes.byref(size), ctypes.byref(count), ctypes.byref(left), ctypes.byref(data)) != 0:
            return None
        if not data:
            return None
        text = ctypes.string_at(data, count.value) if size.value == 8 else None
        self.x11.XFree(data)
        return text

    def title(self, window):
        """The title as a window manager shows it: _NET_WM_NAME, else WM_NAME."""
        text = self.text_property(window, self.net_wm_name) or self.text_property(window, self.wm_name) or b""
        return text.decode("utf-8", "replace")

    def placed(self, window):
        """(x, y, width, height) of a viewable window, its place on the screen; None otherwise."""
        attributes = _XWindowAttributes()
        if not self.x11.XGetWindowAttributes(self.connection, window, ctypes.byref(attributes)):
            return None
        if attributes.map_state != self.IS_VIEWABLE:
            return None
        _, parent = self.children(window)
        x, y = attributes.x, attributes.y
        if parent != attributes.root:
            tx, ty, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
            self.x11.XTranslateCoordinates(self.connection, window, attributes.root, 0, 0, ctypes.byref(tx), ctypes.byref(ty),
                                           ctypes.byref(child))
            x, y = tx.value, ty.value
        return x, y, attributes.width, attributes.height

    def top_level(self):
        """The ids of the viewable windows straight under the root: those a
        window manager frames, and popups, which it leaves alone."""
        return {window for window in self.children(self.root)[0] if self.placed(window)}

    def windows(self):
        """The viewable windows as {title: (id, x, y, width, height)}, the
        tree walked from the root as window tools do; of two with one title
        the later stands."""
        found = {}
        pending = list(reversed(self.children(self.root)[0]))
        while pending:
            window = pending.pop()
            place = self.placed(window)
            if place:
                found[self.title(window)] = (str(window),) + place
            pending.extend(reversed(self.children(window)[0]))
        return found

    def colour_at(self, x, y):
        image = self.x11.XGetImage(self.connection, self.root, x, y, 1, 1, self.ALL_PLANES, self.Z_PIXMAP)
        if not image:
            raise Failure("cannot read the screen at %d, %d" % (x, y))
        try:
            picture = image.contents
            pixel = int.from_bytes(bytes(picture.data[k] for k in range(picture.bits_per_pixel // 8)),
                                   "little" if picture.byte_order == 0 else "big")
            masks = (picture.red_mask, picture.green_mask, picture.blue_mask)
        finally:
            self.x11.XFree(image.contents.data)
            self.x11.XFree(image)
        return tuple((pixel & mask) >> ((mask & -mask).bit_length() - 1) for mask in masks)

    def click(self, x, y):
        """Moves the pointer and clicks the first button; returns once the
        server has seen all of it. The button comes up a moment after it went
        down, as under a hand: a window manager that handles the press first
        (to raise and focus the window) may otherwise swallow the release."""
        self.xtst.XTestFakeMotionEvent(self.connection, -1, x, y, 0)
        self.x11.XSync(self.connection, 0)
        self.xtst.XTestFakeButtonEvent(self.connection, 1, 1, 0)
        self.x11.XSync(self.connection, 0)
        time.sleep(0.05)
        self.xtst.XTestFakeButtonEvent(self.connection, 1, 0, 0)
        self.x11.XSync(self.connection, 0)


_connections = {}


def connection(name):
    """The shared connection to the display called name."""
    if name not in _connections:
        _connections[name] = X11(name)
    return _connections[name]


class Display:
    """An Xvfb server on the first free display number."""

    def __init__(self, screen=SCREEN):
        self.window_manager = None
        read_end, write_end = os.pipe()
        self.server = background(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"],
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
        (The server runs with -noreset, so the map outlives the connections.)"""
        x = connection(self.name)
        x11, display = x.x11, x.connection
        first, last = ctypes.c_int(), ctypes.c_int()
        x11.XDisplayKeycodes(display, ctypes.byref(first), ctypes.byref(last))
        per_key = ctypes.c_int()
        count = last.value - first.value + 1
        mapping = x11.XGetKeyboardMapping(display, first.value, count, ctypes.byref(per_key))
        spare = next((first.value + key for key in range(count - 1, -1, -1)
                      if not any(mapping[key * per_key.value + level] for level in range(per_key.value))), None)
        x11.XFree(mapping)
        if spare is None:
            raise Failure("no spare key on the keyboard map")
        x11.XChangeKeyboardMapping(display, spare, 1, (ctypes.c_ulong * 1)(keysym), 1)
        x11.XSync(display, 0)

    def start_window_manager(self, work):
        """Openbox, which maximises the windows that ask for it, as a desktop does."""
        ready = os.path.join(work, "window-manager-ready")
        self.window_manager = background(["openbox", "--sm-disable", "--startup", "touch " + ready],
                                         env=dict(os.environ, DISPLAY=self.name), stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL)
        # Openbox runs its start-up command once it manages the screen.
        Screen(self.name).wait_for("the window manager", lambda: os.path.exists(ready))

    def close(self):
        # Xlib ends the process when its server is gone under it.
        if self.name in _connections:
            _connections.pop(self.name).close()
        if self.window_manager:
            self.window_manager.terminate()
            self.window_manager.wait(timeout=10)
        self.server.terminate()
        self.server.wait(timeout=10)


class Screen:
    def __init__(self, display):
        self.env = dict(os.environ, DISPLAY=display)
        self.x = connection(display)

    def run(self, *args):
        return subprocess.run(args, env=self.env, check=True, capture_output=True, text=True).stdout

    def windows(self):
        """The visible windows as {title: (id, x, y, width, height)}."""
        return self.x.windows()

    def current(self, window):
        """A window found earlier as it stands now: a window manager may have
        maximised it meanwhile."""
        place = self.x.placed(int(window[0]))
        return (window[0],) + place if place else window

    def wait_for(self, what, condition, timeout=WAIT_SECONDS):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            result = condition()
            if result:
                return result
            time.sleep(0.05)
        raise Failure("timed out waiting for " + what)

    def click_for_popup(self, x, y):
        """Clicks where a popup opens, such as a combo box's list, and waits
        until it is on the screen: it has no title to wait for."""
        before = self.x.top_level()
        self.click(x, y)
        self.wait_for("a popup", lambda: self.x.top_level() - before)

    def wait_for_window(self, title):
        return self.wait_for("window %r" % title, lambda: self.windows().get(title))

    def wait_until_gone(self, title):
        self.wait_for("window %r to close" % title, lambda: title not in self.windows())

    def click(self, x, y):
        self.x.click(x, y)

    def colour_at(self, point):
        """The (red, green, blue) of one screen pixel."""
        return self.x.colour_at(*point)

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
    program = background(command, cwd=cwd, env=env)
    try:
        yield program
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def end_on_signals():
    """A test told to stop (ctest's time-out, a kill) unwinds as on an error:
    it closes the program and the display and removes its folder."""
    def stop(number, _):
        sys.exit(128 + number)
    for number in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, stop)


def run_test(test, screen=SCREEN, window_manager=False):
    """Runs test(work, display) with a temporary folder and a fresh display;
    returns the exit status for the test runner."""
    end_on_signals()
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
