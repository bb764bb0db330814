/*
 * Implements the link through which the application core shows, closes and refreshes the main
 * window.
 */
#include "MainWindowAccess.h"
#include "MainWindow.h"
#include "app/MainWindowLink.h"

namespace mainwindow {

namespace {

class MainWindowAccess : public app::MainWindowLink {
public:
    QWidget* showMainWindow() override {
        MainWindow* window = MainWindow::instance();
        platform::showInFront(window);
        return window;
    }
    // closingUnasked_ is not set here, so the window's close event can still ask about unsaved
    // documents.
    void closeMainWindow() override { platform::SingleWindow<MainWindow>::closeIfOpen(); }
    void refreshAfterDatabaseCreation() override { MainWindow::instance()->refreshAllPages(); }
};

}  // namespace

void installMainWindowLink() {
    static MainWindowAccess access;
    app::setMainWindowLink(&access);
}

}  // namespace mainwindow
