#!/usr/bin/env bash
# Runs the ThreadSanitizer judge on each saved report alone and checks the verdict that the table
# thread-reports/verdicts gives it: "fails" when the judge must fail the run, "counts" when it must
# only count the report.
# thread-reports.sh JUDGE FOLDER
set -euo pipefail
judge=$1 folder=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
listed=" "
while read -r report verdict _; do
  case "$report" in '' | '#'*) continue ;; esac
  listed+="$report "
  rm -rf "$work/logs" && mkdir "$work/logs"
  # Named as ThreadSanitizer names a log: log_path, then the process id.
  cp "$folder/$report" "$work/logs/report.1"
  got=counts
  "$judge" "$work/logs" >"$work/said" || case $? in
    1) got=fails ;;
    *) got="an error" ;;
  esac
  if [ "$got" = "$verdict" ]; then
    printf '%-34s %s\n' "$report" "$got"
  else
    printf '%-34s %s, should be %s\n' "$report" "$got" "$verdict"
    cat "$work/said"
    status=1
  fi
done <"$folder/verdicts"
for saved in "$folder"/*.log; do
  [[ "$listed" == *" $(basename "$saved") "* ]] || { echo "$(basename "$saved") has no verdict"; status=1; }
done
exit $status
