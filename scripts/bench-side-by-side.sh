#!/usr/bin/env bash
# Times two or more builds side by side: runs each build's benchmark in turn, round after round,
# on the same busy decade, and prints each action's median per build and its ratio to the first.
# Nothing is built here: build each commit in a worktree of its own first (scripts/build.sh).
#
# scripts/bench-side-by-side.sh [--rounds=N] [--scale=N] [--keep=FOLDER] BUILD BUILD... [-- benchmark options]
#   BUILD      a build folder holding bench/busy_decade_bench; the first is the one compared with,
#              and its generator writes the busy decade where it is missing: give today's first
#   --rounds   how many times each build runs (5 unless set)
#   --scale    times them on N busy decades, every count of the decade times N (1 unless set); a
#              list such as 1,10 times every build on each size in every round
#   --keep     keeps every run's output in FOLDER, to read again with scripts/bench-medians.sh
# For example, the Register's and the lists' openings of two commits, five rounds:
#   scripts/bench-side-by-side.sh build ../speed-21414ff/build -- --benchmark_filter=Reports
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
rounds=5
scale=1
keep=
builds=()
while [ $# -gt 0 ]; do
  case "$1" in
  --rounds=*) rounds=${1#--rounds=} ;;
  --scale=*) scale=${1#--scale=} ;;
  --keep=*) keep=${1#--keep=} ;;
  --) shift && break ;;
  *)
    [ -d "$1" ] || { echo "no build folder $1" >&2; exit 2; }
    builds+=("$(cd "$1" && pwd)")
    ;;
  esac
  shift
done
if [ ${#builds[@]} -lt 2 ]; then
  sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
  exit 2
fi
for build in "${builds[@]}"; do
  [ -x "$build/bench/busy_decade_bench" ] || { echo "$build has no bench/busy_decade_bench" >&2; exit 2; }
done

# The decades scripts/bench.sh keeps, written by the first build's generator when missing. Each
# build on each size is a column of its own.
IFS=, read -r -a scales <<<"$scale"
databases=()
columns=()
labels=()
for size in "${scales[@]}"; do
  database=$("$here/busy-decade.sh" "${builds[0]}/bench/generate_busy_decade" "$size")
  for build in "${builds[@]}"; do
    databases+=("$database")
    columns+=("$build")
    label="$(basename "$(dirname "$build")")/$(basename "$build")"
    [ ${#scales[@]} -eq 1 ] || label="$label, $size decade$([ "$size" = 1 ] || echo s)"
    labels+=("$label")
  done
done

runs=${keep:-$(mktemp -d)}
mkdir -p "$runs"
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
trap 'rm -rf "$XDG_RUNTIME_DIR"; [ -n "$keep" ] || rm -rf "$runs"' EXIT
echo "Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ *//')"
for round in $(seq "$rounds"); do
  # Every other round runs the columns the other way round, so that none is always first.
  order=("${!columns[@]}")
  [ $((round % 2)) -eq 1 ] || order=($(printf '%s\n' "${order[@]}" | sort -rn))
  for index in "${order[@]}"; do
    echo "round $round of $rounds: ${labels[$index]}" >&2
    # Named column, then round, so that a column's runs sort together.
    output="$runs/$(printf 'build%02d-round%03d' "$index" "$round").txt"
    "${columns[$index]}/bench/busy_decade_bench" --database="${databases[$index]}" "$@" >"$output" 2>"${output%.txt}.err"
  done
done
"$here/bench-medians.sh" "$runs" "${labels[@]}"
