#!/usr/bin/env bash
# Fails when a folder includes one above it or beside it:
# platform <- db <- app <- feature folders <- mainwindow, and no feature includes another.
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

status=0
for folder in platform db app mainwindow "${features[@]}"; do
    permitted=" $folder $(allowed "$folder") "
    while IFS=: read -r file line text; do
        included=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]*)[>"].*/\1/' <<<"$text")
        # Same-folder includes carry no folder; anything with one names a project folder.
        [[ "$included" == */* ]] || continue
        top=${included%%/*}
        [[ -d "$top" ]] || continue
        if [[ "$top" == ".." || "$permitted" != *" $top "* ]]; then
            echo "$file:$line: $folder may not include $included" >&2
            status=1
        fi
    done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include' "$folder" --include='*.h' --include='*.cpp' || true)
done
exit $status
