#!/usr/bin/env bash
# Configures and builds into build/; with --sanitize an AddressSanitizer and
# UndefinedBehaviorSanitizer build into build-sanitize/; with --thread a ThreadSanitizer build of
# the tests that start threads into build-thread/.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=build
# lld links in a third of the time ld takes, and there are some thirty executables to link.
linker="-fuse-ld=lld"
# Line tables only, as for the tests: enough for a backtrace, and the build a quarter quicker.
flags=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_EXE_LINKER_FLAGS=$linker"
       "-DCMAKE_SHARED_LINKER_FLAGS=$linker")
# The optimisation that keeps code as written, and line tables only: readable reports, and a build
# a third quicker than with -O1 (the sanitizers' checks are the same).
# The benchmarks are left out: timing them under a sanitizer tells nothing.
# Their tests run several times slower, so each may run longer before it counts as hung.
light=("-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-Og -g1" "-DCOBALTQUILL_BENCH=OFF" "-DCOBALTQUILL_TEST_TIMEOUT=900")
if [ "${1:-}" = "--sanitize" ]; then
  folder=build-sanitize
  # Any report stops the program, so that a test that triggers one fails.
  sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
  flags=("-DCMAKE_CXX_FLAGS=$sanitize" "-DCMAKE_EXE_LINKER_FLAGS=$linker $sanitize"
         "-DCMAKE_SHARED_LINKER_FLAGS=$linker" "${light[@]}")
elif [ "${1:-}" = "--thread" ]; then
  folder=build-thread
  # The tests of the folders whose code starts threads: printing's layout and replay, the
  # reading threads and the readings apart (reports, catalogue, stock, start-up, backup and
  # restore), the help viewer's media engine and script watchdog.
  tested="platform;db;app;catalog;printing;preferences;reports;help;mainwindow"
  flags=("-DCMAKE_CXX_FLAGS=-fsanitize=thread" "-DCMAKE_EXE_LINKER_FLAGS=$linker -fsanitize=thread"
         "-DCMAKE_SHARED_LINKER_FLAGS=$linker" "${light[@]}"
         "-DCOBALTQUILL_TEST_FOLDERS=$tested" "-DCOBALTQUILL_INSTALL_TESTS=OFF")
fi
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
# --program, for scripts/run.sh: only the program and its guide, in the same folder with the same
# settings, so that the tests and benchmarks scripts/test.sh builds there later come on top.
if [ "${1:-}" = "--program" ]; then
  cmake --build "$folder" --target cobaltquill
else
  cmake --build "$folder"
fi
