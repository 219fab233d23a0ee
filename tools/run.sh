#!/usr/bin/env bash
# Builds Vindrel and starts it with its application folder as the current folder.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/tools/build.sh"
cd "$root/build/app"
exec ./vindrel
