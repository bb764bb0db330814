#!/usr/bin/env bash
# Fails when a folder includes one above it or beside it:
# platform <- db <- app <- feature folders <- mainwindow, and no feature includes another.
# Inside platform its own files come first, then the folders that build only on them, then those
# that build on some of these: platform <- files, threads, addressbook, menus <- controls (menus),
# printjob (files, threads). An include names its folder from the top: a path through "." or ".."
# could name any folder. A quoted include is looked for beside the file first, as the compiler
# does: "printjob/PrintDialog.h" in platform/Messages.cpp is platform/printjob/PrintDialog.h.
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

# The parts of platform each part may include besides itself: "platform" is its own files, a
# folder of it not named here may include those alone.
platformAllowed() {
    case "$1" in
    platform) echo "" ;;
    platform/controls) echo "platform platform/menus" ;;
    platform/printjob) echo "platform platform/files platform/threads" ;;
    *) echo "platform" ;;
    esac
}

folders=(platform db app mainwindow "${features[@]}")
# "folder=the folders it may include", a line each, for awk.
rules=$(for folder in "${folders[@]}"; do echo "$folder=$folder $(allowed "$folder")"; done)
shopt -s dotglob nullglob
platformParts=(platform platform/*/)
platformParts=("${platformParts[@]%/}")
platformRules=$(for part in "${platformParts[@]}"; do echo "$part=$part $(platformAllowed "$part")"; done)
# An include names a project folder where its first part is a folder here (as "..").
present=(. .. */)
present=("${present[@]%/}")
# Every folder of the checked folders, for the quoted includes found beside the file.
subfolders=$(find "${folders[@]}" -type d 2>/dev/null || true)

{ grep -rnE '^[[:space:]]*#[[:space:]]*include' "${folders[@]}" --include='*.h' --include='*.cpp' || true; } |
    awk -v rules="$rules" -v platformRules="$platformRules" -v present="$(printf '%s\n' "${present[@]}")" \
        -v subfolders="$subfolders" '
    function readRules(text, into,    lines, i, at) {
        split(text, lines, "\n")
        for (i in lines) {
            at = index(lines[i], "=")
            into[substr(lines[i], 1, at - 1)] = " " substr(lines[i], at + 1) " "
        }
    }
    # The part of platform a path lies in: "platform" for its own files, else its folder there.
    function platformPart(path,    rest) {
        rest = substr(path, length("platform/") + 1)
        return index(rest, "/") == 0 ? "platform" : "platform/" substr(rest, 1, index(rest, "/") - 1)
    }
    function refuse(own) {
        print file ":" line ": " own " may not include " included > "/dev/stderr"
        status = 1
    }
    BEGIN {
        readRules(rules, permitted)
        readRules(platformRules, platformPermitted)
        split(present, names, "\n")
        for (i in names) folder[names[i]] = 1
        split(subfolders, names, "\n")
        for (i in names) subfolder[names[i]] = 1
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
        # Same-folder includes carry no folder; anything with one names a project folder, or one
        # beside the file where a quoted include finds it there.
        if (index(included, "/") == 0) next
        top = substr(included, 1, index(included, "/") - 1)
        resolved = included
        besideFile = substr(file, 1, match(file, /\/[^\/]*$/) - 1) "/" top
        if (text ~ /include[[:space:]]*"/ && top != "." && top != ".." && besideFile in subfolder) {
            resolved = substr(besideFile, 1, length(besideFile) - length(top)) included
            top = substr(resolved, 1, index(resolved, "/") - 1)
        }
        if (!(top in folder)) next
        own = substr(file, 1, index(file, "/") - 1)
        if (index(permitted[own], " " top " ") == 0 || ("/" included "/") ~ /\/\.\.?\//) {
            refuse(own)
            next
        }
        if (own != "platform") next
        part = platformPart(file)
        mayInclude = part in platformPermitted ? platformPermitted[part] : " " part " platform "
        if (index(mayInclude, " " platformPart(resolved) " ") == 0) refuse(part)
    }
    END { exit status }'
