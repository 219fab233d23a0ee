#!/bin/sh
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

# Remakes every sound of the program in data/Geluid: the two answer sounds,
# synthesised with sox, and the eight background tunes, from the ABC
# transcriptions in tunes/ with abc2midi.
# Needs: sox, abcmidi.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "$here/../../data" && pwd)/Geluid
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
# Repeatable dither, so that remaking changes no file that was not edited.
export SOX_OPTS=-R

# A bell-like note: a sine with a quieter octave above it, struck and dying away.
# note FILE FREQUENCY SECONDS
note() {
    sox -n -r 22050 -b 16 -c 1 "$work/fundamental.wav" synth "$3" sine "$2"
    sox -n -r 22050 -b 16 -c 1 "$work/overtone.wav" synth "$3" sine "$(awk "BEGIN { print $2 * 2 }")" vol 0.25
    sox -m "$work/fundamental.wav" "$work/overtone.wav" "$1" fade h 0.008 fade l 0 "$3" "$(awk "BEGIN { print $3 - 0.01 }")"
}

# Right: a bright chime rising a fifth, C6 then G6.
note "$work/low.wav" 1046.50 0.16
note "$work/high.wav" 1567.98 0.42
sox "$work/low.wav" "$work/high.wav" "$out/goed.wav" gain -n -1

# Wrong: a soft "boing" sliding down with a wobble, nothing harsh.
sox -n -r 22050 -b 16 -c 1 "$out/fout.wav" synth 0.5 triangle 330:140 \
    tremolo 11 45 fade q 0.01 0.5 0.3 lowpass 1800 gain -n -6

for abc in "$here"/tunes/*.abc; do
    name=$(basename "$abc" .abc)
    abc2midi "$abc" -o "$out/$name.mid" -silent >/dev/null
done
