#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

# Builds Vindrel when needed, measures it and writes bench/RESULTS.md: start-up
# time to the splash beside a bare Qt 6 window's, the time to Voortgang on
# a log of 100,000 answers beside it too, memory with the main window shown, processor share
# while idle and while a help window scrolls, and the benchmark programs
# (help tick, sound latency, exercise loading and best-results update, the
# proposed exercises' quality and speed, opening the settings, the answer log and Voortgang,
# practice "op maat" and its learner simulation).
# Runs the real program on a virtual X display (Xvfb) without a sound card.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build"
results="$root/bench/RESULTS.md"
starts=7          # start-ups timed, of the game and of the bare window each
sample_seconds=10 # length of each processor-share sample
idle_seconds=30   # the idle share without a sound device is small: a longer sample

"$root/tools/build.sh" -DVINDREL_BENCH=ON >/dev/null

# Where the main window's controls stand, written by the build from the
# window's design (it comes with the tests).
geometry="$build/mainwindow-geometry.sh"
[ -f "$geometry" ] || { echo "$geometry is missing: build with -DVINDREL_TESTS=ON" >&2; exit 1; }
. "$geometry"
# Without a window manager the main window stands at its designed place and
# size; where its design area stands in it at the original size (--zoom 1)
# the build's placement program says, by the program's own rule.
read -r window_x window_y window_width window_height <<<"$window_box"
read -r _ design_left design_top <<<"$("$placement_program" --placement "$window_width" "$window_height" 1)"
main_left=$((window_x + design_left))
main_top=$((window_y + design_top))

work=$(mktemp -d)
xvfb_pid=""
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A display of our own on the first free number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=":$(cat "$work/display")"
export SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime"
export XDG_DATA_HOME="$work/data-home" XDG_CONFIG_HOME="$work/config-home"
mkdir -m 700 "$work/runtime"

# A copy of the application folder, so that no score file of a real build is touched.
cp -r "$build/app" "$work/app"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Arguments, if any, are VAR=value settings for the program's environment.
start_program() {
    (cd "$work/app" && exec env "$@" ./vindrel --zoom 1 >/dev/null 2>&1) &
    program_pid=$!
}

# The reference: a bare Qt 6 window, started the same way.
start_bare_window() {
    (cd "$work/app" && exec "$build/bench/barewindow" >/dev/null 2>&1) &
    program_pid=$!
}

# The program ends only through its goodbye screen, and once the sound is
# started SDL turns SIGTERM into an event the program does not read.
stop_program() {
    kill -KILL "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

# Waits for a visible window that xdotool search finds with the given options.
wait_for_window() {
    local deadline=$(($(now_ms) + 30000))
    until xdotool search --onlyvisible "$@" >/dev/null 2>&1; do
        [ "$(now_ms)" -lt "$deadline" ] || { echo "no window $* appeared" >&2; exit 1; }
        sleep 0.005
    done
}

# Clicks the middle of a control given as "left top width height".
click_control() {
    local left top width height
    read -r left top width height <<<"$1"
    xdotool mousemove --sync $((main_left + left + width / 2)) $((main_top + top + height / 2)) click 1
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Processor time of the program over the given seconds (sample_seconds when
# none are given), as a share of one core.
cpu_share() {
    local seconds=${1:-$sample_seconds} ticks_per_second before after
    ticks_per_second=$(getconf CLK_TCK)
    before=$(awk '{ print $14 + $15 }' "/proc/$program_pid/stat")
    sleep "$seconds"
    after=$(awk '{ print $14 + $15 }' "/proc/$program_pid/stat")
    awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" 'BEGIN { printf "%.2f %%", 100 * t / (hz * s) }'
}

# Prints how long it took from the given start until a visible window that
# xdotool search finds with the options that follow appeared, then ends the program.
time_first_window() {
    local started=$1
    shift
    wait_for_window "$@"
    echo $(($(now_ms) - started))
    stop_program
}

echo "Start-up to the first window: the game and a bare Qt 6 window in turn, $starts times each"
: >"$work/startups-game"
: >"$work/startups-bare"
for _ in $(seq "$starts"); do
    # The splash, untitled, is the game's first window.
    started=$(now_ms)
    start_program
    time_first_window "$started" --class vindrel >>"$work/startups-game"
    started=$(now_ms)
    start_bare_window
    time_first_window "$started" --class barewindow >>"$work/startups-bare"
done
startup_median=$(median <"$work/startups-game")
startup_all=$(paste -sd, "$work/startups-game" | sed 's/,/, /g')
bare_median=$(median <"$work/startups-bare")
bare_all=$(paste -sd, "$work/startups-bare" | sed 's/,/, /g')
startup_ratio=$(awk -v g="$startup_median" -v b="$bare_median" 'BEGIN { printf "%.2f", g / b }')

echo "Voortgang with 100,000 answers and a bare Qt 6 window in turn, $starts times each"
answer_log="$XDG_DATA_HOME/Vindrel/antwoorden.csv"
mkdir -p "$(dirname "$answer_log")"
"$build/bench/progress/make_answer_log" "$answer_log"
start_progress() {
    (cd "$work/app" && exec ./vindrel-volwassenen --voortgang >/dev/null 2>&1) &
    program_pid=$!
}
# Once untimed, so that every timed start finds the files in the cache.
start_progress
time_first_window "$(now_ms)" --name 'Voortgang$' >/dev/null
: >"$work/startups-progress"
: >"$work/startups-progress-bare"
for _ in $(seq "$starts"); do
    started=$(now_ms)
    start_progress
    time_first_window "$started" --name 'Voortgang$' >>"$work/startups-progress"
    started=$(now_ms)
    start_bare_window
    time_first_window "$started" --class barewindow >>"$work/startups-progress-bare"
done
rm -f "$answer_log"
progress_median=$(median <"$work/startups-progress")
progress_all=$(paste -sd, "$work/startups-progress" | sed 's/,/, /g')
progress_bare_median=$(median <"$work/startups-progress-bare")
progress_bare_all=$(paste -sd, "$work/startups-progress-bare" | sed 's/,/, /g')

echo "Processor share without a sound device"
# As on a computer without a sound card: the ALSA driver starts, but no
# device can be opened.
start_program SDL_AUDIODRIVER=alsa AUDIODEV=vindrel-no-device
wait_for_window --name '^JE NAAM IS \.\.\.$'
sleep 2
idle_no_device=$(cpu_share "$idle_seconds")
stop_program

echo "Memory and processor share"
start_program
wait_for_window --name '^JE NAAM IS \.\.\.$'
sleep 1
rss_prompt=$(awk '/^VmRSS/ { printf "%.1f MiB", $2 / 1024 }' "/proc/$program_pid/status")
xdotool key Return
sleep 2
rss_main=$(awk '/^VmRSS/ { printf "%.1f MiB", $2 / 1024 }' "/proc/$program_pid/status")
idle_music=$(cpu_share)
click_control "$imgMuziek_box" # music off
sleep 1
idle_quiet=$(cpu_share)
click_control "$imgHelp_box"
sleep 1
help_scrolling=$(cpu_share)
rss_help=$(awk '/^VmRSS/ { printf "%.1f MiB", $2 / 1024 }' "/proc/$program_pid/status")
stop_program

# Runs a benchmark program; its figures (standard output) go into the results,
# its remarks (standard error) to the terminal.
run_bench() {
    local program="$build/bench/$1"
    shift
    if [ -x "$program" ]; then
        "$@" "$program"
    else
        echo "($(basename "$program") is not built)"
    fi
}
echo "Benchmark programs"
help_ticks=$(run_bench help/bench_help env QT_QPA_PLATFORM=offscreen)
audio_latency=$(run_bench bench_audio env)
engine=$(run_bench bench_engine env)
progress=$(run_bench progress/bench_progress env QT_QPA_PLATFORM=offscreen)
wordlist=$(run_bench wordlist/bench_wordlist env QT_QPA_PLATFORM=offscreen)
shelf=$(run_bench wordlist/bench_shelf env QT_QPA_PLATFORM=offscreen)
practice=$(run_bench practice/bench_practice env)
learners=$(run_bench practice/bench_learners env)
learners_held_out=$(run_bench practice/bench_learners env VINDREL_HELD_OUT_LEARNERS=1)

cpu_model=$(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo)
memory=$(awk '/^MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)
commit=$(git -C "$root" rev-parse --short HEAD 2>/dev/null || echo unknown)

cat >"$results" <<EOF
# Vindrel benchmark figures

Measured by \`bench/run.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'), commit $commit, build type RelWithDebInfo.

| Machine | |
|---|---|
| Processor | ${cpu_model:-unknown} |
| Cores | $(nproc) |
| Memory | $memory |
| System | $(. /etc/os-release && echo "$PRETTY_NAME"), $(uname -r) |
| Display | Xvfb 1024x768x24, no window manager; SDL audio driver "dummy" (or "alsa" without a device, where said) |

The machine is shared with other work, so single figures vary; medians are
given where the figure was taken more than once.

## The program

| Measure | Figure |
|---|---|
| Start of the process until the splash is visible (median of $starts) | $startup_median ms (each: $startup_all ms) |
| The same for a bare Qt 6 window (bench/startup/barewindow.cpp), in turn with the game (median of $starts) | $bare_median ms (each: $bare_all ms) |
| Start-up of the game against the bare window | ${startup_ratio}× |
| Start of \`vindrel-volwassenen --voortgang\` until Voortgang is visible, 100,000 answers in the log (bench/progress/classlog.cpp), warm cache (median of $starts) | $progress_median ms (each: $progress_all ms) |
| The bare Qt 6 window, in turn with Voortgang (median of $starts) | $progress_bare_median ms (each: $progress_bare_all ms) |
| Resident memory, main window with the name prompt | $rss_prompt |
| Resident memory, main window after the name prompt | $rss_main |
| Resident memory, with one help window open | $rss_help |
| Processor share while idle without a sound device: name prompt open, title marquee running | $idle_no_device of one core |
| Processor share while idle: title marquee running, start-up tune playing | $idle_music of one core |
| Processor share while idle: title marquee running, music off | $idle_quiet of one core |
| Processor share with one help window scrolling (music off) | $help_scrolling of one core |

Processor shares are taken from /proc/<pid>/stat over $sample_seconds s each, the
share without a sound device over $idle_seconds s. That one runs SDL's ALSA
driver with a device name that does not exist; the others send the sound to
SDL's dummy driver, for which the music is synthesised from MIDI all the same.

## Help window tick (bench/help)

\`\`\`
$help_ticks
\`\`\`

## Answer sounds (bench_audio)

\`\`\`
$audio_latency
\`\`\`

## Exercise loading and best-results update (bench_engine)

\`\`\`
$engine
\`\`\`

## Answer log and progress window (bench_progress)

\`\`\`
$progress
\`\`\`

## Exercises proposed from plain words (bench/wordlist)

Each word of \`bench/wordlist/words.txt\`, common words of groep 3 to 5
annotated by hand with the spelling points they hold and the misspellings a
child could make of each, gets the exercise the list proposer makes for the
whole list. A proposal is good when its gap lies on an annotated point, its
right group completes the word, its two wrong groups give misspellings
annotated for that point, and the point's right group does not stand in the
same place in every exercise. The time for 100 words is set beside the time
the word-list checker takes to check the 100 exercises they make, the step
that follows in the same window.

\`\`\`
$wordlist
\`\`\`

## Opening the settings: the shelf of lists (bench/wordlist/bench_shelf)

The settings show every list with the checker's verdict on it. The first
opening checks each shipped list, as every opening did before the verdicts
were kept; later openings read each list and look at its pictures' sizes and
times, and check again only what changed.

\`\`\`
$shelf
\`\`\`

## Practice "op maat": mastery model and picker (bench/practice/bench_practice)

\`\`\`
$practice
\`\`\`

## Practice "op maat" against the design's way: simulated learners (bench/practice/bench_learners)

\`\`\`
$learners
\`\`\`

The same with other children and seeds, never used to tune op maat: a check
that what it gains does not hold only for the children above.

\`\`\`
$learners_held_out
\`\`\`
EOF
echo "Wrote $results"
