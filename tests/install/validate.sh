#!/usr/bin/env bash
# The installed desktop entry and AppStream metadata pass the desktop's own checks, without a
# warning: validate.sh PREFIX
set -euo pipefail
prefix=$1
warnings=$(desktop-file-validate "$prefix"/share/applications/*.desktop 2>&1) || true
[ -z "$warnings" ] || { echo "$warnings"; exit 1; }
appstreamcli validate --no-net "$prefix"/share/metainfo/*.metainfo.xml
