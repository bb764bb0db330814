#pragma once
// The windows of the preferences, the about box and the data backup, each shown in front
// (created when none is open).
namespace preferences {

void showPrefWindow();
void showAboutBox();
void showBackupWindow();
void showRestoreWindow();

}  // namespace preferences
