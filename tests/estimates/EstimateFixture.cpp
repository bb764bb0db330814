#include "EstimateFixture.h"
#include "app/AppState.h"
#include "app/TabPanel.h"
#include "mainwindow/ApplicationWiring.h"
#include <QCoreApplication>
#include <QToolButton>

namespace estimates_testing {

void EstimateTest::SetUp() {
    mainwindow::wireApplication();
    testing_support::createCompany();
    execute("insert into tblCustomers(customerID, companyName, active, primaryTax, customerTerms) values"
            " (2, 'Beta', 'Yes', 0.07, 'Net 30'), (5, 'Alpha', 'Yes', 0.06, 'Net 10')");
    execute("insert into tblInventoryItems(itemID, itemName, itemDescription, unitCost, unitPrice, active)"
            " values ('WIDGET', 'Widget', 'Blue widget', 5, 12.5, 'Yes')");
    execute("insert into tblServices(serviceID, serviceName, serviceDescription, unitCost, unitPrice, active)"
            " values ('REPAIR', 'Repair', 'On site', 20, 40, 'Yes')");
    window = mainwindow::MainWindow::instance();
    platform::showInFront(window);
    showPage(app::EstimatePage);
    shown().clear();
}

void EstimateTest::showPage(int page) { window->tabPanel(app::kTabPanelName)->setValue(page); }

int EstimateTest::frontPage() const { return window->tabPanel(app::kTabPanelName)->value(); }

void EstimateTest::chooseCustomer(const QString& company) {
    testing_support::choose(window->popup("estCustomer"), company);
}

void EstimateTest::chooseStatus(const QString& status) {
    testing_support::choose(window->popup("estStatus"), status);
}

void EstimateTest::addLine(const QString& description, const QString& price, const QString& quantity,
                           const QString& discount) {
    if (!description.isNull()) type("estDescription", description);
    if (!price.isNull()) type("estPrice", price);
    if (!quantity.isNull()) type("estQuantity", quantity);
    if (!discount.isNull()) type("estDiscount", discount);
    click("estimateAddItem");
}

void EstimateTest::saveEstimate(const QString& company, const QList<QStringList>& lines) {
    chooseCustomer(company);
    for (const QStringList& line : lines) addLine(line[0], line[1], line[2]);
    click("estimateSave");
}

void EstimateTest::arrowUp() {
    testing_support::click(window->arrows("estimateNavigate")->findChild<QToolButton*>("up"));
}

void EstimateTest::arrowDown() {
    testing_support::click(window->arrows("estimateNavigate")->findChild<QToolButton*>("down"));
}

QString EstimateTest::text(const char* control) const {
    QWidget* widget = window->control(control);
    if (auto* field = qobject_cast<platform::EditField*>(widget)) return field->text();
    if (auto* popup = qobject_cast<platform::PopupMenu*>(widget)) return popup->text();
    return window->label(control)->text();
}

QStringList EstimateTest::totals() const {
    return {text("estDiscountAmount"), text("estSubTotal"), text("estTaxAmount"), text("estTotal")};
}

bool EstimateTest::unsaved() { return app::state().hasUnsavedChanges(app::Document::Estimate); }

void EstimateTest::settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

QVariantList estimateRows() {
    QVariantList rows = query("select estimateNumber || '|' || estimateDate || '|' || customerID || '|' || "
                              "coalesce(terms, '-') || '|' || status || '|' || active from tblEstimates "
                              "order by estimateNumber");
    rows += query("select lineID || '|' || estimateNumber || '|' || coalesce(itemID, '-') || '|' || "
                  "coalesce(serviceID, '-') || '|' || description || '|' || price || '|' || quantity || '|' || "
                  "discount || '|' || comments || '|' || primaryTax from tblEstimateItems order by lineID");
    return rows;
}

}  // namespace estimates_testing
