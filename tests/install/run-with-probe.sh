#!/usr/bin/env bash
# Starts PROGRAM as a new user (an empty home) with the first-run probe loaded, and prints what the
# probe saw: run-with-probe.sh PROGRAM PROBE_PLUGIN_FOLDER [ARGUMENT...]
# Without arguments the program starts offscreen; arguments, which go to the program, name its
# platform themselves (there is no display).
set -euo pipefail
program=$1 probes=$2
shift 2
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# Qt splits QT_PLUGIN_PATH at ':', with no escape: the probe goes by a copy in the temporary folder,
# wherever the build lies. Without it the program would wait in its first-run window for ever.
case $home in *:*) echo "QT_PLUGIN_PATH cannot name the temporary folder $home, whose path holds ':'" >&2; exit 1 ;; esac
cp -R "$probes" "$home/plugins"
platform=(QT_QPA_PLATFORM=offscreen)
[ $# -eq 0 ] || platform=()
env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home" LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 \
  ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" "${platform[@]}" \
  QT_PLUGIN_PATH="$home/plugins" QT_QPA_GENERIC_PLUGINS=cobaltquillfirstrunprobe \
  "$program" "$@"
