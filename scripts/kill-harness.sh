#!/usr/bin/env bash
# Builds, then kills backup, restore and the shut-down with SIGKILL at each of their write-side
# calls in every scenario, starts again after each kill, and prints the figures: trials, mixed
# pairs, leftovers, lost databases. Then the same for a printout into a PDF over an earlier one. The test suite
# runs only a sample of these trials.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
build/tests/preferences/data_copy_kill_harness 2> >(grep -v -e propagateSizeHints -e 'support raise' >&2)
build/tests/platform/staged_pdf_kill_harness
