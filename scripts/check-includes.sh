#!/usr/bin/env bash
# Fails when a folder includes one above it or beside it:
# platform <- db <- app <- feature folders <- mainwindow, and no feature includes another.
# Inside platform its own files come first, then the folders that build only on them, then those
# that build on some of these: platform <- files, threads, addressbook, menus <- controls (menus),
# printjob. Printing is kept in rooms, each building only on those below it:
#   apart (threads): the work done apart from the window thread, and the window that follows it;
#   pages (apart): the page canvas, its fonts, and the paper's place on the sheet;
#   pdf (files): the PDF file written whole, or spooled for a printer's queue;
#   server (threads, apart): the print server's questions and the hand-over to a queue;
#   runs (apart, pages, pdf, server): a printout, its pages chosen, painted and sent;
#   dialogs (files, apart, pdf, server, runs): the print dialog and what it opens;
# and printjob's own files, the way in (print()), on every room.
# An include names its folder from the top: a path through "." or ".."
# could name any folder. A quoted include is looked for beside the file first, as the compiler
# does: "printjob/PrintRun.h" in platform/Messages.cpp is platform/printjob/PrintRun.h.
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
# folder of it not named here may include those alone. A folder with rooms is a part for its own
# files, and each room below it a part too.
withRooms=(platform/printjob)
platformAllowed() {
    local printjob=platform/printjob
    case "$1" in
    platform) echo "" ;;
    platform/controls) echo "platform platform/menus" ;;
    $printjob/apart) echo "platform platform/threads" ;;
    $printjob/pages) echo "platform $printjob/apart" ;;
    $printjob/pdf) echo "platform platform/files" ;;
    $printjob/server) echo "platform platform/threads $printjob/apart" ;;
    $printjob/runs) echo "platform $printjob/apart $printjob/pages $printjob/pdf $printjob/server" ;;
    $printjob/dialogs) echo "platform platform/files $printjob/apart $printjob/pdf $printjob/server $printjob/runs" ;;
    $printjob) echo "platform $printjob/apart $printjob/pages $printjob/pdf $printjob/server $printjob/runs $printjob/dialogs" ;;
    *) echo "platform" ;;
    esac
}

folders=(platform db app mainwindow "${features[@]}")
# "folder=the folders it may include", a line each, for awk.
rules=$(for folder in "${folders[@]}"; do echo "$folder=$folder $(allowed "$folder")"; done)
shopt -s dotglob nullglob
platformParts=(platform platform/*/)
for folder in "${withRooms[@]}"; do platformParts+=("$folder"/*/); done
platformParts=("${platformParts[@]%/}")
platformRules=$(for part in "${platformParts[@]}"; do echo "$part=$part $(platformAllowed "$part")"; done)
# An include names a project folder where its first part is a folder here (as "..").
present=(. .. */)
present=("${present[@]%/}")
# Every folder of the checked folders, for the quoted includes found beside the file.
subfolders=$(find "${folders[@]}" -type d 2>/dev/null || true)

{ grep -rnE '^[[:space:]]*#[[:space:]]*include' "${folders[@]}" --include='*.h' --include='*.cpp' || true; } |
    awk -v rules="$rules" -v platformRules="$platformRules" -v present="$(printf '%s\n' "${present[@]}")" \
        -v withRooms="$(printf '%s\n' "${withRooms[@]}")" \
        -v subfolders="$subfolders" '
    function readRules(text, into,    lines, i, at) {
        split(text, lines, "\n")
        for (i in lines) {
            at = index(lines[i], "=")
            into[substr(lines[i], 1, at - 1)] = " " substr(lines[i], at + 1) " "
        }
    }
    # The part of platform a path lies in: "platform" for its own files, else its folder there,
    # or, in a folder with rooms, its room.
    function platformPart(path,    rest, part) {
        rest = substr(path, length("platform/") + 1)
        if (index(rest, "/") == 0) return "platform"
        part = "platform/" substr(rest, 1, index(rest, "/") - 1)
        if (!(part in rooms)) return part
        rest = substr(path, length(part) + 2)
        return index(rest, "/") == 0 ? part : part "/" substr(rest, 1, index(rest, "/") - 1)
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
        split(withRooms, names, "\n")
        for (i in names) rooms[names[i]] = 1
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
