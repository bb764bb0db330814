#!/usr/bin/env bash
# Sets up, builds the program (not the tests, which scripts/test.sh adds) and starts Cobaltquill.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh --program
exec build/cobaltquill
