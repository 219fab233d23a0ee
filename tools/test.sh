#!/usr/bin/env bash
# Builds Vindrel and runs every test, in four builds:
#   build/          the program as shipped, with its tests and the end-to-end
#                   tests on a virtual X display;
#   build-package/  the Debian package (tools/package.sh), checked by lintian
#                   and the validators, and played from a throw-away root;
#   build-asan/     the same tests with AddressSanitizer and UndefinedBehaviorSanitizer;
#   build-fuzz/     the libFuzzer targets (clang), each fuzzing for a bounded time
#                   (VINDREL_FUZZ_SECONDS, 60 by default).
# Needs no display and no sound card.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)
fuzz_seconds=${VINDREL_FUZZ_SECONDS:-60}

section() { printf '\n==== %s\n' "$*"; }

section "Setup and build"
"$root/tools/build.sh" -DVINDREL_TESTS=ON

section "Tests"
ctest --test-dir "$root/build" --output-on-failure -j"$jobs"

section "Debian package"
"$root/tools/package.sh"
python3 "$root/tests/e2e/e2e_package.py" --deb "$root"/build-package/vindrel_*_amd64.deb

section "Tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
      -DVINDREL_SANITIZE=ON -DVINDREL_BENCH=OFF >/dev/null
cmake --build "$root/build-asan" -j"$jobs"
# The end-to-end tests run here too: the real program, played through, under
# the sanitizers.
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions="$root/tools/lsan-system-libraries.supp" \
    ctest --test-dir "$root/build-asan" --output-on-failure -j"$jobs"

section "Fuzzing, ${fuzz_seconds} s per target"
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ \
      -DVINDREL_FUZZ=ON -DVINDREL_BENCH=OFF -DVINDREL_FUZZ_SECONDS="$fuzz_seconds" >/dev/null
cmake --build "$root/build-fuzz" -j"$jobs" --target fuzzers
ctest --test-dir "$root/build-fuzz" --output-on-failure -j"$jobs" -L fuzz
