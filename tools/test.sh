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
# each step took.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
fuzz_seconds=${VINDREL_FUZZ_SECONDS:-60}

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
"$root/tools/build.sh" -DVINDREL_TESTS=ON "${common[@]}"

section "Tests"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

section "Debian package"
"$root/tools/package.sh" "${common[@]}"
PYTHONPATH="$root/tools" python3 "$root/tests/e2e/e2e_package.py" --deb "$root"/build-package/vindrel_*_amd64.deb

section "Build with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DVINDREL_SANITIZE=ON -DVINDREL_BENCH=OFF "${common[@]}" >/dev/null
cmake --build "$root/build-asan" -j"$jobs"

section "Tests with AddressSanitizer and UndefinedBehaviorSanitizer"
# The end-to-end tests run here too: the real program, played through, under
# the sanitizers.
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$root/tools/lsan-system-libraries.supp" \
    ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"

section "Fuzzing, ${fuzz_seconds} s per target"
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ "${common[@]}" \
      -DVINDREL_FUZZ=ON -DVINDREL_BENCH=OFF -DVINDREL_FUZZ_SECONDS="$fuzz_seconds" >/dev/null
cmake --build "$root/build-fuzz" -j"$jobs" --target fuzzers
# Each target is bounded by time, not by work: all of them fuzz at once.
fuzz_targets=$(ctest --test-dir "$root/build-fuzz" -N -L fuzz | grep -c 'Test *#')
ctest --test-dir "$root/build-fuzz" --output-on-failure -j"$fuzz_targets" -L fuzz

section ""
printf '\n==== All tests passed. Time per step:\n'
printf '%s\n' "${timings[@]}"
printf '%5d s  in all\n' "$SECONDS"
