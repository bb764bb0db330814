/*
 * Drives the main window as a person would, on the document page whose control names the fixture
 * was given. The company has to be created first, then openMainWindow() sets the window pointer
 * that nearly every other step goes through, and showDocumentPage() brings the page forward. Entry
 * steps build on one another: saving a document chooses a customer, adds lines and clicks the save
 * button. What the window then shows is read back as text.
 */
#include "DocumentTabFixture.h"
#include "app/TabPanel.h"
#include "mainwindow/ApplicationWiring.h"
#include <QCoreApplication>
#include <QToolButton>

namespace testing_support {

// Fixtures keep a reference to these names, not a copy, so they must outlive each test, as these
// globals do. The totals stand in the order totals() returns them.
const DocumentPageNames kInvoicePage{
    .page = app::InvoicePage,
    .document = app::Document::Invoice,
    .lineTable = "tblInvoiceItems",
    .list = "invoiceList",
    .arrows = "invoiceNavigate",
    .customer = "customer",
    .status = "popStatus",
    .description = "txtDescription",
    .price = "txtPrice",
    .quantity = "txtQuantity",
    .discount = "txtDiscount",
    .taxRate = "txtTaxRate",
    .addButton = "invoiceAddItem",
    .editButton = "invoiceEditItem",
    .saveButton = "invoiceSave",
    .saveChangesButton = "invoiceSaveChanges",
    .totals = {"txtDiscountAmount", "txtSubTotal", "txtTaxAmount", "txtTotal"},
};

const DocumentPageNames kEstimatePage{
    .page = app::EstimatePage,
    .document = app::Document::Estimate,
    .lineTable = "tblEstimateItems",
    .list = "estimateList",
    .arrows = "estimateNavigate",
    .customer = "estCustomer",
    .status = "estStatus",
    .description = "estDescription",
    .price = "estPrice",
    .quantity = "estQuantity",
    .discount = "estDiscount",
    .taxRate = "estTaxRate",
    .addButton = "estimateAddItem",
    .editButton = "estimateEditItem",
    .saveButton = "estimateSave",
    .saveChangesButton = "estimateSaveChanges",
    .totals = {"estDiscountAmount", "estSubTotal", "estTaxAmount", "estTotal"},
};

void DocumentTabTest::createCompanyWithCustomers() {
    mainwindow::wireApplication();
    createCompany();
    execute("insert into tblCustomers(customerID, companyName, active, primaryTax, customerTerms) values"
            " (2, 'Beta', 'Yes', 0.07, 'Net 30'), (5, 'Alpha', 'Yes', 0.06, 'Net 10')");
}

void DocumentTabTest::openMainWindow() {
    window = mainwindow::MainWindow::instance();
    platform::showInFront(window);
}

// The messages are cleared after the page change, so those the change itself raises are dropped
// too.
void DocumentTabTest::showDocumentPage() {
    showPage(names_.page);
    shown().clear();
}

void DocumentTabTest::showPage(int page) { window->tabPanel(app::kTabPanelName)->setValue(page); }

void DocumentTabTest::chooseCustomer(const QString& company) {
    testing_support::choose(window->popup(names_.customer), company);
}

void DocumentTabTest::chooseStatus(const QString& status) {
    testing_support::choose(window->popup(names_.status), status);
}

// Only a null text skips its field; an empty one that is not null, such as "", is still typed.
void DocumentTabTest::addLine(const QString& description, const QString& price, const QString& quantity,
                              const QString& discount) {
    if (!description.isNull()) type(names_.description, description);
    if (!price.isNull()) type(names_.price, price);
    if (!quantity.isNull()) type(names_.quantity, quantity);
    if (!discount.isNull()) type(names_.discount, discount);
    click(names_.addButton);
}

// Each line needs at least three texts, since they are read by index without a check. addLine()
// gets no discount here, so that field keeps what it holds.
void DocumentTabTest::saveDocument(const QString& company, const QList<QStringList>& lines) {
    chooseCustomer(company);
    for (const QStringList& line : lines) addLine(line[0], line[1], line[2]);
    click(names_.saveButton);
}

// Only the first line goes through the window; the rest are rows inserted straight into the line
// table, which spares typing each one. The window is not told of them.
void DocumentTabTest::saveDocumentOfLines(int lines, const QString& price, const QString& discount,
                                          const QString& rate) {
    chooseCustomer("Alpha");
    type(names_.taxRate, rate);
    addLine("Line", price, "1", discount);
    click(names_.saveButton);
    const QString table = QString::fromUtf8(names_.lineTable);
    // The columns are read from the table itself, so a copy carries all of them but lineID, which
    // would otherwise repeat the first line's.
    const QString columns =
        scalar("select group_concat(name) from pragma_table_info(?) where name != 'lineID'", {table}).toString();
    // The recursion counts from 2 up to the number of lines, and each count joined with the newest
    // line gives one copy: for 4 lines the counts 2, 3 and 4 add three rows to the one saved. The
    // starting 2 is there whatever the limit, so asking for 1 line would still give two. The table
    // name is joined into the text because SQL cannot bind a name as a parameter.
    execute("with recursive copies(copy) as (select 2 union all select copy + 1 from copies where copy < ?) "
            "insert into " + table + " (" + columns + ") select " + columns + " from " + table +
                ", copies where lineID = (select max(lineID) from " + table + ")",
            {lines});
}

// The namespace is spelled out because the fixture's own click(), which takes a control's name,
// hides the free function that takes the button.
void DocumentTabTest::arrowUp() {
    testing_support::click(window->arrows(names_.arrows)->findChild<QToolButton*>("up"));
}

void DocumentTabTest::arrowDown() {
    testing_support::click(window->arrows(names_.arrows)->findChild<QToolButton*>("down"));
}

// An entry field is tried first, then a popup menu. A name that gives neither, a null widget
// included, is looked up as a label, as the totals may be.
QString DocumentTabTest::text(const char* control) const {
    QWidget* widget = window->control(control);
    if (auto* field = qobject_cast<platform::EditField*>(widget)) return field->text();
    if (auto* popup = qobject_cast<platform::PopupMenu*>(widget)) return popup->text();
    return window->label(control)->text();
}

QStringList DocumentTabTest::totals() const {
    return {text(names_.totals[0]), text(names_.totals[1]), text(names_.totals[2]), text(names_.totals[3])};
}

bool DocumentTabTest::unsaved() const { return app::state().hasUnsavedChanges(names_.document); }

// deleteLater() only posts an event; sending the events of that kind, for every object, deletes
// the windows now instead of at a later turn of the event loop.
void DocumentTabTest::settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace testing_support
