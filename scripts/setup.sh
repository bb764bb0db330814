#!/usr/bin/env bash
# Installs the Debian packages Cobaltquill needs to build, run and test, when missing, and makes
# the en_US.UTF-8 locale the tests run in; with --package, also what checks the Debian package.
# Both take root: root goes ahead, anyone else through sudo where sudo can be used. Where it cannot,
# it names what is missing and the one command that installs it as root, and fails.
set -euo pipefail
packages=(g++ lld cmake ninja-build pkg-config qt6-base-dev libgl-dev libsqlite3-dev sqlite3
  qt6-image-formats-plugins qt6-multimedia-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  qt6-declarative-dev libuchardet-dev libcups2-dev
  fonts-liberation2 fonts-dejavu-core googletest libgtest-dev libgmock-dev poppler-utils
  gstreamer1.0-tools libbenchmark-dev locales desktop-file-utils appstream dpkg-dev file man-db
  cups printer-driver-cups-pdf libgmp-dev libboost-dev uidmap)
if [ "${1:-}" = "--package" ]; then packages+=(lintian); fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

# What root has to do, as one command. The package names are this script's own.
steps=()
if [ ${#missing[@]} -gt 0 ]; then
  steps+=("apt-get update -q"
          "DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}")
fi
# Tests run in en_US.
locale_missing=false
if ! locale -a 2>/dev/null | grep -qi '^en_US.utf8$'; then
  locale_missing=true
  steps+=('sed -i "s/^# *en_US.UTF-8 UTF-8/en_US.UTF-8 UTF-8/" /etc/locale.gen' "locale-gen >/dev/null")
fi
[ ${#steps[@]} -gt 0 ] || exit 0
printf -v command '%s && ' "${steps[@]}"
command=${command% && }

if [ "$(id -u)" -eq 0 ]; then exec sh -c "$command"; fi

# Why sudo cannot be used, or nothing when it can. It asks for a password only where there is a
# terminal to ask on, so that a run without one never waits for an answer that cannot come.
sudo_refusal() {
  if ! command -v sudo >/dev/null; then
    echo "sudo is not installed"
  elif sudo -n true 2>/dev/null; then
    return 0
  elif ! (: </dev/tty) 2>/dev/null; then
    echo "sudo needs a password and there is no terminal to ask for it"
  elif ! sudo -v; then
    echo "sudo refused"
  fi
}
refusal=$(sudo_refusal)
if [ -z "$refusal" ]; then exec sudo sh -c "$command"; fi

{
  echo "Installing what is missing takes root, and $refusal."
  if [ ${#missing[@]} -gt 0 ]; then echo "Missing packages: ${missing[*]}"; fi
  if $locale_missing; then echo "Missing locale: en_US.UTF-8"; fi
  echo "Install them with this command, which asks for root's password, then start again:"
  echo "  su - -c '$command'"
} >&2
exit 1
