#!/usr/bin/env bash
# The installed manual page reads without a warning from man, the changelog is in Debian's format,
# and the manual page, the changelog and the AppStream metadata name this release, with one date;
# the copyright file is machine-readable and states the metadata's licence.
# documents.sh PREFIX VERSION
set -euo pipefail
prefix=$1 version=$2
page="$prefix/share/man/man1/cobaltquill.1.gz"
docs="$prefix/share/doc/cobaltquill"
metainfo="$prefix/share/metainfo/com.marovane.cobaltquill.metainfo.xml"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "$1"; status=1; }

for file in "$page" "$docs/changelog.gz"; do
  gzip -t "$file" || fail "$file is not gzip"
done
# The checks lintian makes of a manual page.
warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
  fail "man cannot read $page"
[ -z "$warnings" ] || fail "man warns about $page: $warnings"

zcat "$docs/changelog.gz" >"$work/changelog"
release=$(dpkg-parsechangelog -l "$work/changelog" -S Version) || fail "the changelog does not parse"
day=$(date -u -d "$(dpkg-parsechangelog -l "$work/changelog" -S Date)" +%F)
[ "$release" = "$version" ] || fail "the changelog's last release is $release, not $version"
grep -qF "<release version=\"$version\" date=\"$day\"/>" "$metainfo" ||
  fail "the metadata names no release $version of $day"
zcat "$page" | head -1 | grep -qF ".TH COBALTQUILL 1 $day \"Cobaltquill $version\"" ||
  fail "the manual page is not dated $day for $version: $(zcat "$page" | head -1)"

copyright="$docs/copyright"
licence=$(sed -n 's:.*<project_license>\(.*\)</project_license>.*:\1:p' "$metainfo")
head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file does not name the machine-readable format"
grep -qx 'Files: \*' "$copyright" || fail "the copyright file does not cover every file"
grep -qxF "License: $licence" "$copyright" || fail "the copyright file does not state the licence $licence"
exit $status
