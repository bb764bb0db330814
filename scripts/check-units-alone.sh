#!/usr/bin/env bash
# Checks that every source file compiles on its own includes: configures a build of everything in
# FOLDER (build-alone unless given) without unity batches and without precompiled headers, so that
# each file is a unit of its own, and compiles every unit there, unoptimised. Nothing is linked:
# whether a unit compiles is all it tells.
#
# scripts/check-units-alone.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
folder=${1:-build-alone}
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O0 -DNDEBUG" \
  -DCMAKE_UNITY_BUILD=OFF -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
# Every unit's object, and what they need made first (Qt's generated code).
mapfile -t objects < <(ninja -C "$folder" -t targets all | sed -n 's/\.o: CXX_COMPILER__.*/.o/p')
ninja -C "$folder" "${objects[@]}"
