#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

# Builds Vindrel and runs every test, in four builds:
#   build/          the program as shipped, with its tests and the end-to-end
#                   tests on a virtual X display;
#   build-package/  the Debian package (tools/package.sh), checked by lintian
#                   and the validators, and played from a throw-away root;
#   build-asan/     the same tests with AddressSanitizer and UndefinedBehaviorSanitizer;
#   build-fuzz/     the libFuzzer targets (clang), each fuzzing for a bounded time
#                   (VINDREL_FUZZ_SECONDS, 60 by default).
# Every build treats compiler warnings as errors, and goes through ccache where
# the machine has it. Needs no display and no sound card. Ends with the time
# each step took, and fails when anything it started still runs at its end,
# also when it ends early (a failure, Ctrl-C, a kill): those are listed and ended.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
fuzz_seconds=${VINDREL_FUZZ_SECONDS:-60}

# Everything this run starts inherits the mark, also what runs outside the
# tree: the end-to-end tests' X servers, window managers and copies of the program.
export VINDREL_TEST_RUN="$$-$(date +%s%N)"

# The processes still running that this run started (other than this
# script): those carrying its mark, and any whose executable lies in the tree.
# The few programs that look carry no mark themselves.
leftovers() {
    local mark=$VINDREL_TEST_RUN pid
    for pid in $(unset VINDREL_TEST_RUN
                 { grep -lzx "VINDREL_TEST_RUN=$mark" /proc/[0-9]*/environ
                   find /proc -mindepth 2 -maxdepth 2 -name exe -lname "$root/*"; } 2>/dev/null | cut -d/ -f3 | sort -un); do
        [ "$pid" != $$ ] || continue
        printf '%7d  %s\n' "$pid" "$({ tr '\0' ' ' <"/proc/$pid/cmdline"; } 2>/dev/null | cut -c1-150)"
    done
}

finish() {
    local status=$? left tries
    trap - EXIT INT TERM
    # A step cut short by a signal ends first, and with it the tests it runs
    # (each dies with its parent); that takes a moment, so wait a little.
    [ -z "$running" ] || kill -TERM "$running" 2>/dev/null || true
    left=$(leftovers)
    for ((tries = 0; tries < 25 && ${#left} > 0; ++tries)); do
        sleep 0.2
        left=$(leftovers)
    done
    if [ -n "$left" ]; then
        printf '\n==== FAILED: still running after the tests, ended now:\n%s\n' "$left" >&2
        awk '{print $1}' <<<"$left" | xargs -r kill -KILL 2>/dev/null || true
        [ "$status" -ne 0 ] || status=1
    fi
    exit "$status"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Runs a step in the background and waits for it, so that a signal to this
# script is acted on at once rather than when the step ends.
running=""
step() {
    "$@" &
    running=$!
    wait "$running"
    running=""
}

common=(-DVINDREL_WERROR=ON)
command -v ccache >/dev/null && common+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

timings=()
step_name=""
step_start=$SECONDS
section() {
    [ -n "$step_name" ] && timings+=("$(printf '%5d s  %s' $((SECONDS - step_start)) "$step_name")")
    step_name=$*
    step_start=$SECONDS
    [ -n "$step_name" ] && printf '\n==== %s\n' "$step_name"
    return 0
}

section "Setup and build"
step "$root/tools/build.sh" -DVINDREL_TESTS=ON "${common[@]}"

section "Tests"
step ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

section "Debian package"
step "$root/tools/package.sh" "${common[@]}"
step env PYTHONPATH="$root/tools" python3 "$root/tests/e2e/e2e_package.py" --deb "$root"/build-package/vindrel_*_amd64.deb

section "Build with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DVINDREL_SANITIZE=ON -DVINDREL_BENCH=OFF "${common[@]}" >/dev/null
step cmake --build "$root/build-asan" -j"$jobs"

section "Tests with AddressSanitizer and UndefinedBehaviorSanitizer"
# The end-to-end tests run here too: the real program, played through, under
# the sanitizers.
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$root/tools/lsan-system-libraries.supp" \
    step ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"

section "Fuzzing, ${fuzz_seconds} s per target"
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ "${common[@]}" \
      -DVINDREL_FUZZ=ON -DVINDREL_BENCH=OFF -DVINDREL_FUZZ_SECONDS="$fuzz_seconds" >/dev/null
step cmake --build "$root/build-fuzz" -j"$jobs" --target fuzzers
# Each target is bounded by time, not by work: all of them fuzz at once.
fuzz_targets=$(ctest --test-dir "$root/build-fuzz" -N -L fuzz | grep -c 'Test *#')
step ctest --test-dir "$root/build-fuzz" --output-on-failure -j"$fuzz_targets" -L fuzz

section ""
printf '\n==== All tests passed. Time per step:\n'
printf '%s\n' "${timings[@]}"
printf '%5d s  in all\n' "$SECONDS"
