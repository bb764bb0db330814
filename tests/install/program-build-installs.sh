#!/usr/bin/env bash
# Every file the install takes from the build folder is made by the program's own build
# (`--target cobaltquill`, which scripts/run.sh builds), so that an install may follow that build
# as well as the whole one. program-build-installs.sh NINJA BUILD_FOLDER
set -euo pipefail
ninja=$1 build=$2
made=$("$ninja" -C "$build" -t graph cobaltquill | sed -n 's/.*\[label="\(.*\)"\]$/\1/p')
# The build folder's path, escaped to mean itself in a pattern of grep.
literal=$(sed 's/[.[*^$\\]/\\&/g' <<<"$build")
taken=$(find "$build" -name cmake_install.cmake -exec grep -ho "\"$literal/[^\"\$]*\"" {} + |
  tr -d '"' | grep -v '/cmake_install\.cmake$' | sort -u)
grep -qxF "$build/cobaltquill" <<<"$taken" || { echo "no file of the build folder found in its install: $taken"; exit 1; }
status=0
while read -r file; do
  grep -qxF "${file#"$build"/}" <<<"$made" || { echo "the install takes $file, which the program's build does not make"; status=1; }
done <<<"$taken"
exit $status
