#!/usr/bin/env bash
# Sets up, builds and runs every test headless, after the check of the folders' includes.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-includes.sh
scripts/setup.sh
scripts/build.sh
export QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
ctest --test-dir build --output-on-failure -j "$(nproc)"
