#!/usr/bin/env bash
# The check of the folders' includes on a tree made here, each include with the verdict it must
# get: the lines it names, and its failing where any is named.
# check-includes.sh CHECKER
set -euo pipefail
checker=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
# The checkout's folders, each there as in a checkout.
for folder in scripts tests platform db app mainwindow customers catalog invoices estimates payments printing projects \
  preferences reports help; do
  mkdir -p "$tree/$folder"
done
cp "$checker" "$tree/scripts/check-includes.sh"

# file|line|verdict, empty where the include is allowed; \t in a line is a tab.
cases=$(cat <<'TABLE'
platform/files/Open.cpp|#include "db/Database.h"|platform may not include db/Database.h
platform/Clock.h|#include <QtCore/QDateTime>|
db/Database.h|#include "platform/files/Open.h"|
db/Database.h|#include "app/Startup.h"|db may not include app/Startup.h
app/Startup.cpp|  #  include   <db/Database.h>  // spaced|
customers/Form.cpp|#include "Local.h"|
customers/Form.cpp|#include "catalog/Item.h"|customers may not include catalog/Item.h
customers/Form.cpp|#include "../db/Database.h"|customers may not include ../db/Database.h
invoices/deep/er/Page.cpp|#include "mainwindow/Window.h"|invoices may not include mainwindow/Window.h
help/Viewer.cpp|#include "tests/support/Waits.h"|help may not include tests/support/Waits.h
help/Viewer.cpp|#include "nowhere/Header.h"|
mainwindow/Window.cpp|#include "reports/Report.h"|
mainwindow/Window.cpp|#include "app/Startup.h"|
reports/Report.txt|#include "mainwindow/Window.h"|
customers/Form.cpp|#include "customers/../catalog/Item.h"|customers may not include customers/../catalog/Item.h
customers/Form.cpp|#include "customers/./Local.h"|customers may not include customers/./Local.h
db/Query.cpp|    #include "app/Startup.h"|db may not include app/Startup.h
platform/Messages.cpp|#include "platform/printjob/PrintDialog.h"|platform may not include platform/printjob/PrintDialog.h
platform/Messages.cpp|#include "platform/Decimal.h"|
platform/files/TypedPath.cpp|#include "platform/printjob/WriteFailure.h"|platform/files may not include platform/printjob/WriteFailure.h
platform/files/TypedPath.cpp|#include "platform/files/FileSteps.h"|
platform/threads/Serving.cpp|	#include "platform/controls/Controls.h"|platform/threads may not include platform/controls/Controls.h
platform/menus/Router.cpp|#include "platform/controls/Controls.h"|platform/menus may not include platform/controls/Controls.h
platform/controls/List.cpp|#include "platform/menus/Router.h"|
platform/controls/List.cpp|#include "platform/printjob/PageCanvas.h"|platform/controls may not include platform/printjob/PageCanvas.h
platform/printjob/Dialog.cpp|#include "platform/files/TypedPath.h"|
platform/printjob/Dialog.cpp|#include "platform/threads/Serving.h"|
platform/printjob/Dialog.cpp|#include "platform/Messages.h"|
platform/printjob/Dialog.cpp|#include "platform/files/../controls/Controls.h"|platform may not include platform/files/../controls/Controls.h
platform/newpart/Thing.cpp|#include "platform/files/TypedPath.h"|platform/newpart may not include platform/files/TypedPath.h
platform/newpart/Thing.cpp|#include "platform/Conversions.h"|
platform/Messages.cpp|#include "printjob/PrintDialog.h"|platform may not include printjob/PrintDialog.h
platform/printjob/PrintDialog.h|#include <QDialog>|
platform/printjob/Dialog.cpp|#include "files/TypedPath.h"|
platform/files/Steps.cpp|#include <printjob/PrintDialog.h>|
db/Query.cpp|#include "sub/Part.h"|
db/sub/Part.h|#include "app/Startup.h"|db may not include app/Startup.h
db/Query.cpp|#include "sub/../../app/Startup.h"|db may not include sub/../../app/Startup.h
app/documents/Editor.cpp|#include "deeper/Form.h"|
app/documents/deeper/Form.h|#include "customers/Form.h"|app may not include customers/Form.h
app/Startup.cpp|#include "documents/deeper/Form.h"|
customers/Form.cpp|#include "mainwindow/Window.h"|customers may not include mainwindow/Window.h
TABLE
)
expected=()
while IFS='|' read -r file text verdict; do
  mkdir -p "$tree/$(dirname "$file")"
  printf '%b\n' "$text" >>"$tree/$file"
  line=$(wc -l <"$tree/$file")
  [ -z "$verdict" ] || expected+=("$file:$line: $verdict")
done <<<"$cases"

status=0
ran=0
errors=$("$tree/scripts/check-includes.sh" 2>&1 >/dev/null) || ran=$?
if ! diff -u <(printf '%s\n' "${expected[@]}" | sort) <(sort <<<"$errors"); then
  echo "the includes named differ from the table's"
  status=1
fi
[ "$ran" -eq 1 ] || { echo "exits with $ran where includes are refused, not 1"; status=1; }
# The table's allowed includes alone pass.
while IFS='|' read -r file text verdict; do
  [ -z "$verdict" ] || grep -vxF -- "$(printf '%b' "$text")" "$tree/$file" >"$tree/kept" || true
  [ -z "$verdict" ] || mv "$tree/kept" "$tree/$file"
done <<<"$cases"
errors=$("$tree/scripts/check-includes.sh" 2>&1) || { echo "refuses allowed includes: $errors"; status=1; }
exit $status
