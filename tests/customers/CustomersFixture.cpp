#include "CustomersFixture.h"
#include "app/TabPanel.h"
#include "mainwindow/ApplicationWiring.h"
#include <QApplication>
#include <QTimer>

namespace customers_testing {

mainwindow::MainWindow* CustomersTest::openMainWindow() {
    mainwindow::wireApplication();
    mainwindow::MainWindow* window = mainwindow::MainWindow::instance();
    window->tabPanel(app::kTabPanelName)->setValue(app::CustomersPage);
    platform::showInFront(window);
    shown().clear();
    return window;
}

void CustomersTest::saveCustomer(platform::ControlWindow* window, const QString& company, const QString& city) {
    type(window, "txtCustomerCompany", company);
    type(window, "txtCustomerBillCity", city);
    click(window, "customerSave");
}

bool CustomersTest::saveCustomerWaiting(platform::ControlWindow* window, const QString& company,
                                        const std::function<void()>& meanwhile) {
    bool waited = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QWidget* waiting = waitingForBooks();
        if (!waiting || !waiting->isVisible() || waited) return;
        waited = true;
        meanwhile();
    });
    watch.start(0);
    saveCustomer(window, company);
    return waited;
}

QWidget* CustomersTest::waitingForBooks() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "waitingForBooks") return window;
    return nullptr;
}

QStringList& CustomersTest::shown() { return testing_support::recorder().shown; }

}  // namespace customers_testing
