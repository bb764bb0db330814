#!/usr/bin/env bash
# Reads the ThreadSanitizer reports written into a folder (TSAN_OPTIONS log_path), prints each one
# in which the program's own code made one of the accesses, and fails when there is one.
#
# Qt is not instrumented: what its code reads and writes is seen only where it calls the C library
# (memcpy, free, the pthread calls), and the locks it takes on futexes are not seen at all. A
# report whose accesses were all made inside Qt, its plug-ins or the system libraries is such a
# false one, whatever code of ours called into Qt below them, and is only counted. An access made
# by code built here (the program's sources and the templates of the headers they use), or by a
# C library call made from there, fails the run: where our code hands data to another thread,
# the hand-off must be one ThreadSanitizer sees (std::mutex, std::atomic, a thread's join).
set -euo pipefail
shopt -s nullglob
logs=("$1"/*)
[ ${#logs[@]} -eq 0 ] && { echo "ThreadSanitizer: no report."; exit 0; }
awk '
    function finish() {
        if (report == "") return
        if (own) { printf "%s\n", report; failed++ } else others++
        report = ""
    }
    /^WARNING: ThreadSanitizer:/ { finish(); report = $0 "\n"; own = 0; section = 0; next }
    report == "" { next }
    /^SUMMARY: ThreadSanitizer/ { report = report $0 "\n"; finish(); next }
    { report = report $0 "\n" }
    # A section that says which thread read, wrote or locked what; not where a block, a thread or
    # a mutex was made.
    /^ *[A-Z]/ && !/^ *#/ { section = !/^ *(Location is|Thread T|Mutex M[0-9]+ .*created at|As if synchronized)/; looking = section; next }
    # The access is made by the first frame of its section outside the sanitizer runtime.
    looking && /^ *#[0-9]+ / {
        module = $NF
        if (module ~ /^\(libtsan\.so/) next
        looking = 0
        if (module !~ /\.so(\.[0-9]+)*\+0x[0-9a-f]+\)$/) own = 1
    }
    END {
        finish()
        printf "ThreadSanitizer: %d reports of accesses made by the program, %d made within Qt and the system libraries only.\n", failed, others
        exit failed > 0
    }' "${logs[@]}"
