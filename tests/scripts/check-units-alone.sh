#!/usr/bin/env bash
# The check of units compiled alone on a build made here: a unity batch under a precompiled header
# that brings <vector>, one of whose files uses it without including it, beside a file of the
# build's own that does the same and a file left out of the batches. Only the file of the checkout
# that lacks its include is named, and the check fails; once the file includes it, the check passes.
# check-units-alone.sh CHECKER
set -euo pipefail
checker=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
source="$tree/checkout [x]"
build="$source/build"
mkdir -p "$source/lib" "$build/Unity"
printf '#include <vector>\nint whole() { return int(std::vector<int>{1}.size()); }\n' >"$source/lib/Whole.cpp"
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
  "command": "c++ -std=gnu++17 -O2 -g1 -Winvalid-pch -include $(quoted "$build/pch.hxx") -o unity.o -c $(quoted "$build/Unity/unity_0_cxx.cxx")",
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

status=0
if "$checker" "$build" >"$tree/said" 2>&1; then
  echo "the check passed with lib/Lacking.cpp lacking <vector>"; status=1
fi
grep -q 'lib/Lacking.cpp' "$tree/said" || { echo "lib/Lacking.cpp not named"; status=1; }
if grep -q 'Whole.cpp\|Alone.cpp\|Generated.cpp' "$tree/said"; then echo "a file that compiles, or the build's own, named"; status=1; fi
printf '#include <vector>\n' | cat - "$source/lib/Lacking.cpp" >"$tree/fixed" && mv "$tree/fixed" "$source/lib/Lacking.cpp"
"$checker" "$build" >"$tree/said" 2>&1 || { echo "the check failed once every file includes what it uses:"; status=1; }
[ "$status" -eq 0 ] || cat "$tree/said"
exit "$status"
