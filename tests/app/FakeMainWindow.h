#pragma once
// Stands in for the main window folder: records what the application core asks of it.
#include "app/MainWindowView.h"
#include <QStringList>

namespace app_testing {

class FakeMainWindow : public app::MainWindowView {
public:
    QStringList calls;  // "show", "close", "leave", "refresh", in order

    void show() override { calls << QStringLiteral("show"); }
    void close() override { calls << QStringLiteral("close"); }
    void leaveDocumentsThen(std::function<void()> then) override {
        calls << QStringLiteral("leave");
        then();
    }
    void refreshAllPages() override { calls << QStringLiteral("refresh"); }
};

// Registers the fake main window and a recording quit action for one test, and drops both
// afterwards.
class LinkedApplication {
public:
    LinkedApplication();
    ~LinkedApplication();
    FakeMainWindow link;
    int quits = 0;
};

}  // namespace app_testing
