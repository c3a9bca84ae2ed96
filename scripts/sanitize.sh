#!/usr/bin/env bash
# Builds the project a second time with AddressSanitizer and UBSan
# (-DZU_SANITIZE=ON, RelWithDebInfo) in build-asan and runs the tests of the
# data, analysis, glyph, finder, practice and typing (type-along) areas there,
# window tests aside.
# Any sanitizer report fails the test it comes from.
#
#   scripts/sanitize.sh [ctest arguments …]
set -euo pipefail
cd "$(dirname "$0")/.."

build=${SANITIZE_BUILD:-build-asan}
jobs=${SANITIZE_JOBS:-2}
labels='^(data|analysis|glyph|finder|practice|typing)$'

launcher=()
command -v ccache >/dev/null 2>&1 && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The character data compiled by the normal build of the same sources (`make
# test` runs first in CI) is copied rather than compiled again; set
# SANITIZE_DATA_FROM= (empty) to compile it here with the sanitizers too.
data_from=${SANITIZE_DATA_FROM-$PWD/build}
if [ -n "$data_from" ] && [ ! -f "$data_from/wbdata.dll" ]; then data_from=; fi
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZU_SANITIZE=ON -DZU_DATA_FROM="$data_from" \
  "${launcher[@]}" >/dev/null

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitizer/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen

# Only the tests that run here, and what they need (the data compiler, the
# program for the command-line tests), are built.
mapfile -t tests < <(cd "$build" && ctest -N -L "$labels" -LE window | sed -n 's/^ *Test *#[0-9]*: *//p')
[ ${#tests[@]} -gt 0 ] || { echo "no sanitizer tests found"; exit 1; }
cmake --build "$build" -j"$jobs" --target "${tests[@]}"
cd "$build" && ctest -L "$labels" -LE window --output-on-failure -j"$jobs" "$@"
