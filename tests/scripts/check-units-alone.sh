#!/usr/bin/env bash
# The check of units compiled alone on a build made here: a unity batch under a precompiled header
# that brings <vector>, one of whose files uses it without including it, beside a file of the
# build's own that does the same and a file left out of the batches. Only the file of the checkout
# that lacks its include is named, and the check fails; once the file includes it, the check passes.
# With a list of the files passed: a file listed is not compiled again, wherever the checkout lies,
# until it or a header it reads changes; a file that then fails is named and leaves the list.
# check-units-alone.sh CHECKER
set -euo pipefail
checker=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# make_checkout FOLDER: the checkout and its build, Lacking.cpp lacking <vector>.
make_checkout() {
  local source=$1 build="$1/build"
  mkdir -p "$source/lib" "$build/Unity"
  printf '#include <vector>\n#include "Sized.h"\nint whole() { return sized(std::vector<int>{1}); }\n' >"$source/lib/Whole.cpp"
  printf '#include <numeric>\ntemplate <class T> int sized(const T& t) { return std::accumulate(t.begin(), t.end(), 0); }\n' \
    >"$source/lib/Sized.h"
  printf 'int lacking() { return int(std::vector<int>{1}.size()); }\n' >"$source/lib/Lacking.cpp"
  printf '#include <string>\nint alone() { return int(std::string("a").size()); }\n' >"$source/lib/Alone.cpp"
  printf 'int generated() { return int(std::vector<int>{1}.size()); }\n' >"$build/Generated.cpp"
  printf '#include <vector>\n' >"$build/pch.hxx"
  printf '/* generated */\n#include "%s"\n#include "%s"\n#include "%s"\n' \
    "$source/lib/Whole.cpp" "$source/lib/Lacking.cpp" "$build/Generated.cpp" >"$build/Unity/unity_0_cxx.cxx"
  echo "CMAKE_HOME_DIRECTORY:INTERNAL=$source" >"$build/CMakeCache.txt"
  # As CMake writes it: one field a line, the paths quoted for the shell.
  quoted() { printf '%q' "$1" | sed 's/\\/\\\\/g'; }
  cat >"$build/compile_commands.json" <<JSON
[
{
  "directory": "$build",
  "command": "c++ -std=gnu++17 -O2 -g1 -I$(quoted "$source/lib") -Winvalid-pch -include $(quoted "$build/pch.hxx") -o unity.o -c $(quoted "$build/Unity/unity_0_cxx.cxx")",
  "file": "$build/Unity/unity_0_cxx.cxx",
  "output": "unity.o"
},
{
  "directory": "$build",
  "command": "c++ -std=gnu++17 -o alone.o -c $(quoted "$source/lib/Alone.cpp")",
  "file": "$source/lib/Alone.cpp",
  "output": "alone.o"
}
]
JSON
}
includes_vector() { printf '#include <vector>\n' | cat - "$1" >"$tree/fixed" && mv "$tree/fixed" "$1"; }

status=0
fail() { echo "$1"; cat "$tree/said"; status=1; }
first="$tree/checkout [x]"
make_checkout "$first"
passed="$tree/passed.txt"
if "$checker" "$first/build" "$passed" >"$tree/said" 2>&1; then fail "the check passed with lib/Lacking.cpp lacking <vector>"; fi
grep -q 'lib/Lacking.cpp' "$tree/said" || fail "lib/Lacking.cpp not named"
if grep -q 'Whole.cpp\|Alone.cpp\|Generated.cpp' "$tree/said"; then fail "a file that compiles, or the build's own, named"; fi
[ "$(awk '{ print $2 }' "$passed" | paste -sd ' ')" = "lib/Alone.cpp lib/Whole.cpp" ] || fail "not only the files that compile listed: $(cat "$passed")"

includes_vector "$first/lib/Lacking.cpp"
"$checker" "$first/build" "$passed" >"$tree/said" 2>&1 || fail "the check failed once every file includes what it uses:"
grep -q '(1 compiled alone here' "$tree/said" || fail "not only the changed file compiled again:"
[ "$(wc -l <"$passed")" -eq 3 ] || fail "not every file listed: $(cat "$passed")"
"$checker" "$first/build" >"$tree/said" 2>&1 || fail "the check without a list failed:"

# The same checkout elsewhere: nothing compiled again.
second="$tree/elsewhere: checkout"
make_checkout "$second"
includes_vector "$second/lib/Lacking.cpp"
"$checker" "$second/build" "$passed" >"$tree/said" 2>&1 || fail "the check failed on the checkout moved:"
grep -q '(0 compiled alone here' "$tree/said" || fail "files compiled again where only the checkout's folder changed:"

# A header read changes: the file reading it is compiled again, fails, and leaves the list.
sed -i 's/#include <numeric>//' "$second/lib/Sized.h"
if "$checker" "$second/build" "$passed" >"$tree/said" 2>&1; then fail "the check passed with lib/Sized.h lacking <numeric>"; fi
grep -q 'lib/Whole.cpp' "$tree/said" || fail "lib/Whole.cpp, which reads the header changed, not named"
if grep -q 'lib/Whole.cpp' "$passed"; then fail "lib/Whole.cpp left on the list"; fi
exit "$status"
