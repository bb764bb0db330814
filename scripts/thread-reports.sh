#!/usr/bin/env bash
# Reads the ThreadSanitizer reports written into a folder (TSAN_OPTIONS log_path), prints each one
# the program's own code caused, and fails when there is one; the others are counted.
#
# Qt and the other system libraries are not instrumented: ThreadSanitizer sees what they read and
# write only where they call the C library (malloc, free, memcpy), and not the futex locks Qt takes,
# so Qt handing data from one thread to another looks like a race. A stack shows code built here,
# and of a library only the frame that called the C library: our function that called into the
# library is lost, and the next frame is where that function was called from.
#
# The rule: a stack is ours when, past the sanitizer's frames, at most one library frame, and the
# templates of system headers compiled here (std::function, Qt's slot calls) or code without source
# (GoogleTest), comes a frame of our own source: our code made the access, or called the library
# function that did. A second library frame first means the library had called back into us (an
# event filter, Qt's notify) and made the access in its own work since.
# A report fails when every stack that says what a thread did is ours: both accesses of a race, the
# locks of a lock-order cycle, the start of a leaked thread. So a race our code causes through Qt,
# libstdc++ or the C library fails, and one that Qt's own thread (the file dialog's file-info
# thread, a pool thread) or Qt's event handling takes part in is Qt's, even where our code touched
# the block. Where ThreadSanitizer lost an access's stack, the stack that allocated the block stands
# for it. A report cut off before its summary (its test was killed part-way) is only counted.
# An access made inside one of Qt's thread-safe functions that keep their state under Qt's own
# locks (the log formatter's message pattern, made by the first thread that logs) is Qt's too.
set -euo pipefail
shopt -s nullglob
logs=("$1"/*)
[ ${#logs[@]} -eq 0 ] && { echo "ThreadSanitizer: no report."; exit 0; }
awk -v threadSafe=' qFormatLogMessage\\(' '
    # A frame: "#N function source (module+0xoffset)".
    function kind(frame,    n, field, source, module) {
        n = split(frame, field, " ")
        source = field[n - 1]
        module = field[n]
        if (module ~ /^\(libtsan\.so/) return "sanitizer"
        if (module ~ /\.so(\.[0-9]+)*\+0x[0-9a-f]+\)$/ || module == "(<unknown module>)") return "library"
        if (source == "<null>" || source ~ /^\/usr\/include\//) return "header"
        return "own"
    }
    function ours(stack,    n, frame, i) {
        # The stack ends with a line break, hence one empty field after its last frame.
        n = split(stack, frame, "\n") - 1
        i = 1
        while (i <= n && kind(frame[i]) == "sanitizer") i++
        if (i <= n && kind(frame[i]) == "library") {
            if (frame[i] ~ threadSafe) return 0
            i++
        }
        while (i <= n && kind(frame[i]) == "header") i++
        return i <= n && kind(frame[i]) == "own"
    }
    function finish(    i, all) {
        if (report == "") return
        if (subject != "") stack[++stacks] = subject
        all = stacks > 0
        for (i = 1; i <= stacks; i++) {
            if (stack[i] == "") stack[i] = allocation
            if (!ours(stack[i])) all = 0
        }
        if (all) { printf "%s\n", report; failed++ } else others++
        report = ""
    }
    /^WARNING: ThreadSanitizer:/ {
        if (report != "") cut++
        report = $0 "\n"; leak = /thread leak/; stacks = 0; subject = ""; allocation = ""
        # Some reports (a mutex unlocked twice) give their stack right under this line.
        into = "subject"
        next
    }
    report == "" { next }
    /^SUMMARY: ThreadSanitizer/ { report = report $0 "\n"; finish(); next }
    { report = report $0 "\n" }
    # What a thread did: an access, a lock taken, the start of a leaked thread. Where a block was
    # allocated is kept for an access whose stack was lost; where a mutex or another thread was
    # made is not read.
    /^  [A-Z]/ {
        into = ""
        if (/^  (Previous )?(atomic |Atomic )?([Rr]ead|[Ww]rite) of size/ ||
            /^  Mutex M[0-9]+ (acquired here|previously acquired)/ || (leak && /^  Thread T[0-9]+ /)) {
            into = "access"; stack[++stacks] = ""
        } else if (/^  Location is heap block .* allocated by /) into = "allocation"
        next
    }
    !/^ *#[0-9]+ / { next }
    into == "subject" { subject = subject $0 "\n" }
    into == "access" { stack[stacks] = stack[stacks] $0 "\n" }
    into == "allocation" { allocation = allocation $0 "\n" }
    END {
        if (report != "") cut++
        printf "ThreadSanitizer: %d reports of races or leaks the program caused, %d of Qt and the system libraries", failed, others
        if (cut) printf ", %d cut off by the end of their process", cut
        printf ".\n"
        exit failed > 0
    }' "${logs[@]}"
