#!/usr/bin/env bash
# Fails when a folder includes one above it or beside it:
# platform <- db <- app <- feature folders <- mainwindow, and no feature includes another.
# One grep and one awk over every folder: a process per include would take minutes.
set -euo pipefail
cd "$(dirname "$0")/.."

features=(customers catalog invoices estimates payments printing projects preferences reports help)

# The folders each folder may include besides itself.
allowed() {
    case "$1" in
    platform) echo "" ;;
    db) echo "platform" ;;
    app) echo "platform db" ;;
    mainwindow) echo "platform db app ${features[*]}" ;;
    *) echo "platform db app" ;;
    esac
}

folders=(platform db app mainwindow "${features[@]}")
# "folder=the folders it may include", a line each, for awk.
rules=$(for folder in "${folders[@]}"; do echo "$folder=$folder $(allowed "$folder")"; done)
# An include names a project folder where its first part is a folder here (as "..").
shopt -s dotglob nullglob
present=(. .. */)
present=("${present[@]%/}")

{ grep -rnE '^[[:space:]]*#[[:space:]]*include' "${folders[@]}" --include='*.h' --include='*.cpp' || true; } |
    awk -v rules="$rules" -v present="$(printf '%s\n' "${present[@]}")" '
    BEGIN {
        split(rules, lines, "\n")
        for (i in lines) {
            at = index(lines[i], "=")
            permitted[substr(lines[i], 1, at - 1)] = " " substr(lines[i], at + 1) " "
        }
        split(present, names, "\n")
        for (i in names) folder[names[i]] = 1
        status = 0
    }
    {
        # file:line:text, the text free to hold colons.
        at = index($0, ":"); file = substr($0, 1, at - 1); rest = substr($0, at + 1)
        at = index(rest, ":"); line = substr(rest, 1, at - 1); text = substr(rest, at + 1)
        included = text
        if (match(text, /^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]*[>"]/)) {
            included = substr(text, 1, RLENGTH - 1)
            sub(/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/, "", included)
        }
        # Same-folder includes carry no folder; anything with one names a project folder.
        if (index(included, "/") == 0) next
        top = substr(included, 1, index(included, "/") - 1)
        if (!(top in folder)) next
        own = substr(file, 1, index(file, "/") - 1)
        if (index(permitted[own], " " top " ") == 0) {
            print file ":" line ": " own " may not include " included > "/dev/stderr"
            status = 1
        }
    }
    END { exit status }'
