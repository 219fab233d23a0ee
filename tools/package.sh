#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The Vindrel developers

# Builds the Debian package: a Release build without tests in build-package/,
# with Debian's hardening flags and laid out the Debian way, packed by CPack.
# Prints the path of the package (build-package/vindrel_<version>_amd64.deb).
# Extra arguments go to CMake.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-package"
"$root/tools/setup.sh"

# Debian's flags without -g: CPack strips the program anyway.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flag() { dpkg-buildflags --get "$1" | sed -E 's/(^| )-g( |$)/ /'; }
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVINDREL_TESTS=OFF -DVINDREL_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="$(flag CPPFLAGS) $(flag CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flag LDFLAGS)" -DCMAKE_MODULE_LINKER_FLAGS="$(flag LDFLAGS)" \
      -DCMAKE_INSTALL_PREFIX=/usr -DVINDREL_INSTALL_LAUNCHERDIR=games "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/vindrel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
ls "$build"/vindrel_*.deb
