#!/usr/bin/env bash
# Builds, writes the busy decade once into a cache folder, and times the user's actions on a copy
# of it. Arguments go to the benchmark (for example --benchmark_filter=Invoice). The seed is
# COBALTQUILL_BENCH_SEED (1 unless set); delete the cache folder to write the data anew.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
seed=${COBALTQUILL_BENCH_SEED:-1}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/cobaltquill-bench/busy-decade-seed-$seed
database="$cache/Cobaltquill Data/CobaltquillDatabase.rsd"
if [ ! -f "$database" ]; then
  # Written beside its place and moved in whole, so an interrupted run leaves no half decade.
  rm -rf "$cache.partial"
  build/bench/generate_busy_decade "$cache.partial" "$seed" >/dev/null
  mkdir -p "$(dirname "$cache")"
  mv "$cache.partial" "$cache"
fi
echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
export QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
build/bench/busy_decade_bench --database="$database" "$@"
