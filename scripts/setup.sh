#!/usr/bin/env bash
# Installs the Debian packages Cobaltquill needs to build, run and test, when missing; with
# --package, also what checks the Debian package.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config qt6-base-dev libgl-dev libsqlite3-dev sqlite3
  qt6-image-formats-plugins qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  qt6-declarative-dev libuchardet-dev libcups2-dev
  fonts-liberation2 fonts-dejavu-core googletest libgtest-dev libgmock-dev poppler-utils
  gstreamer1.0-tools libbenchmark-dev locales desktop-file-utils appstream dpkg-dev file man-db
  cups printer-driver-cups-pdf)
if [ "${1:-}" = "--package" ]; then packages+=(lintian); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
# Tests run in en_US.
if ! locale -a 2>/dev/null | grep -qi '^en_US.utf8$'; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo sed -i 's/^# *en_US.UTF-8 UTF-8/en_US.UTF-8 UTF-8/' /etc/locale.gen
  $sudo locale-gen >/dev/null
fi
