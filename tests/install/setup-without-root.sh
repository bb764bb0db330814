#!/usr/bin/env bash
# scripts/setup.sh installs what is missing as root, or through sudo where sudo answers without a
# question that no one is there to answer; where sudo cannot be used, it names what is missing and
# the command that installs it as root, and fails. With nothing missing it calls nothing. The
# commands it calls are stand-ins that only note their calls, with no terminal to ask on.
# setup-without-root.sh SETUP_SCRIPT
set -euo pipefail
setup=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "$1"; status=1; }

tools=$work/tools sudo=$work/sudo calls=$work/calls
mkdir "$tools" "$sudo"
for tool in bash sh grep cat; do ln -s "$(command -v "$tool")" "$tools/"; done
stand_in() {
  printf '#!/bin/sh\n%s\n' "$2" >"$1"
  chmod +x "$1"
}
stand_in "$tools/id" 'echo "$STAND_IN_UID"'
# Installed unless named in STAND_IN_MISSING.
stand_in "$tools/dpkg-query" 'for p; do :; done
case " $STAND_IN_MISSING " in *" $p "*) exit 1 ;; esac
printf "install ok installed"'
stand_in "$tools/locale" 'echo C.utf8; [ "$STAND_IN_LOCALE" = missing ] || echo en_US.utf8'
for command in apt-get sed locale-gen; do stand_in "$tools/$command" "echo \"$command\${*:+ \$*}\" >>\"$calls\""; done
# Answers -n as STAND_IN_SUDO says (free: without a password); anything else would need one.
stand_in "$sudo/sudo" "echo \"sudo \$*\" >>\"$calls\"
case \"\$1\" in
-n) [ \"\$STAND_IN_SUDO\" = free ] ;;
-v) exit 1 ;;
esac"

the_command() {
  printf 'apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends %s' "$1"
}
locale_command='sed -i "s/^# *en_US.UTF-8 UTF-8/en_US.UTF-8 UTF-8/" /etc/locale.gen && locale-gen >/dev/null'
# The calls root makes to install the MISSING packages, and the locale unless LOCALE is present.
root_calls() {
  local made=()
  [ -z "$1" ] || made+=("apt-get update -q" "apt-get install -y --no-install-recommends $1")
  [ "$2" = present ] || made+=("sed -i s/^# *en_US.UTF-8 UTF-8/en_US.UTF-8 UTF-8/ /etc/locale.gen" locale-gen)
  (IFS=';'; echo "${made[*]}")
}

# The user (0 is root), sudo (none, password or free), the missing packages, the locale, then the
# exit status, the calls made (;-separated) and the lines on standard error (;-separated).
while IFS='|' read -r uid sudo_kind missing locale expected_status expected_calls expected_errors; do
  case_name="uid $uid, sudo $sudo_kind, missing '$missing', locale $locale"
  rm -f "$calls"
  path=$tools
  [ "$sudo_kind" = none ] || path=$tools:$sudo
  ran=0
  # setsid: no terminal, as in CI or a desktop's launcher.
  setsid -w env -i PATH="$path" STAND_IN_UID="$uid" STAND_IN_MISSING="$missing" \
    STAND_IN_LOCALE="$locale" STAND_IN_SUDO="$sudo_kind" bash "$setup" >"$work/out" 2>"$work/err" </dev/null || ran=$?
  made=$(paste -sd ';' "$calls" 2>/dev/null || true)
  errors=$(paste -sd ';' "$work/err")
  [ "$ran" = "$expected_status" ] || fail "$case_name: status $ran, not $expected_status"
  [ "$made" = "$expected_calls" ] || fail "$case_name: calls $made"
  [ "$errors" = "$expected_errors" ] || fail "$case_name: says $errors"
  [ ! -s "$work/out" ] || fail "$case_name: prints $(cat "$work/out")"
  # The command it names does, run by root, what root would have done.
  if named=$(grep -x "  su - -c '.*'" "$work/err"); then
    named=${named#"  su - -c '"}
    rm -f "$calls"
    PATH=$tools sh -c "${named%"'"}" </dev/null
    [ "$(paste -sd ';' "$calls")" = "$(root_calls "$missing" "$locale")" ] || fail "$case_name: su does $(cat "$calls")"
  fi
done <<EOF
1000|none||present|0||
1000|password||present|0||
1000|none|sqlite3 poppler-utils|present|1||Installing what is missing takes root, and sudo is not installed.;Missing packages: sqlite3 poppler-utils;Install them with this command, which asks for root's password, then start again:;  su - -c '$(the_command "sqlite3 poppler-utils")'
1000|none||missing|1||Installing what is missing takes root, and sudo is not installed.;Missing locale: en_US.UTF-8;Install them with this command, which asks for root's password, then start again:;  su - -c '$locale_command'
1000|password|sqlite3|missing|1|sudo -n true|Installing what is missing takes root, and sudo needs a password and there is no terminal to ask for it.;Missing packages: sqlite3;Missing locale: en_US.UTF-8;Install them with this command, which asks for root's password, then start again:;  su - -c '$(the_command sqlite3) && $locale_command'
1000|free|sqlite3|present|0|sudo -n true;sudo sh -c $(the_command sqlite3)|
0|none|sqlite3|missing|0|$(root_calls sqlite3 missing)|
EOF
exit $status
