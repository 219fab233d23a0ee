# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

"""What the content tools share: their tables, and the exercise pictures
(icons from the emoji sets and our own drawings) rendered as the program shows
them. Used by make-exercises.py, make-lists.py, check-distractors.py and
contact-sheets.py; the program itself never needs it.

A picture is named "set:icon" (fluent:crescent-moon); two or more joined by
"+" stand side by side in one picture. The sets come from npm packages,
installed into a scratch folder outside the repository:

    mkdir -p /tmp/npm-content && cd /tmp/npm-content &&
    npm install @iconify-json/fluent-emoji-flat@1.2.6 @iconify-json/noto@1.2.9 \
                @iconify-json/twemoji@1.2.5

whose node_modules folder the tools take with --icons. The set "own" holds
the drawings made for Vindrel where no icon shows the word clearly:
tools/art/pictures/<icon>.svg. NOTICE credits each set.
"""

import importlib.util
import json
import re
import subprocess
import sys
from pathlib import Path

PICTURE_SIZE = 300
PICTURE_JOIN = "+"
WINDOW_GREY = "#E0E0E0"
ICON_SETS = {
    "fluent": "@iconify-json/fluent-emoji-flat/icons.json",
    "noto": "@iconify-json/noto/icons.json",
    "twemoji": "@iconify-json/twemoji/icons.json",
}
OWN_SET = "own"

TOOLS = Path(__file__).resolve().parent
REPO = TOOLS.parent
OWN_DRAWINGS = TOOLS / "art" / "pictures"
PICTURE_FOLDER = REPO / "data" / "Beeld"
OWN_DRAWING = re.compile(r'\s*(?:<!--.*?-->\s*)*<svg[^>]*\sviewBox="([-\d.]+) ([-\d.]+) ([\d.]+) ([\d.]+)"[^>]*>(.*)</svg>\s*',
                         re.S)


def fail(tool, message):
    sys.exit(f"{tool}: {message}")


def table_rows(path, field_count, tool, optional_fields=0):
    """(line number, fields) of each line of a tab-separated table that is
    neither empty nor a comment; the last optional_fields may be left off."""
    for number, raw in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
        if not raw.strip() or raw.startswith("#"):
            continue
        fields = raw.split("\t")
        if not field_count - optional_fields <= len(fields) <= field_count:
            fail(tool, f"{path.name}:{number}: expected {field_count} tab-separated fields, found {len(fields)}")
        yield number, fields


def load_tool(file_name):
    """Another tool of this folder as a module, for its tables and checks
    (its name has a hyphen, so it cannot be imported by name)."""
    source = importlib.util.spec_from_file_location(Path(file_name).stem.replace("-", "_"), TOOLS / file_name)
    module = importlib.util.module_from_spec(source)
    source.loader.exec_module(module)
    return module


def own_drawings():
    """Our drawings in the shape of an Iconify set."""
    icons = {}
    for path in sorted(OWN_DRAWINGS.glob("*.svg")):
        match = OWN_DRAWING.fullmatch(path.read_text(encoding="utf-8"))
        if not match:
            fail("pictures", f"{path}: expected one <svg> with a viewBox")
        left, top, width, height, body = match.groups()
        icons[path.stem] = {"left": float(left), "top": float(top), "width": float(width), "height": float(height),
                            "body": body}
    return {"icons": icons}


def load_icon_sets(icons_root):
    sets = {OWN_SET: own_drawings()}
    for name, relative in ICON_SETS.items():
        path = icons_root / relative
        if not path.is_file():
            fail("pictures", f"{path} not found; install the icon packages (see tools/pictures.py)")
        sets[name] = json.loads(path.read_text(encoding="utf-8"))
    return sets


def picture_sources(picture):
    return picture.split(PICTURE_JOIN)


def unknown_sources(sets, picture):
    """The parts of a picture name that name no icon."""
    return [source for source in picture_sources(picture)
            if source.partition(":")[2] not in sets.get(source.partition(":")[0], {}).get("icons", {})]


def icon_body(sets, source):
    """The icon's viewBox and drawing, as one nested <svg> to place."""
    set_name, _, icon_name = source.partition(":")
    data = sets[set_name]
    icon = data["icons"][icon_name]
    left, top = icon.get("left", data.get("left", 0)), icon.get("top", data.get("top", 0))
    width, height = icon.get("width", data.get("width", 16)), icon.get("height", data.get("height", 16))
    return f'viewBox="{left} {top} {width} {height}">{icon["body"]}</svg>'


def icon_svg(sets, picture):
    """One icon fills the square; icons joined by "+" share it side by side."""
    sources = picture_sources(picture)
    side = PICTURE_SIZE / len(sources)
    top = (PICTURE_SIZE - side) / 2
    parts = "".join(f'<svg x="{i * side}" y="{top}" width="{side}" height="{side}" {icon_body(sets, source)}'
                    for i, source in enumerate(sources))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {PICTURE_SIZE} {PICTURE_SIZE}" '
            f'width="{PICTURE_SIZE}" height="{PICTURE_SIZE}">{parts}</svg>')


def picture_file(word, folder=PICTURE_FOLDER):
    """Where the program finds a word's picture: its exercise lines name it \\Beeld\\<word>.gif."""
    return folder / f"{word}.gif"


def render_picture(svg, target, scratch):
    """A 300 x 300 GIF whose edge pixels are blended with the main window's
    grey, so the transparent picture shows without a jagged rim."""
    svg_path = scratch / "icon.svg"
    png_path = scratch / "icon.png"
    svg_path.write_text(svg, encoding="utf-8")
    subprocess.run(["rsvg-convert", "-w", str(PICTURE_SIZE), "-h", str(PICTURE_SIZE),
                    "-o", str(png_path), str(svg_path)], check=True)
    # Blend every visible pixel with the window grey and keep only a one-bit
    # mask, which is all GIF transparency can hold.
    subprocess.run(["convert", str(png_path),
                    "(", "+clone", "-alpha", "extract", "-threshold", "8%", ")",
                    "(", "-clone", "0", "-background", WINDOW_GREY, "-flatten", ")",
                    "-delete", "0", "+swap", "-alpha", "off",
                    "-compose", "CopyOpacity", "-composite", "-strip", str(target)], check=True)
