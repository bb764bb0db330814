#!/usr/bin/env bash
# Configures and builds into build/, or with --sanitize an AddressSanitizer and
# UndefinedBehaviorSanitizer build into build-sanitize/.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
  folder=build-sanitize
  # Any report stops the program, so that a test that triggers one fails.
  sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  # Light optimisation and line tables only: enough for readable reports, and a quicker build.
  # The benchmarks are left out: timing them under the sanitizers tells nothing.
  flags=("-DCMAKE_CXX_FLAGS=$sanitize" "-DCMAKE_EXE_LINKER_FLAGS=$sanitize"
         "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" "-DCOBALTQUILL_BENCH=OFF")
fi
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build "$folder"
