#!/usr/bin/env bash
# Sets up, builds and runs every test headless, after the check of the folders' includes, and ends
# with the tests skipped, each with its reason; with
# --sanitize in the sanitizer build, where any sanitizer report fails the test that caused it;
# with --thread the tests that start threads in the ThreadSanitizer build, where a race or a thread
# leak the program's own code causes fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/check-includes.sh
folder=build
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
reports=
skipped=()
trap 'rm -rf "$XDG_RUNTIME_DIR" ${reports:+"$reports"}' EXIT
if [ "${1:-}" = "--sanitize" ]; then
  folder=build-sanitize
  # Leaks are not hunted: the media and sound libraries keep theirs until exit.
  export ASAN_OPTIONS=detect_leaks=0:halt_on_error=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  # The papers' test prints here on A5 both ways and on Letter landscape, and tries A6 upright:
  # the smallest paper, the widest short page and the paper the tables refuse take every path the
  # layouts have; the other papers take the same ones.
  # The kill trials run a write again and again, stopped one step later each time, and judge only
  # what is left on the disk, which no sanitizer changes: a quarter of this run, for paths the
  # other tests of the same code take here once each.
  skipped=(--exclude-regex 'EveryPaper\..*_(A4|B5|Legal|Executive|LetterPortrait)|(^|/)[A-Za-z]*Killed[A-Za-z]*\.')
elif [ "${1:-}" = "--thread" ]; then
  folder=build-thread
  # Every report goes to a file and the test goes on; the reports are read once all have run.
  # The options are split at spaces, so the path is quoted.
  reports=$(mktemp -d)
  export TSAN_OPTIONS="log_path='$reports/report' halt_on_error=0 exitcode=0 second_deadlock_stack=1"
  # The papers' test lays seven printouts out on twelve papers through the one print thread that
  # the other printing tests watch here already; it would be a quarter of this run. The suites
  # that start no thread would be two fifths of it, with nothing to find.
  threadFree=$(grep -v '^#' tests/thread-free-suites.txt | paste -sd '|')
  # The trials of backup and restore killed part-way judge only what is left on the disk, and count
  # the calls of a child whose window thread runs its events meanwhile, slower here than the plain
  # run they aim by.
  # A suite's name may come after its instantiation's ("Printouts/EveryPaper").
  skipped=(--exclude-regex "(^|/)(EveryPaper|DataCopyKilled|$threadFree)\\.")
fi
scripts/setup.sh
scripts/build.sh "$@"
status=0
export QT_QPA_PLATFORM=offscreen LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
# Most tests wait more than they compute (for the disk, a child, a print server): three at a time
# for each CPU keep the CPUs busy.
ctest --test-dir "$folder" --output-on-failure -j "$((3 * $(nproc)))" "${skipped[@]}" || status=$?
if [ "${1:-}" = "--thread" ]; then scripts/thread-reports.sh "$reports" || status=1; fi
# ctest names the tests it skipped; why each was skipped is in its log. Told, not judged.
scripts/skipped-tests.sh "$folder/Testing/Temporary/LastTest.log" || true
exit "$status"
