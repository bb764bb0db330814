#pragma once
// Opens the help viewer on the guide in `folder`, at its introduction, as the Help menu does.
#include "help/RunRuvEvaz.h"
#include "help/RuvEvaz.h"
#include <QApplication>
#include <QString>

inline help::RuvEvaz* openGuide(const QString& folder) {
    help::RunRuvEvaz(folder, QStringLiteral("Cobaltquill User Guide"), folder + QStringLiteral("/001-Introduction.html"),
                     nullptr);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<help::RuvEvaz*>(widget)) return window;
    return nullptr;
}
