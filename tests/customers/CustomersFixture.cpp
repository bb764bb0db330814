#include "CustomersFixture.h"
#include "app/TabPanel.h"
#include "mainwindow/ApplicationWiring.h"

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

QStringList& CustomersTest::shown() { return testing_support::recorder().shown; }

}  // namespace customers_testing
