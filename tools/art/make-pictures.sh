#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

# Re-renders the program's two large pictures from their SVG sources:
#   tools/art/vindrel-picture.svg -> data/Beeld/vindrel.gif  (main window and goodbye screen)
#   tools/art/scores-picture.svg  -> data/Beeld/scores.gif   (backdrop of the best results)
# Each is rendered at twice the size of the frame it is shown in, so it stays sharp when scaled,
# on white, then reduced to a 256-colour GIF with error diffusion so the soft gradients do not band.
# Needs rsvg-convert (librsvg2-bin), ImageMagick's convert and the Liberation Sans font
# (fonts-liberation2). Run from anywhere: sh tools/art/make-pictures.sh
set -eu

art_dir=$(cd "$(dirname "$0")" && pwd)
picture_dir="$(cd "$art_dir/../.." && pwd)/data/Beeld"
work_dir=$(mktemp -d)
trap 'rm -rf "$work_dir"' EXIT

fc-list | grep -q "Liberation Sans" || { echo "The Liberation Sans font is missing (fonts-liberation2)." >&2; exit 1; }

render() { # source.svg width height target.gif
    rsvg-convert --width "$2" --height "$3" --background-color white "$art_dir/$1" -o "$work_dir/picture.png"
    convert "$work_dir/picture.png" -strip -dither FloydSteinberg -colors 256 "$picture_dir/$4"
    echo "$picture_dir/$4"
}

mkdir -p "$picture_dir"
render vindrel-picture.svg 818 898 vindrel.gif
render scores-picture.svg 1548 1088 scores.gif
