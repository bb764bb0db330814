#!/usr/bin/env bash
# The installed desktop entry and AppStream metadata pass the desktop's own checks without a
# remark, the pedantic ones included: validate.sh PREFIX
set -euo pipefail
prefix=$1
warnings=$(desktop-file-validate "$prefix"/share/applications/*.desktop 2>&1) || true
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
report=$(LC_ALL=C.UTF-8 appstreamcli validate --pedantic --no-net "$prefix"/share/metainfo/*.metainfo.xml 2>&1) || true
echo "$report"
# Any remark, of whatever severity, replaces the bare success line.
[ "$report" = "✔ Validation was successful." ]
