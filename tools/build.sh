#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

# Builds Vindrel into build/ (the application folder is build/app), installing
# missing packages first. build/ is configured when it is new or when CMake
# options are given (e.g. -DVINDREL_TESTS=ON); otherwise the developer's own
# configuration stands and Ninja reconfigures by itself when a CMake file changes.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/setup.sh"
if [ $# -gt 0 ] || [ ! -f "$root/build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
fi
cmake --build "$root/build" -j"$(nproc)"
