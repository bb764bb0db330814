#!/usr/bin/env bash
# Reads the benchmark runs that scripts/bench-side-by-side.sh kept and prints, per action, the
# median of each build's runs and each build's ratio to the first build; then, per long report,
# the medians of the memory held after its first and its last close, where a build's benchmark
# notes them. A build's runs are the files FOLDER/buildNN-*.txt, NN counted from 00 in the order
# of the labels.
#
# scripts/bench-medians.sh FOLDER LABEL LABEL...
set -euo pipefail
[ $# -ge 3 ] || { sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2; }
shopt -s nullglob
folder=$1
shift
labels=("$@")
files=()
for index in "${!labels[@]}"; do
  runs=("$folder/$(printf 'build%02d' "$index")"-*.txt)
  [ ${#runs[@]} -gt 0 ] || { echo "no runs of ${labels[$index]} in $folder" >&2; exit 2; }
  files+=("${runs[@]}")
done
awk -v labels="$(printf '%s\n' "$@")" '
    function median(list,    n, value, i, j, swap) {
        n = split(list, value, " ")
        for (i = 2; i <= n; i++)
            for (j = i; j > 1 && value[j - 1] + 0 > value[j] + 0; j--) {
                swap = value[j]; value[j] = value[j - 1]; value[j - 1] = swap
            }
        return n % 2 ? value[(n + 1) / 2] : (value[n / 2] + value[n / 2 + 1]) / 2
    }
    # Whole MiB as the benchmark gives them; the median of an even number of runs may end in a half.
    function mib(value) { return value == int(value) ? sprintf("%d", value) : sprintf("%.1f", value) }
    function remember(name, kind) {
        if (!((kind, name) in known)) { known[kind, name] = 1; order[kind, ++count[kind]] = name }
    }
    BEGIN { builds = split(labels, label, "\n") }
    FNR == 1 { match(FILENAME, /build[0-9][0-9]-[^\/]*$/); build = substr(FILENAME, RSTART + 5, 2) + 1; table = 0 }
    /^\| action \| ms \|/ { table = 1; next }
    table && /^\|---/ { next }
    table && /^\| / {
        split($0, cell, / \| /)
        name = substr(cell[1], 3)
        remember(name, "time")
        times[name, build] = times[name, build] " " cell[2]
        next
    }
    { table = 0 }
    match($0, /, then closing it: [0-9.]+ MiB held after the first close, [0-9.]+ MiB after close [0-9]+\.$/) {
        name = substr($0, 1, RSTART - 1)
        split(substr($0, RSTART), figure, " ")
        remember(name, "memory")
        first[name, build] = first[name, build] " " figure[5]
        last[name, build] = last[name, build] " " figure[12]
    }
    END {
        printf "| action |"
        for (b = 1; b <= builds; b++) printf " %s ms |", label[b]
        for (b = 2; b <= builds; b++) printf " %s / %s |", label[b], label[1]
        printf "\n|---|"
        for (b = 1; b < 2 * builds; b++) printf "--:|"
        printf "\n"
        for (r = 1; r <= count["time"]; r++) {
            name = order["time", r]
            printf "| %s |", name
            for (b = 1; b <= builds; b++)
                if ((name, b) in times) printf " %.1f |", median(times[name, b])
                else printf " — |"
            for (b = 2; b <= builds; b++)
                if ((name, 1) in times && (name, b) in times && median(times[name, 1]) > 0)
                    printf " %.2f |", median(times[name, b]) / median(times[name, 1])
                else
                    printf " — |"
            printf "\n"
        }
        if (!count["memory"]) exit
        printf "\n| report, then closing it: MiB held after the first close / the last |"
        for (b = 1; b <= builds; b++) printf " %s |", label[b]
        printf "\n|---|"
        for (b = 1; b <= builds; b++) printf "--:|"
        printf "\n"
        for (r = 1; r <= count["memory"]; r++) {
            name = order["memory", r]
            printf "| %s |", name
            for (b = 1; b <= builds; b++)
                if ((name, b) in first)
                    printf " %s / %s |", mib(median(first[name, b])), mib(median(last[name, b]))
                else
                    printf " — |"
            printf "\n"
        }
    }
' "${files[@]}"
