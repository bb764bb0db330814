#!/usr/bin/env bash
# Builds, writes the busy decade once into a cache folder (scripts/busy-decade.sh), and times the
# user's actions on a copy of it. --scale=N times them on N busy decades (every count of the
# decade times N); the other arguments go to the benchmark (for example
# --benchmark_filter=Invoice).
set -euo pipefail
cd "$(dirname "$0")/.."
scale=1
arguments=()
for argument in "$@"; do
  case "$argument" in
  --scale=*) scale=${argument#--scale=} ;;
  *) arguments+=("$argument") ;;
  esac
done
scripts/setup.sh
scripts/build.sh
database=$(scripts/busy-decade.sh build/bench/generate_busy_decade "$scale")
echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
export QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
build/bench/busy_decade_bench --database="$database" ${arguments[@]+"${arguments[@]}"}
