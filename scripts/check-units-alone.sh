#!/usr/bin/env bash
# Fails when a source file compiles only thanks to a header it does not include itself: compiles
# every source file of a build alone, for syntax only, without the precompiled header and outside
# its unity batch, with the flags the build gives it, and names each file that fails, with the
# compiler's first errors. Give a build that has been built (the headers it generates are read).
#
# With PASSED, a file found to compile alone is listed there under a key of all that decides it:
# the compiler, the file's flags, and every file the preprocessor reads for it, by content (the
# checkout's and the build's folders named apart from where they lie). A file whose key is listed
# is not compiled again: the preprocessor's pass costs a fifteenth of the compiler's, so only what
# changed since the list was written costs a compile. The list is written anew at each check, with
# the files that compile alone now.
#
# scripts/check-units-alone.sh BUILD [PASSED]
set -euo pipefail
[ $# -eq 1 ] || [ $# -eq 2 ] || { sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//' >&2; exit 2; }
build=$(cd "$1" && pwd)
passed=${2:-}
[ -f "$build/compile_commands.json" ] || { echo "$build has no compile_commands.json: configure and build it first" >&2; exit 2; }
# The checkout the build was configured from: its files are checked, the build's own are not.
source=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Each entry of the build's commands as "directory<TAB>command<TAB>file", JSON's escapes undone
# (CMake writes one field a line).
awk '
  function value(line) { sub(/^[^:]*: "/, "", line); sub(/",?$/, "", line); gsub(/\\"/, "\"", line); gsub(/\\\\/, "\\", line); return line }
  /^ *"directory":/ { directory = value($0) }
  /^ *"command":/ { command = value($0) }
  /^ *"file":/ { print directory "\t" command "\t" value($0) }
' "$build/compile_commands.json" >"$work/entries"

# A path or flag as it reads wherever the checkout and the build lie.
placed() {
  local line
  while IFS= read -r line; do
    line=${line//"$build"/<build>}
    printf '%s\n' "${line//"$source"/<source>}"
  done
}

# One folder a source file of the checkout: its command alone, without the precompiled header
# (command), and what besides the files it reads decides whether it compiles (decides).
declare -A seen versions
jobs=0
while IFS=$'\t' read -r directory command file; do
  eval "words=($command)"
  flags=()
  skip=false
  for word in "${words[@]}"; do
    if $skip; then skip=false; continue; fi
    case "$word" in
    -o | -c | -include) skip=true ;;
    -Winvalid-pch | -g* | -O*) ;;
    *) flags+=("$word") ;;
    esac
  done
  [ -n "${versions[${flags[0]}]:-}" ] || versions[${flags[0]}]=$("${flags[0]}" --version | head -n 1)
  # A unity batch names its files in its includes; a file left out of the batches is its own.
  if [[ "$file" == */Unity/unity_*_cxx.cxx ]]; then
    units=$(sed -n 's/^#include "\(.*\)"$/\1/p' "$file")
  else
    units=$file
  fi
  while IFS= read -r unit; do
    [[ "$unit" == "$source"/* && "$unit" != "$build"/* ]] || continue
    line=$(printf '%q ' cd "$directory"; printf '&&'; printf ' %q' "${flags[@]}" "$unit")
    [ -z "${seen[$line]:-}" ] || continue
    seen[$line]=1
    job="$work/jobs/$jobs"
    mkdir -p "$job"
    printf '%s' "$line" >"$job/command"
    printf '%s\n' "${unit#"$source"/}" >"$job/unit"
    { echo "${versions[${flags[0]}]}"; printf '%s\n' "${flags[@]:1}" "$unit"; } | placed >"$job/decides"
    jobs=$((jobs + 1))
  done <<<"$units"
done <"$work/entries"
[ "$jobs" -gt 0 ] || { echo "no source file found in $build/compile_commands.json" >&2; exit 2; }

# Runs "$@" once for each job folder, as many at once as there are CPUs.
each_job() {
  find "$work/jobs" -mindepth 1 -maxdepth 1 -print0 | xargs -0 -n 1 -P "$(nproc)" bash -c "$@" each
}

if [ -n "$passed" ]; then
  # The rule of the files the preprocessor reads for each; none where it fails.
  each_job 'eval "$(cat "$1/command") -M -MF $(printf %q "$1/rule") -E -o /dev/null" 2>/dev/null || rm -f "$1/rule"'
  rules=("$work"/jobs/*/rule)
  if [ -e "${rules[0]}" ]; then
    # Each path of a rule as read() hands it on: make writes a space in a path as "\ ", "#" as
    # "\#" and "$" as "$$".
    paths='function paths(line,   n, i, all, path) {
             sub(/\\$/, "", line)
             if (FNR == 1) sub(/^[^:]*: */, "", line)
             gsub(/\\ /, "\001", line)
             n = split(line, all, " ")
             for (i = 1; i <= n; ++i) {
               path = all[i]; gsub("\001", " ", path); gsub(/\\#/, "#", path); gsub(/\$\$/, "$", path)
               read(path)
             }
           }'
    # Each file read by any of them hashed once.
    awk "$paths"' function read(path) { print path } { paths($0) }' "${rules[@]}" | sort -u | tr '\n' '\0' |
      xargs -0 -r -n 64 -P "$(nproc)" sha256sum >"$work/contents"
    # Each one's key: what decides it, and each file it reads, in order, with its content's hash.
    awk -v contents="$work/contents" -v build="$build" -v source="$source" "$paths"'
      function placed(line,   at) {
        while ((at = index(line, build)) > 0) line = substr(line, 1, at - 1) "<build>" substr(line, at + length(build))
        while ((at = index(line, source)) > 0) line = substr(line, 1, at - 1) "<source>" substr(line, at + length(source))
        return line
      }
      function read(path) { print placed(path) "\t" hash[path] > material }
      BEGIN { while ((getline line < contents) > 0) hash[substr(line, 67)] = substr(line, 1, 64) }
      FNR == 1 {
        if (material != "") close(material)
        job = FILENAME; sub(/\/rule$/, "", job); material = job "/material"
        while ((getline line < (job "/decides")) > 0) print placed(line) > material
        close(job "/decides")
      }
      { paths($0) }' "${rules[@]}"
    [ -f "$passed" ] && cut -c1-64 "$passed" >"$work/listed" || : >"$work/listed"
    sha256sum "$work"/jobs/*/material | awk -v listed="$work/listed" '
      BEGIN { while ((getline key < listed) > 0) known[key] = 1 }
      { key = substr($0, 1, 64); job = substr($0, 67); sub(/\/material$/, "", job)
        print key > (job "/key"); close(job "/key")
        if (key in known) { printf "" > (job "/listed"); close(job "/listed") } }'
  fi
fi

# Each file not listed compiled alone; each that fails names itself in its folder.
each_job '
  [ -e "$1/listed" ] && exit 0
  out=$(eval "$(cat "$1/command") -fsyntax-only" 2>&1) && { touch "$1/compiles"; exit 0; }
  printf "%s\n%s\n" "$(cat "$1/unit")" "$(grep -m 5 "error" <<<"$out")" >"$1/failed"'
compiled=$(find "$work/jobs" -name compiles | wc -l)

if [ -n "$passed" ]; then
  for job in "$work"/jobs/*; do
    if [ -e "$job/listed" ] || { [ -e "$job/compiles" ] && [ -s "$job/key" ]; }; then
      printf '%s  %s\n' "$(cat "$job/key")" "$(cat "$job/unit")"
    fi
  done | sort -k 2 >"$work/passed"
  cp "$work/passed" "$passed"
fi

failures=("$work"/jobs/*/failed)
if [ ! -e "${failures[0]}" ]; then
  echo "Every one of $jobs source files compiles on its own includes ($compiled compiled alone here, the rest listed unchanged)."
  exit 0
fi
echo "These source files compile only with headers they do not include themselves:" >&2
for failure in "${failures[@]}"; do cat "$failure" >&2; done
exit 1
