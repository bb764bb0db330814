#pragma once
// Records what page scripts ask of the main window.
#include "help/ScriptFacade.h"
#include <QStringList>

class FakeFacade : public help::ScriptFacade {
public:
    QStringList calls;
    bool selectTab(const QString& tabName) override {
        calls << QStringLiteral("tab:") + tabName;
        return tabName != QLatin1String("Nowhere");
    }
    bool openWindow(const QString& windowName) override {
        calls << QStringLiteral("window:") + windowName;
        return true;
    }
};
