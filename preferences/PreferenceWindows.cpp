#include "PreferenceWindows.h"

namespace preferences {

void showPrefWindow() {}
void showAboutBox() {}
void showBackupWindow() {}
void showRestoreWindow() {}

}  // namespace preferences
