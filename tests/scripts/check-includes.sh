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
platform/Messages.cpp|#include "platform/printjob/dialogs/PrintDialog.h"|platform may not include platform/printjob/dialogs/PrintDialog.h
platform/Messages.cpp|#include "platform/Decimal.h"|
platform/files/TypedPath.cpp|#include "platform/printjob/pdf/WriteFailure.h"|platform/files may not include platform/printjob/pdf/WriteFailure.h
platform/files/TypedPath.cpp|#include "platform/files/FileSteps.h"|
platform/threads/Serving.cpp|	#include "platform/controls/Controls.h"|platform/threads may not include platform/controls/Controls.h
platform/menus/Router.cpp|#include "platform/controls/Controls.h"|platform/menus may not include platform/controls/Controls.h
platform/controls/List.cpp|#include "platform/menus/Router.h"|
platform/controls/List.cpp|#include "platform/printjob/pages/PageCanvas.h"|platform/controls may not include platform/printjob/pages/PageCanvas.h
platform/printjob/dialogs/Dialog.cpp|#include "platform/files/TypedPath.h"|
platform/printjob/dialogs/Dialog.cpp|#include "platform/Messages.h"|
platform/printjob/dialogs/Dialog.cpp|#include "platform/files/../controls/Controls.h"|platform may not include platform/files/../controls/Controls.h
platform/printjob/dialogs/Dialog.cpp|#include "platform/printjob/server/PrinterList.h"|
platform/printjob/dialogs/Dialog.cpp|#include "platform/printjob/runs/PageChoice.h"|
platform/printjob/dialogs/Dialog.cpp|#include "platform/printjob/pdf/WriteFailure.h"|
platform/printjob/dialogs/Dialog.cpp|#include "platform/printjob/apart/PrintWorker.h"|
platform/printjob/dialogs/Dialog.cpp|#include "platform/printjob/pages/PageCanvas.h"|platform/printjob/dialogs may not include platform/printjob/pages/PageCanvas.h
platform/printjob/dialogs/Dialog.cpp|#include "platform/printjob/PrintRun.h"|platform/printjob/dialogs may not include platform/printjob/PrintRun.h
platform/printjob/dialogs/PrintDialog.h|#include <QDialog>|
platform/printjob/dialogs/Dialog.cpp|#include "files/TypedPath.h"|
platform/printjob/runs/Run.cpp|#include "platform/printjob/dialogs/PrintDialog.h"|platform/printjob/runs may not include platform/printjob/dialogs/PrintDialog.h
platform/printjob/runs/Run.cpp|#include "platform/printjob/server/QueueHandOver.h"|
platform/printjob/runs/Run.cpp|#include "platform/printjob/pdf/StagedPdf.h"|
platform/printjob/runs/Run.cpp|#include "platform/printjob/pages/Sheet.h"|
platform/printjob/runs/Run.cpp|#include "platform/files/HeldFiles.h"|platform/printjob/runs may not include platform/files/HeldFiles.h
platform/printjob/server/Question.cpp|#include "platform/printjob/dialogs/PaperPanel.h"|platform/printjob/server may not include platform/printjob/dialogs/PaperPanel.h
platform/printjob/server/Question.cpp|#include "platform/printjob/runs/PrintTarget.h"|platform/printjob/server may not include platform/printjob/runs/PrintTarget.h
platform/printjob/server/Question.cpp|#include "platform/printjob/pdf/QueueSpool.h"|platform/printjob/server may not include platform/printjob/pdf/QueueSpool.h
platform/printjob/server/Question.cpp|#include "platform/printjob/apart/PrintProgressWindow.h"|
platform/printjob/server/Question.cpp|#include "platform/threads/Serving.h"|
platform/printjob/pages/Canvas.cpp|#include "platform/printjob/apart/ApartWork.h"|
platform/printjob/pages/Canvas.cpp|#include "platform/printjob/pdf/WriteFailure.h"|platform/printjob/pages may not include platform/printjob/pdf/WriteFailure.h
platform/printjob/pages/Canvas.cpp|#include "platform/printjob/server/PrinterList.h"|platform/printjob/pages may not include platform/printjob/server/PrinterList.h
platform/printjob/pages/Canvas.cpp|#include "platform/printjob/runs/Printout.h"|platform/printjob/pages may not include platform/printjob/runs/Printout.h
platform/printjob/pdf/Staged.cpp|#include "platform/files/FileSteps.h"|
platform/printjob/pdf/Staged.cpp|#include "platform/printjob/server/PrinterList.h"|platform/printjob/pdf may not include platform/printjob/server/PrinterList.h
platform/printjob/pdf/Staged.cpp|#include "platform/printjob/apart/ApartWork.h"|platform/printjob/pdf may not include platform/printjob/apart/ApartWork.h
platform/printjob/pdf/deeper/Part.cpp|#include "platform/printjob/pdf/Staged.h"|
platform/printjob/pdf/deeper/Part.cpp|#include "platform/printjob/dialogs/PrintDialog.h"|platform/printjob/pdf may not include platform/printjob/dialogs/PrintDialog.h
platform/printjob/apart/Worker.cpp|#include "platform/threads/Serving.h"|
platform/printjob/apart/Worker.cpp|#include "platform/printjob/pages/Sheet.h"|platform/printjob/apart may not include platform/printjob/pages/Sheet.h
platform/printjob/PrintRun.cpp|#include "platform/printjob/dialogs/PrintDialog.h"|
platform/printjob/PrintRun.cpp|#include "dialogs/PrintDialog.h"|
platform/printjob/PrintRun.cpp|#include "platform/threads/Serving.h"|platform/printjob may not include platform/threads/Serving.h
platform/printjob/newroom/Thing.cpp|#include "platform/Conversions.h"|
platform/printjob/newroom/Thing.cpp|#include "platform/printjob/apart/ApartWork.h"|platform/printjob/newroom may not include platform/printjob/apart/ApartWork.h
platform/newpart/Thing.cpp|#include "platform/files/TypedPath.h"|platform/newpart may not include platform/files/TypedPath.h
platform/newpart/Thing.cpp|#include "platform/Conversions.h"|
platform/Messages.cpp|#include "printjob/PrintRun.h"|platform may not include printjob/PrintRun.h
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
