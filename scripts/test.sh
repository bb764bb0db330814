#!/usr/bin/env bash
# Sets up, builds and runs every test headless, after the check of the folders' includes; with
# --sanitize in the sanitizer build, where any sanitizer report fails the test that caused it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-includes.sh
folder=build
if [ "${1:-}" = "--sanitize" ]; then
  folder=build-sanitize
  # Leaks are not hunted: the media and sound libraries keep theirs until exit.
  export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
fi
scripts/setup.sh
scripts/build.sh "$@"
export QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
ctest --test-dir "$folder" --output-on-failure -j "$(nproc)"
