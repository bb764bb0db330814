/*
 * Each function fetches its window through that window's own instance accessor and brings it to
 * the front, so callers hold no window pointers.
 */
#include "PreferenceWindows.h"
#include "AboutBox.h"
#include "DataWindows.h"
#include "PrefWindow.h"

namespace preferences {

void showPrefWindow() { platform::showInFront(prefWindow::instance()); }
void showAboutBox() { platform::showInFront(aboutBox::instance()); }
void showBackupWindow() { platform::showInFront(backupWindow::instance()); }
void showRestoreWindow() { platform::showInFront(restoreWindow::instance()); }

}  // namespace preferences
