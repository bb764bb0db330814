#!/usr/bin/env bash
# Sets up, builds and makes the Debian package of Cobaltquill in build/package/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cpack --config build/CPackConfig.cmake -B build/package
