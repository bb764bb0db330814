#pragma once
#include <QString>

namespace mainwindow {

// The "Help" folder beside the program (the build folder), else the one an installation puts in
// ../share/cobaltquill relative to it. When neither exists, the one beside the program, so that
// the help viewer names that place as missing.
QString userGuideFolder(const QString& programFolder);

}  // namespace mainwindow
