#!/usr/bin/env bash
# Builds the game (installing what is missing) and plays it.
#   ./play.sh                          a window
#   ./play.sh --headless --seconds 60  no display; see ./play.sh --help
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DIDLE_BUILD_TESTS=OFF >/dev/null
cmake --build build/release --target idle-rpg -j"$(nproc)"
exec build/release/app/idle-rpg "$@"
