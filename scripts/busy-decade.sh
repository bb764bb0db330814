#!/usr/bin/env bash
# Prints the path of the busy decade that the benchmarks keep, at a size of SCALE decades (1, or
# every count times SCALE), writing it first with GENERATOR where it is missing. It is kept in
# ~/.cache/cobaltquill-bench/ (delete it to write it anew); the seed is COBALTQUILL_BENCH_SEED, 1
# unless set.
#
# scripts/busy-decade.sh GENERATOR SCALE
set -euo pipefail
[ $# -eq 2 ] || { sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2; }
generator=$1
scale=$2
seed=${COBALTQUILL_BENCH_SEED:-1}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/cobaltquill-bench/busy-decade-seed-$seed
[ "$scale" = 1 ] || cache=$cache-scale-$scale
database="$cache/Cobaltquill Data/CobaltquillDatabase.rsd"
if [ ! -f "$database" ]; then
  # Written beside its place and moved in whole, so an interrupted run leaves no half decade.
  rm -rf "$cache.partial"
  # A generator older than --scale writes one decade, and is told of no other size.
  sized=()
  [ "$scale" = 1 ] || sized=(--scale "$scale")
  "$generator" "$cache.partial" "$seed" "${sized[@]}" >/dev/null ||
    { echo "$generator could not write $scale busy decades: give a build that can first" >&2; exit 1; }
  mkdir -p "$(dirname "$cache")"
  mv "$cache.partial" "$cache"
fi
echo "$database"
