#pragma once
// Stands in for the main window folder: records what the application core asks of it.
#include "app/MainWindowLink.h"
#include <QStringList>

namespace app_testing {

class FakeMainWindowLink : public app::MainWindowLink {
public:
    QStringList calls;  // "show", "close", "refresh", in order

    QWidget* showMainWindow() override {
        calls << QStringLiteral("show");
        return nullptr;
    }
    void closeMainWindow() override { calls << QStringLiteral("close"); }
    void refreshAfterDatabaseCreation() override { calls << QStringLiteral("refresh"); }
};

// Installs the fake link and a recording quit action for one test, and drops both afterwards.
class LinkedApplication {
public:
    LinkedApplication();
    ~LinkedApplication();
    FakeMainWindowLink link;
    int quits = 0;
};

}  // namespace app_testing
