#!/usr/bin/env bash
# Builds everything (installing what is missing) and runs every test.
#   ./test.sh            the normal build
#   ./test.sh --sanitize the same tests built with AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh

dir=build/test
# The benchmarks are built (not run) so that they keep compiling; run them with
# build/test/bench/idle_bench.
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DIDLE_BUILD_BENCH=ON)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build/sanitize
  flags=(-DCMAKE_BUILD_TYPE=Debug -DIDLE_SANITIZE=ON)
fi
jobs="$(nproc)"
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$dir" --output-on-failure -j"$jobs"
