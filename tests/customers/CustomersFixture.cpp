/*
 * Plays the gestures the customer tests share and watches a save while it waits for busy books. A
 * waiting save does not return to its caller, so whileSaveWaits installs a WhenWaitingPainted
 * filter on the application before it runs the save. The filter counts paints of the waiting text
 * and runs the callback from inside the wait; came() tells afterwards whether that happened.
 * Messages gather in one shared recorder, which openMainWindow empties last.
 */
#include "CustomersFixture.h"
#include "app/TabPanel.h"
#include "mainwindow/ApplicationWiring.h"
#include <QApplication>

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

WhenWaitingPainted::WhenWaitingPainted(std::function<void()> meanwhile, int paints)
    : meanwhile_(std::move(meanwhile)), paints_(paints) {
    QCoreApplication::instance()->installEventFilter(this);
}

WhenWaitingPainted::~WhenWaitingPainted() { QCoreApplication::instance()->removeEventFilter(this); }

bool WhenWaitingPainted::eventFilter(QObject* watched, QEvent* event) {
    // The check for paints_ above 0 limits the callback to one run: from 4, the fourth paint
    // brings the count to 0 and later paints stop at the first condition.
    if (paints_ > 0 && event->type() == QEvent::Paint && watched->objectName() == QLatin1String("waitingText") &&
        --paints_ == 0) {
        came_ = true;
        meanwhile_();
    }
    // The event is passed on, so the waiting window is still drawn.
    return false;
}

bool CustomersTest::whileSaveWaits(const std::function<void()>& save, const std::function<void()>& meanwhile) {
    const WhenWaitingPainted watch(meanwhile);
    save();
    return watch.came();
}

bool CustomersTest::saveCustomerWaiting(platform::ControlWindow* window, const QString& company,
                                        const std::function<void()>& meanwhile) {
    return whileSaveWaits([&] { saveCustomer(window, company); }, meanwhile);
}

QWidget* CustomersTest::waitingForBooks() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "waitingForBooks") return window;
    return nullptr;
}

QStringList& CustomersTest::shown() { return testing_support::recorder().shown; }

}  // namespace customers_testing
