/*
 * Builds the list of user actions a benchmark times on the real main window, and pairs most of
 * them with the plain SQL that does similar work directly on the database. A timed action is made
 * of a count of runs, an untimed preparing step, the timed step, a function giving the bare
 * statements, and a clean-up step. The preparing step picks a document or fills a form and leaves
 * its choice in one shared Actions object, where the later steps find it. The bare statements must
 * therefore be asked for after the preparing step of the same run, and before another action
 * prepares. Some report and print actions also gather memory, page and busy-spell figures, which
 * their notes put into words.
 */
#include "BusyDecadeActions.h"
#include "CountingCanvas.h"
#include "Gestures.h"
#include "PrintDialogPerson.h"
#include "ProcessMemory.h"
#include "Random.h"
#include "TableReporter.h"
#include "WriterFloor.h"
#include "app/AppState.h"
#include "app/TabPanel.h"
#include "db/ReadingThreads.h"
#include "invoices/GoToInvoice.h"
#include "invoices/InvoiceTab.h"
#include "mainwindow/MainWindow.h"
#include "payments/PaymentsWindow.h"
#include "platform/Messages.h"
#include "app/StockRule.h"
#include "reports/ReportStatements.h"
#include "reports/ReportWindow.h"
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QScrollBar>
#include <QToolButton>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

namespace bench {

namespace {

using testing_support::click;
using testing_support::type;

// What the main window's pages read.
const char* const kMaxInvoice = "select MAX(invoiceNumber) from tblInvoices";
const char* const kMinInvoice = "select MIN(invoiceNumber) from tblInvoices";
const char* const kMaxEstimate = "select MAX(estimateNumber) from tblEstimates";
const char* const kMinEstimate = "select MIN(estimateNumber) from tblEstimates";
// Stock is the difference of two sums: what filled purchase orders brought in, less what invoice
// lines that are not void took out.
const char* const kStockIn = "select exactSum(quantity) from tblPurchaseOrderItems where status = 'Filled' and itemID = ?";
const char* const kStockOut = "select exactSum(quantity) from tblInvoiceItems where status <> 'Void' and itemID = ?";
// The row whose code is 'Select Item...' is left out by name, so only real, active items match.
// The code is not taken to be unique: rows that share it come in lineID order.
const char* const kItemOfCode =
    "select itemID, itemName, itemDescription, unit, unitCost, unitPrice, lineID from tblInventoryItems "
    "where itemID <> 'Select Item...' and active = 'Yes' and itemID = ? order by lineID";
// Kept in parentheses because it is appended after "customerID = " as a subquery; without them the
// joined statement would not parse.
const char* const kNewestCustomer = "(select MAX(customerID) from tblCustomers)";

// A stored document with its lines and its customer's present rate and terms.
BareQueries documentQueries(const char* headers, const char* lines, const char* number, long long shown) {
    // Table and column names cannot be bound as parameters, so they are joined into the text; the
    // document's number stays a bound value.
    const QString h = QString::fromUtf8(headers);
    const QString n = QString::fromUtf8(number);
    // Only the header must be active; the lines and the customer are read whatever its state. The
    // third statement finds the customer through the header again, so the one number shown is
    // enough to run the three of them without reading a result in between.
    return {{"select * from " + h + " where active = 'Yes' and " + n + " = ?", {shown}},
            {"select * from " + QString::fromUtf8(lines) + " where " + n + " = ? order by lineID", {shown}},
            {"select primaryTax, customerTerms from tblCustomers where customerID = (select customerID from " + h +
                 " where " + n + " = ?)",
             {shown}}};
}

BareQueries invoiceQueries(long long shown) {
    return documentQueries("tblInvoices", "tblInvoiceItems", "invoiceNumber", shown);
}

BareQueries estimateQueries(long long shown) {
    return documentQueries("tblEstimates", "tblEstimateItems", "estimateNumber", shown);
}

// A new document of five lines, three items and two services, in one transaction.
BareQueries newDocumentQueries(const char* headers, const char* lines, const char* number, const char* date,
                               const QStringList& items, const QStringList& services) {
    // The steps depend on their order. "begin immediate" takes the write lock at once, so no other
    // writer can add a document between reading MAX and the insert. With 51000 as the newest
    // number the header gets 51001, and the lines inserted after it find 51001 as the new MAX and
    // so belong to it.
    const QString h = QString::fromUtf8(headers);
    const QString n = QString::fromUtf8(number);
    BareQueries steps{{"begin immediate", {}},
                      {"insert into " + h + " (" + n + ", " + QString::fromUtf8(date) +
                           ", customerID, terms, status, active) values ((select MAX(" + n + ") + 1 from " + h +
                           "), '2025-01-02 00:00:00', 17, 'Net 30', 'Open', 'Yes')",
                       {}}};
    // The two placeholders are itemID and serviceID, in that order. The other values are fixed, so
    // two runs differ only in their codes and numbers.
    const QString line = "insert into " + QString::fromUtf8(lines) + " (lineID, " + n +
                         ", itemID, serviceID, description, price, quantity, discount, comments, primaryTax) values "
                         "((select MAX(lineID) + 1 from " + QString::fromUtf8(lines) + "), (select MAX(" + n +
                         ") from " + h + "), ?, ?, 'A line', 12.5, 2, 0, '', 0.06)";
    // A null QVariant binds as SQL NULL: an item line has no serviceID, and a service line has no
    // itemID.
    for (const QString& code : items) steps.append(BareStep{line, {code, QVariant()}});
    for (const QString& code : services) steps.append(BareStep{line, {QVariant(), code}});
    steps.append(BareStep{"commit", {}});
    return steps;
}

// The first rows a report shows at once, one more telling whether there are more.
constexpr int kFirstRows = 65;
// Used as the lower and upper bounds of statements that take a range of numbers, so that the range
// shuts nothing out.
const qint64 kLeast = std::numeric_limits<qint64>::min();
const qint64 kMost = std::numeric_limits<qint64>::max();

// One row of the table in reportLaunches. The bare statements are held by value, with their bound
// numbers already worked out when the row is made.
struct ReportLaunch {
    const char* name;
    const char* window;  // the report window's object name
    const char* button;  // on the Reports page; nullptr: only the menu reaches it
    app::Command command;
    BareQueries bare;
    // Also decides how the report is measured: a long one is opened ten times rather than five and
    // gets a note on the memory held after closing.
    bool longList = false;  // lists thousands of rows
};

// "12.3, 45.6, 7.8"
std::string spells(const std::vector<double>& milliseconds) {
    QStringList texts;
    for (double spell : milliseconds) texts << QString::number(spell, 'f', 1);
    return texts.join(QStringLiteral(", ")).toStdString();
}

// Printing to a PDF file against the same texts written straight to a PDF writer.
constexpr double kPrintRatioLimit = 1.25;

// The memory note compares the first close with the last, so it needs at least two.
constexpr int kLongReportOpenings = 10;

// A closed window can stay among the top-level widgets until it is deleted, so hidden ones are
// passed over. Gives null when no visible window has the name.
QWidget* topLevel(const char* objectName) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(objectName) && window->isVisible()) return window;
    return nullptr;
}

// Harmless when the window is not open. A deletion put off with deleteLater waits for the event
// loop; sending those events here destroys the window now, so the next run does not start with the
// old one still in memory.
void closeTopLevel(const char* objectName) {
    if (QWidget* window = topLevel(objectName)) window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Throws instead of giving null, so the steps can use the result unchecked. The reference holds
// only while the window lives: look it up anew in each step rather than keeping it.
reports::ReportWindow& reportWindow(const char* objectName) {
    auto* window = qobject_cast<reports::ReportWindow*>(topLevel(objectName));
    if (!window) throw std::runtime_error(std::string("no report window ") + objectName);
    return *window;
}

// Holds what one step leaves for the next. The steps capture a shared pointer to it, so it lives
// as long as an action that uses it, while the window and the database are plain references and
// must outlive the actions. Fields such as invoice_ and documentItems_ serve several actions, so
// the steps of one run must be finished before another action prepares.
class Actions {
public:
    // Reads the choices once, before any action has run: codes to type on the lines, invoices
    // without a payment, the busiest customer and the item named on most lines. Documents saved
    // later by the actions do not change them.
    Actions(mainwindow::MainWindow& window, BareDatabase& database, const QString& printFolder)
        : window_(window), database_(database), printFolder_(printFolder) {
        for (const QVariant& code : database.column("select itemID from tblInventoryItems where active = 'Yes'"))
            items_ << code.toString();
        for (const QVariant& code : database.column("select serviceID from tblServices where active = 'Yes'"))
            services_ << code.toString();
        // Open, active invoices with no payment row at all, newest first. The payment actions take
        // them from the front.
        for (const QVariant& number : database.column(
                 "select invoiceNumber from tblInvoices i where status = 'Open' and active = 'Yes' and not exists "
                 "(select 1 from tblPayments p where p.invoiceNumber = i.invoiceNumber) order by invoiceNumber desc"))
            unpaid_ << number.toLongLong();
        // Of customers with equally many invoices the lowest customerID wins, so the choice is the
        // same on each run over the same rows. On an empty table value(0) is a null QVariant and
        // the result is 0.
        busiestCustomer_ = database.column("select customerID from tblInvoices group by customerID "
                                           "order by COUNT(*) desc, customerID limit 1")
                               .value(0)
                               .toLongLong();
        // Takes the description, not the code, because the movement report's pop-up is searched by
        // that text. Ties go to the first in sort order.
        movedItem_ = database.column("select description from tblInvoiceItems where itemID is not null "
                                     "group by description order by COUNT(*) desc, description limit 1")
                         .value(0)
                         .toString();
        // Nine in ten of the invoices, from the first: as many as the company keeps.
        invoices_ = database.column("select MAX(invoiceNumber) from tblInvoices").value(0).toLongLong() - kFirst + 1;
        // With invoices 1001 to 51000, 51000 - 1001 + 1 gives 50000, and 50000 * 9 / 10 gives
        // 45000, the same as kBrowsed. Only in a larger company do the "among all" actions reach
        // further. Multiplying before dividing keeps the rounding to one step.
        browsedAmongAll_ = int(invoices_ * 9 / 10);
    }

    // Each row keeps its work across builds: a changed action is named anew, and the work of
    // before kept beside it under its own name.
    QVector<TimedAction> all(const std::shared_ptr<Actions>& self) {
        // The two "among all" actions draw from a generator of their own. Were they to draw from
        // random_, they would shift the numbers that the other browsing actions and fillDocument
        // get from it, and so change the work done there.
        QVector<TimedAction> actions{customerSave(self),
                                     invoiceGoTo(self, "Invoice: go to an invoice by number", kBrowsed, self->random_),
                                     invoiceBrowse(self, "Invoice: browse to the one before", kBrowsed, self->random_),
                                     invoiceGoTo(self, "Invoice: go to an invoice by number, among all",
                                                 browsedAmongAll_, self->randomAmongAll_),
                                     invoiceBrowse(self, "Invoice: browse to the one before, among all",
                                                   browsedAmongAll_, self->randomAmongAll_),
                                     invoiceSave(self),
                                     estimateBrowse(self),
                                     estimateSave(self),
                                     paymentsOpen(self),
                                     paymentApply(self)};
        // Building the rows already queries the database, for the numbers that bound the totals.
        // The statements of these actions therefore describe the reports as they stand now, before
        // any document is saved by an action.
        for (const ReportLaunch& report : reportLaunches()) actions.append(openReport(self, report));
        actions << statementLookup(self) << movementChoice(self) << printRegister(self) << printRegisterRead(self)
                << printRegisterToPdf(self) << registerScrollBarDragged(self);
        return actions;
    }

private:
    void showPage(int page) { window_.tabPanel(app::kTabPanelName)->setValue(page); }

    TimedAction customerSave(const std::shared_ptr<Actions>& self) {
        // The form is filled before the time starts, so only the press of Save and the redrawing
        // after it are timed. The counter in the name gives each run a customer of its own: the
        // first ends in "Cafe 1", the next in "Cafe 2".
        return {"Customers: save a new customer", 7,
                [self] {
                    self->showPage(app::CustomersPage);
                    // QtTest types ASCII only; the generated customers carry the accents.
                    self->customerName_ = QStringLiteral("Zoe's Creperie & Cafe %1").arg(++self->saved_);
                    type(&self->window_, "txtCustomerCompany", self->customerName_);
                    type(&self->window_, "txtCustomerBillCity", QStringLiteral("Coeur d'Alene"));
                },
                [self] {
                    click(&self->window_, "customerSave");
                    settle();
                },
                // The customer written, read again for the list, and its projects for theirs.
                [self]() -> BareQueries {
                    // The bare insert adds a further customer, marked " (bare)", beside the one
                    // the program saved. It takes the highest customerID, so the two selects
                    // below, which look up the newest customer, read this row.
                    return {{"begin immediate", {}},
                            {"insert into tblCustomers (customerID, companyName, billAddressCity, active, primaryTax, "
                             "postTotalTax) values ((select MAX(customerID) + 1 from tblCustomers), ?, ?, 'Yes', 0, 0)",
                             {self->customerName_ + " (bare)", QStringLiteral("Coeur d'Alene")}},
                            {"commit", {}},
                            {QStringLiteral("select customerID, companyName, billAddressCity, billAddressStateProvince, "
                                            "customerPhone from tblCustomers where customerID > 0 and active = 'Yes' "
                                            "and customerID = ") + kNewestCustomer,
                             {}},
                            {QStringLiteral("select projectID from tblProjects where customerID = ") + kNewestCustomer, {}}};
                },
                [] {}};
    }

    // Picks a stored invoice, as the go-to window would, without timing it.
    void loadInvoice(long long number) {
        // The callback ignores the load result, so callers must pass a number that is stored: they
        // draw it from the numbered range or take it from unpaid_.
        invoices::openInvoiceTab()->goTo(number, [](app::documents::LoadResult) {});
        showPage(app::InvoicePage);
        settle();
    }

    // Picks among the first `browsed` invoices.
    TimedAction invoiceGoTo(const std::shared_ptr<Actions>& self, const char* name, int browsed, Random& random) {
        // The number is already typed when the time starts; the timed step is the button and what
        // follows from it. Both generators are members of the object self keeps alive, so the
        // reference captured here stays valid as long as the step does.
        return {name, 7,
                [self, browsed, &random] {
                    // With browsed at 45000 the draw runs from 0 to 44999, and the invoice from
                    // 1001 to 46000.
                    self->invoice_ = kFirst + random.below(browsed);
                    app::state().run(app::Command::ShowGoToInvoice);
                    type(invoices::goToInvoice::ifOpen(), "txtInvoiceNumber", QString::number(self->invoice_));
                },
                [] {
                    // The small window is looked up again here, since the preparing step left it
                    // open but passes on no pointer to it.
                    click(invoices::goToInvoice::ifOpen(), "PushButton1");
                    settle();
                },
                [self] {
                    // The number is checked against a live invoice before the shown one is left.
                    return BareQueries{{kMinInvoice, {}},
                                       {kMaxInvoice, {}},
                                       {"select invoiceNumber from tblInvoices "
                                        "where active = 'Yes' and invoiceNumber = ?",
                                        {self->invoice_}},
                                       {kMaxInvoice, {}}} +
                           invoiceQueries(self->invoice_);
                },
                [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }};
    }

    // Loading the starting invoice is untimed, so the timed step is a single move by the arrow.
    // Here invoice_ is the invoice being left, not the one arrived at.
    TimedAction invoiceBrowse(const std::shared_ptr<Actions>& self, const char* name, int browsed, Random& random) {
        return {name, 7,
                [self, browsed, &random] {
                    // The extra 1 keeps the first invoice out of the draw, since nothing comes
                    // before it: the lowest start is 1002, whose neighbour is 1001.
                    self->invoice_ = kFirst + 1 + random.below(browsed);
                    self->loadInvoice(self->invoice_);
                },
                [self] {
                    click(self->window_.arrows("invoiceNavigate")->findChild<QToolButton*>("down"));
                    settle();
                },
                // Leaving the shown invoice asks whether it is stored.
                [self] {
                    // Reads invoice_ - 1, the one the arrow leads to. This relies on the invoices
                    // being numbered without gaps.
                    return BareQueries{{kMinInvoice, {}}, {kMaxInvoice, {}}} + invoiceQueries(self->invoice_ - 1);
                },
                [] {}};
    }

    // Customer and five lines, three items and two services, typed as a person does.
    void fillDocument(const char* newButton, const char* customer, const char* code, const char* itemBox,
                      const char* serviceBox, const char* quantity, const char* add) {
        // Leaves a complete but unsaved document on the page, and its codes in documentItems_ and
        // documentServices_ so that the bare statements can write lines with the same codes. The
        // widget names are parameters because the invoice and estimate pages share the procedure.
        click(&window_, newButton);
        platform::PopupMenu* customers = window_.popup(customer);
        // Skips the first entry of the pop-up: with 5001 entries the index runs from 1 to 5000.
        // The list needs at least two entries for the draw to have a range.
        customers->setListIndex(1 + random_.below(customers->listCount() - 1));
        documentItems_.clear();
        documentServices_.clear();
        for (int line = 0; line < 5; ++line) {
            const bool item = line < 3;
            const QStringList& codes = item ? items_ : services_;
            // Draws are independent, so a code can come up twice in a document; it is then kept
            // twice, and its stock is read twice.
            const QString chosen = codes[random_.below(static_cast<int>(codes.size()))];
            (item ? documentItems_ : documentServices_) << chosen;
            type(&window_, code, chosen);
            click(&window_, item ? itemBox : serviceBox);
            type(&window_, quantity, QString::number(1 + random_.below(5)));
            click(&window_, add);
        }
        // Lets the page finish drawing here, so that this work does not spill into the timed Save.
        settle();
    }

    TimedAction invoiceSave(const std::shared_ptr<Actions>& self) {
        return {"Invoice: save a new invoice of five lines", 7,
                [self] {
                    self->showPage(app::InvoicePage);
                    self->fillDocument("PushButton8", "customer", "txtCode", "invoiceItem", "invoiceService",
                                       "txtQuantity", "invoiceAddItem");
                },
                [self] {
                    click(&self->window_, "invoiceSave");
                    settle();
                },
                [self] {
                    // The stock of the items on the lines, read again for the Inventory tab.
                    BareQueries stock;
                    // Three reads for each item line, nine in all. Services have no stock and are
                    // left out.
                    for (const QString& code : self->documentItems_)
                        stock << BareStep{kItemOfCode, {code}} << BareStep{kStockIn, {code}} << BareStep{kStockOut, {code}};
                    // Writes another invoice with the codes just typed, though its customer,
                    // prices and quantities are the fixed ones of newDocumentQueries. The stock
                    // reads come after its commit and so count the new lines.
                    return newDocumentQueries("tblInvoices", "tblInvoiceItems", "invoiceNumber", "invoiceDate",
                                              self->documentItems_, self->documentServices_) +
                           BareQueries{{kMaxInvoice, {}}} + stock;
                },
                [] {}};
    }

    // Read from the label on the page, the only place this class learns which estimate is in
    // front. Text that is not a number gives 0.
    long long shownEstimate() const { return window_.label("estEstimateNumber")->text().toLongLong(); }

    // Draws no number: each run goes on from the estimate the last one left on the page, so
    // successive runs walk down from the newest.
    TimedAction estimateBrowse(const std::shared_ptr<Actions>& self) {
        return {"Estimate: browse to the one before", 7,
                [self] {
                    self->showPage(app::EstimatePage);
                    // A new estimate is shown after a save: the arrow first goes to the newest one.
                    if (self->shownEstimate() > self->newestEstimate()) {
                        click(self->window_.arrows("estimateNavigate")->findChild<QToolButton*>("down"));
                        settle();
                    }
                    // The estimate the timed click should lead to. If 11001 is shown unsaved and
                    // 11000 is the newest stored, the untimed click goes to 11000 and this becomes
                    // 10999.
                    self->estimate_ = self->shownEstimate() - 1;
                },
                [self] {
                    click(self->window_.arrows("estimateNavigate")->findChild<QToolButton*>("down"));
                    settle();
                },
                // Leaving the shown estimate asks whether it is stored.
                [self] {
                    return BareQueries{{kMinEstimate, {}}, {kMaxEstimate, {}}} + estimateQueries(self->estimate_);
                },
                [] {}};
    }

    // Asked afresh each time, because both the timed saves and their bare counterparts add
    // estimates while the actions run.
    long long newestEstimate() { return database_.column(kMaxEstimate).value(0).toLongLong(); }

    TimedAction estimateSave(const std::shared_ptr<Actions>& self) {
        return {"Estimate: save a new estimate of five lines", 7,
                [self] {
                    self->showPage(app::EstimatePage);
                    self->fillDocument("PushButton29", "estCustomer", "estCode", "estimateItem", "estimateService",
                                       "estQuantity", "estimateAddItem");
                },
                [self] {
                    click(&self->window_, "estimateSave");
                    settle();
                },
                [self] {
                    // Unlike an invoice, a saved estimate is followed by no stock reads: the stock
                    // sums are taken from purchase order and invoice lines only.
                    return newDocumentQueries("tblEstimates", "tblEstimateItems", "estimateNumber", "estimateDate",
                                              self->documentItems_, self->documentServices_) +
                           BareQueries{{kMaxEstimate, {}}};
                },
                [] {}};
    }

    // Uses invoice_ as it stands at the call, so the preparing step must have set it.
    BareQueries paymentListQueries() const {
        return {{"select * from tblPayments where invoiceNumber = ? order by paymentID", {invoice_}},
                {"select exactSum(paymentAmount) from tblPayments where invoiceNumber = ?", {invoice_}}};
    }

    // Static, so that both payment actions can hand it over as their clean-up step without a
    // capture. Sending the put-off deletions makes the next run open a new window.
    static void closePayments() {
        platform::SingleWindow<payments::paymentsWindow>::closeIfOpen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TimedAction paymentsOpen(const std::shared_ptr<Actions>& self) {
        return {"Payments: open the payments of an invoice", 7,
                [self] {
                    // Taking the invoice off the list means that it serves one run only, so each
                    // run opens an invoice that had no payment at the start. takeFirst needs a
                    // list that is not empty: unpaid_ must hold one invoice for each run of both
                    // payment actions.
                    self->invoice_ = self->unpaid_.takeFirst();
                    self->loadInvoice(self->invoice_);
                },
                [self] {
                    click(&self->window_, "paymentButton");
                    settle();
                },
                [self] { return BareQueries{{kMaxInvoice, {}}} + self->paymentListQueries(); }, closePayments};
    }

    TimedAction paymentApply(const std::shared_ptr<Actions>& self) {
        // The window is opened and the amount and kind of payment are entered untimed; the timed
        // step is the press that records them.
        return {"Payments: record a payment", 7,
                [self] {
                    self->invoice_ = self->unpaid_.takeFirst();
                    self->loadInvoice(self->invoice_);
                    click(&self->window_, "paymentButton");
                    payments::paymentsWindow* window = payments::paymentsWindow::ifOpen();
                    type(window, "txtAmount", QStringLiteral("10"));
                    click(window, "cashButton");
                    settle();
                },
                [] {
                    click(payments::paymentsWindow::ifOpen(), "applyPayment");
                    settle();
                },
                [self] {
                    // Works on the invoice that has just received the payment of 10, adding a
                    // payment of 0.01. The sum is read again inside the transaction after the
                    // insert, so it includes the new row, and the two status updates are part of
                    // the same commit.
                    const QVariantList invoice{self->invoice_};
                    return BareQueries{{"select exactSum(paymentAmount) from tblPayments where invoiceNumber = ?", invoice},
                                       {"begin immediate", {}},
                                       {"select status from tblInvoices where invoiceNumber = ?", invoice},
                                       {"insert into tblPayments (paymentID, invoiceNumber, paymentDate, paymentAmount, "
                                        "paymentType) values ((select MAX(paymentID) + 1 from tblPayments), ?, "
                                        "'2025-01-02 00:00:00', 0.01, 'Cash')",
                                        invoice},
                                       {"select exactSum(paymentAmount) from tblPayments where invoiceNumber = ?", invoice},
                                       {"update tblInvoices set status = 'Open' where invoiceNumber = ?", invoice},
                                       {"update tblInvoiceItems set status = 'Open' where invoiceNumber = ?", invoice},
                                       {"commit", {}}} +
                           self->paymentListQueries();
                },
                closePayments};
    }

    // A document report's first rows, and the totals of their numbers.
    BareQueries firstDocumentQueries(const char* rows, const QVariant& status, const char* totals,
                                     const QVariantList& totalsStatus) const {
        // The parameters are the status, the range of numbers and the most rows to give; a null
        // status asks for documents of whatever status.
        const QVariantList first{status, kLeast, kMost, kFirstRows};
        // The rows are read here, while the list is being built, because the totals need the first
        // and last number shown. If the first 65 rows run from 1001 to 1065, the totals are bound
        // to 1001 and 1065.
        const QVariantList numbers = database_.column(QString::fromUtf8(rows), first);
        // A report without rows has no range to total, and front() and back() must not be called
        // on an empty list.
        if (numbers.isEmpty()) return {{rows, first}};
        return {{rows, first}, {totals, QVariantList{numbers.front(), numbers.back()} + totalsStatus}};
    }

    // Every row of the Register and every total, in one pass each.
    static BareQueries registerQueries() {
        // The last parameter of the rows statement is its limit, and in SQLite a negative limit
        // means none.
        return {{reports::kInvoiceRows, {QVariant(), kLeast, kMost, -1}}, {reports::kInvoiceTotals, {kLeast, kMost}}};
    }

    // What each report reads before it shows: its first rows.
    QVector<ReportLaunch> reportLaunches() const {
        using app::Command;
        const QString paid = QStringLiteral("Paid");
        const QString open = QStringLiteral("Open");
        const QString voided = QStringLiteral("Void");
        const QString invoiced = QStringLiteral("Invoiced");
        // Each row gives the name, window, button, command and statements. The three reports that
        // leave out the last field stay short lists, opened five times and without a memory note.
        // The Statement has an empty list of statements, so nothing is measured beside its
        // opening.
        return {
            {"Reports: open the Register", "reportRegister", "BevelButton27", Command::ShowReportRegister,
             firstDocumentQueries(reports::kInvoiceRows, QVariant(), reports::kInvoiceTotals, {}), true},
            {"Reports: open Open Invoices", "reportOpenInvoices", "BevelButton26", Command::ShowReportOpenInvoices,
             firstDocumentQueries(reports::kInvoiceRows, open, reports::kInvoiceTotalsOfStatus, {open}), true},
            {"Reports: open Paid Invoices", "reportPaidInvoices", "BevelButton25", Command::ShowReportPaidInvoices,
             firstDocumentQueries(reports::kInvoiceRows, paid, reports::kInvoiceTotals, {}), true},
            {"Reports: open Void Invoices", "reportVoidInvoices", nullptr, Command::ShowReportVoidInvoices,
             firstDocumentQueries(reports::kInvoiceRows, voided, reports::kInvoiceTotalsOfStatus, {voided}), true},
            {"Reports: open the Estimate List", "reportEstimateList", "BevelButton22", Command::ShowReportEstimateList,
             firstDocumentQueries(reports::kEstimateRows, QVariant(), reports::kEstimateTotals, {}), true},
            {"Reports: open Invoiced Estimates", "reportInvoicedEstimates", "BevelButton28",
             Command::ShowReportInvoicedEstimates,
             firstDocumentQueries(reports::kEstimateRows, invoiced, reports::kEstimateTotals, {}), true},
            {"Reports: open Sales Tax", "reportSalesTax", "BevelButton23", Command::ShowReportSalesTax,
             {{reports::kOpenInvoiceLines, {kLeast, kLeast, kMost, kMost, kFirstRows}}}, true},
            {"Reports: open In Stock", "reportInStock", "BevelButton1", Command::ShowReportInStock,
             {{QString::fromUtf8(reports::kItemsBetween).arg(QString::fromUtf8(app::kStockSumsOfItem)),
               {kLeast, kMost, kFirstRows}}},
             true},
            {"Reports: open Inventory Movement", "reportInventoryMovement", "BevelButton29",
             Command::ShowReportInventoryMovement, {{reports::kLinesNamed, {QStringLiteral("Select Item...")}}}},
            {"Reports: open the Customer List", "reportCustomerList", "BevelButton30", Command::ShowReportCustomerList,
             {{reports::kActiveCustomers, {kLeast, kMost, kFirstRows}}}, true},
            {"Reports: open Customers by Location", "reportCustomerByLocation", "BevelButton31",
             Command::ShowReportCustomerByLocation, {{reports::kFirstCity, {}}}},
            {"Reports: open the Statement", "reportStatement", "BevelButton32", Command::ShowReportStatement, {}},
        };
    }

    // The Reports page's button; the menu item for the report that has none there.
    // Until its first rows show, read apart.
    void launch(const ReportLaunch& report) {
        // Returns only once the first rows have been read, so a caller that times it includes that
        // reading. A report without a button is started by its command instead.
        if (report.button)
            click(&window_, report.button);
        else
            app::state().run(report.command);
        // Handling events can close and delete the window; the QPointer then turns null and ends
        // the loop instead of being followed to a dead object. Waiting for more events sleeps
        // between them rather than spinning. If no such report window came up, there is no wait.
        const QPointer<reports::ReportWindow> opened = qobject_cast<reports::ReportWindow*>(topLevel(report.window));
        while (opened && opened->readingFirstRows()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    // A long report is opened and closed ten times, and the memory the process holds after the first
    // close and after the tenth tells whether reading it again keeps what the last reading freed.
    // Each is taken once the program has given back what it freed, a moment after the close; the
    // closes between follow one another at once, as the openings in between are timed.
    TimedAction openReport(const std::shared_ptr<Actions>& self, const ReportLaunch& report) {
        const bool longReport = report.longList;
        struct Closes {
            int count = 0;
            std::vector<double> residentMib;  // after the first and the last
        };
        // Shared, because the clean-up step, afterRuns and the note are separate function objects
        // that must see the same count and figures.
        auto closes = std::make_shared<Closes>();
        const auto residentOnceReturned = [closes] {
            // Blocks until the freed memory has been given back; measured earlier, the figure
            // would still include it.
            db::returnFreedMemoryWhenQuiet().wait();
            closes->residentMib.push_back(residentMib());
        };
        TimedAction action{QString::fromUtf8(report.name), longReport ? kLongReportOpenings : 5,
                           [self] { self->showPage(app::ReportsPage); },
                           [self, report] {
                               self->launch(report);
                               settle();
                           },
                           [report] { return report.bare; },
                           [report, longReport, closes, residentOnceReturned] {
                               // Only the first close is measured here. Later ones are just
                               // counted, since the wait for memory to be returned would come
                               // between the timed openings.
                               closeTopLevel(report.window);
                               if (longReport && ++closes->count == 1) residentOnceReturned();
                           }};
        if (!longReport) return action;
        // Adds the second figure once the runs are over. After ten openings residentMib holds two
        // values, for close 1 and close 10, and count is 10.
        action.afterRuns = residentOnceReturned;
        action.note = [name = std::string(report.name), closes] {
            const std::vector<double>& after = closes->residentMib;
            // Without two closes and two figures there is nothing to compare, and the note stays
            // empty.
            if (closes->count < 2 || after.size() < 2) return std::string();
            const auto mib = [](double value) { return std::to_string(std::lround(value)); };
            return name + ", then closing it: " + mib(after.front()) + " MiB held after the first close, " +
                   mib(after.back()) + " MiB after close " + std::to_string(closes->count) + ".";
        };
        return action;
    }

    // Opened as its button opens it; what it reads apart after that is left to the timed step.
    void openReportUntimed(const char* objectName) {
        // Calls reportLaunches anew, which reads the database for its bounds, so this belongs in
        // preparing steps only. A name that matches no row opens nothing, and the caller's
        // reportWindow then throws.
        for (const ReportLaunch& report : reportLaunches())
            if (qstrcmp(report.window, objectName) == 0) {
                showPage(app::ReportsPage);
                launch(report);
                settle();
            }
    }

    // Opened, and once its rows are all read, as for a person who waits for the window to fill.
    void openReportRead(const char* objectName) {
        openReportUntimed(objectName);
        // The count itself is not used: asking for it makes the list read its remaining rows
        // first.
        reportWindow(objectName).reportList()->listCount();
        settle();
    }

    TimedAction statementLookup(const std::shared_ptr<Actions>& self) {
        return {"Statement: look up a customer's invoices", 5,
                [self] {
                    self->openReportUntimed("reportStatement");
                    reports::ReportWindow& statement = reportWindow("reportStatement");
                    // The two pop-ups list the same customers in the same order, one by number and
                    // one by name, so a place found in the first can be set in the second.
                    platform::PopupMenu* ids = statement.popup("customerID");
                    statement.popup("customer")->setListIndex(ids->findText(QString::number(self->busiestCustomer_)));
                    type(&statement, "txtBeginDate", QStringLiteral("1/1/2014"));
                    type(&statement, "txtEndDate", QStringLiteral("12/31/2030"));
                },
                [] {
                    // Customer and dates are already in place, so the time covers the look-up
                    // alone.
                    click(&reportWindow("reportStatement"), "PushButton2");
                    settle();
                },
                [self] { return BareQueries{{reports::kInvoicesOfCustomer, {self->busiestCustomer_}}}; },
                [] { closeTopLevel("reportStatement"); }};
    }

    TimedAction movementChoice(const std::shared_ptr<Actions>& self) {
        return {"Inventory movement: choose an item", 5,
                [self] { self->openReportUntimed("reportInventoryMovement"); },
                [self] {
                    // Finding the text in the pop-up falls within the time, along with the choice
                    // and the reading it sets off.
                    platform::PopupMenu* items = reportWindow("reportInventoryMovement").popup("inventoryProduct");
                    items->setListIndex(items->findText(self->movedItem_));
                    settle();
                },
                [self] { return BareQueries{{reports::kLinesNamed, {self->movedItem_}}}; },
                [] { closeTopLevel("reportInventoryMovement"); }};
    }

    // Opened untimed: the rows the printout waits for are read in the time.
    TimedAction printRegister(const std::shared_ptr<Actions>& self) {
        return printRegisterOpened(self, "Register: print every page", &Actions::openReportUntimed);
    }

    // Every row read before the time starts: the printing alone.
    TimedAction printRegisterRead(const std::shared_ptr<Actions>& self) {
        return printRegisterOpened(self, "Register: print every page, its rows read first", &Actions::openReportRead);
    }

    // Shared by both ways of opening the Register, handed in as a pointer to a member function. It
    // is called through self.get() because shared_ptr has no operator for member pointers. The
    // canvas is kept in the object and released in the clean-up step, so that freeing it is not
    // timed.
    TimedAction printRegisterOpened(const std::shared_ptr<Actions>& self, const char* name,
                                    void (Actions::*open)(const char*)) {
        return {name, 3,
                [self, open] { (self.get()->*open)("reportRegister"); },
                [self] {
                    self->canvas_ = std::make_unique<CountingCanvas>();
                    reportWindow("reportRegister").printOn(*self->canvas_);
                },
                // Its yardstick: the statements that give the printed rows.
                [self] { return self->registerQueries(); },
                [self] {
                    self->canvas_.reset();
                    closeTopLevel("reportRegister");
                }};
    }

    // Through the Print button and the real print dialog into a PDF file, the dialog answered as
    // a person answers it, beside the same texts written straight to a PDF writer; with the
    // longest busy spell from the press of Print in the dialog to the printout's end, and the
    // memory the process holds at most while printing and after each print. The time leaves out
    // the dialog's wait for the person.
    TimedAction printRegisterToPdf(const std::shared_ptr<Actions>& self) {
        // Has no bare SQL; its yardstick is the floor set below. Three figures are followed over
        // the runs: the peak while printing, the memory left after each print, and the longest
        // time the window was busy.
        TimedAction action{"Register: print every page to a PDF file", 3,
                           [self] {
                               self->openReportUntimed("reportRegister");
                               // Does its work on the first run only; later runs find the folder
                               // there.
                               self->fillPrintFolder();
                               // Has to be set before Print is pressed, and the clean-up step
                               // takes it back so that the actions after this one get no real
                               // dialog.
                               recorder().showRealPrintDialog = true;
                               // The person's home holds the folder, as ~/Documents.
                               self->person_ = std::make_unique<PrintDialogPerson>(
                                   QFileInfo(self->printFolder_.path()).path(), self->printedFile());
                               // An empty list means nothing has been printed yet, so the starting
                               // figure is taken once and not overwritten by later runs.
                               if (self->residentAfterPrints_.empty()) self->residentBeforePrints_ = residentMib();
                               restartPeak();
                           },
                           [self] {
                               click(&reportWindow("reportRegister"), "checkPrint");
                               // Pressed while the rows are read, Print opens its dialog once they
                               // are: the time runs on until the printout is written.
                               while (!self->person_->printPressed())
                                   QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                               // Kept print by print for the note, while the line below keeps the
                               // worst of them for the figures.
                               self->busyAroundPrints_.push_back(self->person_->longestBusySincePrint());
                               self->longestBusyMs_ = std::max(self->longestBusyMs_, self->busyAroundPrints_.back());
                               self->peakMib_ = std::max(self->peakMib_, peakMib());
                               self->residentAfterPrints_.push_back(residentMib());
                           },
                           [] { return BareQueries{}; },
                           [self] {
                               self->person_.reset();
                               recorder().showRealPrintDialog = false;
                               // The Register stays open, as for a person who prints it again: what
                               // the memory figures follow is the printing, not the window's filling.
                               QFile::remove(self->printedFile());
                           }};
        // Prints the same open Register through the same printOn, but straight to a PDF writer
        // with no button or dialog. It needs the window that the clean-up step leaves open, since
        // reportWindow throws without it. The file is only a by-product and is removed.
        action.floor = [self] {
            const QString straight = self->printFolder_.filePath("Straight.pdf");
            const double seconds = writeStraight(
                [](platform::PageCanvas& canvas) { reportWindow("reportRegister").printOn(canvas); }, straight);
            QFile::remove(straight);
            return seconds;
        };
        // If the straight writing takes 4 seconds, 1.25 allows the whole print 5.
        action.ratioLimit = kPrintRatioLimit;
        // Must be asked between the timed step and the clean-up step, which destroys person_.
        action.answering = [self] { return self->person_->answeringSeconds(); };
        action.figures = [self] {
            return std::map<std::string, double>{{kPagesCounter, recorder().offeredPages},
                                                 {kLongestBusyCounter, self->longestBusyMs_}};
        };
        action.note = [self] {
            const std::vector<double>& after = self->residentAfterPrints_;
            // The text names the first and the second print apart, so it needs two values. After
            // three prints it gives the first, the second and, as the last, the third.
            if (after.size() < 2) return std::string();
            const auto mib = [](double value) { return std::to_string(std::lround(value)); };
            return "Register to a PDF file: at most " + mib(self->peakMib_) + " MiB while printing; " +
                   mib(self->residentBeforePrints_) + " MiB before the first print, " + mib(after[0]) +
                   " MiB after it, " + mib(after[1]) + " MiB after the second, " + mib(after.back()) +
                   " MiB after print " + std::to_string(after.size()) + ". The window's longest busy spell " +
                   "from the press of Print in the dialog to the printout's end, print by print: " +
                   spells(self->busyAroundPrints_) + " ms.";
        };
        return action;
    }

    // The Register opened with every row read, its scroll bar dragged from the top to the middle
    // and let go, until the rows there are drawn. Opened anew for each run: nothing drawn before.
    TimedAction registerScrollBarDragged(const std::shared_ptr<Actions>& self) {
        return {"Register: drag the scroll bar to the middle, until its cells show", 5,
                [self] {
                    // The print to PDF leaves its Register open; without this close the run could
                    // begin with rows already drawn.
                    closeTopLevel("reportRegister");
                    self->openReportRead("reportRegister");
                    // Asking for the count comes after the rows are read, so it is that of the
                    // full list: 50000 rows give 25000.
                    self->middleRow_ = reportWindow("reportRegister").reportList()->listCount() / 2;
                },
                [] {
                    // Putting the slider down and letting it go sends the same pressed and
                    // released signals as a drag with the mouse; setting the value alone would
                    // send neither.
                    QScrollBar* bar = reportWindow("reportRegister").reportList()->verticalScrollBar();
                    bar->setSliderDown(true);
                    bar->setSliderPosition(bar->maximum() / 2);
                    bar->setSliderDown(false);
                    settle();
                },
                // The rows drawn there, read as the list reads a screenful.
                [self] {
                    // This look-up runs while the statements are being put together and is not one
                    // of them. With middleRow_ at 25000 and invoices numbered from 1001 without
                    // gaps, it skips 25001 rows and finds 26002.
                    const QVariantList numbers = self->database_.column(
                        "select invoiceNumber from tblInvoices order by invoiceNumber limit 1 offset ?",
                        {self->middleRow_ + 1});
                    const QVariant middle = numbers.value(0);
                    return BareQueries{{reports::kInvoiceRows, {QVariant(), middle, kMost, kFirstRows}},
                                       {reports::kInvoiceTotals, {middle, middle.toLongLong() + kFirstRows}}};
                },
                [] { closeTopLevel("reportRegister"); }};
    }

    // The one place that spells the path: the name given in the dialog and the file removed
    // afterwards must be the same.
    QString printedFile() const { return printFolder_.filePath(QStringLiteral("Invoice Register.pdf")); }

    // The folder holds a PDF of each of the company's invoices, as for a person who prints them
    // all: the print dialog's file completer lists them, on the thread that prints.
    void fillPrintFolder() {
        // A folder that exists is taken as filled and left as it is, so the files are made once
        // and not for each run.
        if (printFolder_.exists()) return;
        if (!printFolder_.mkpath(QStringLiteral(".")))
            throw std::runtime_error("cannot make " + printFolder_.path().toStdString());
        // The files stay empty, as only their names matter to the completer. With 50000 invoices
        // they run from 1001 to 51000. Each QFile closes as it leaves the loop body, so the number
        // of open files does not grow.
        for (long long number = kFirst; number < kFirst + invoices_; ++number) {
            QFile invoice(printFolder_.filePath(QStringLiteral("Invoice %1.pdf").arg(number)));
            if (!invoice.open(QIODevice::WriteOnly))
                throw std::runtime_error("cannot write " + invoice.fileName().toStdString());
        }
    }

    // Casting to a reference throws std::bad_cast if other messages are installed, so the
    // recording ones must be in place before the print action runs.
    static platform::RecordingMessages& recorder() {
        return dynamic_cast<platform::RecordingMessages&>(platform::messages());
    }

    // Must agree with kFirstNumber in BusyDecade.h: the count of invoices, the draws and the file
    // names are all reckoned from it.
    static constexpr long long kFirst = 1001;
    // The invoices browsed and gone to: a decade's.
    static constexpr int kBrowsed = 45000;

    mainwindow::MainWindow& window_;
    BareDatabase& database_;
    // Fixed seeds make the choices repeat from one run of the program to the next, provided the
    // actions run in the same order.
    Random random_{20240607};
    Random randomAmongAll_{20240607};
    QStringList items_;
    QStringList services_;
    // Shrinks by one with each run of a payment action and is never filled again.
    QList<long long> unpaid_;
    long long busiestCustomer_ = 0;
    long long invoices_ = 0;  // numbered from kFirst
    int browsedAmongAll_ = 0;
    QString movedItem_;
    QString customerName_;
    int saved_ = 0;
    // What it stands for depends on the action: the target when going to an invoice, the starting
    // point when browsing, the invoice paid in the payment actions.
    long long invoice_ = 0;
    long long estimate_ = 0;
    int middleRow_ = 0;
    QStringList documentItems_;
    QStringList documentServices_;
    std::unique_ptr<CountingCanvas> canvas_;
    QDir printFolder_;
    // Set only from the preparing step of a print to its clean-up step.
    std::unique_ptr<PrintDialogPerson> person_;
    double longestBusyMs_ = 0;
    double peakMib_ = 0;
    double residentBeforePrints_ = 0;
    // One value for each print, in order; still being empty is also what marks the first print.
    std::vector<double> residentAfterPrints_;
    std::vector<double> busyAroundPrints_;
};

}  // namespace

// Handles what is already waiting and returns; it does not wait for work on another thread. Where
// rows are read apart, launch waits for them first.
void settle() {
    // Two passes: what the first pass handles (layouts) posts the paints.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The lists and pop-ups of the pages not in front are read once they show.
BareQueries startupQueries() {
    return {{kMaxInvoice, {}}, {kMaxEstimate, {}}, {"select tabPreference from tblCompanyData", {}}};
}

// The object is handed a shared pointer to itself, which the steps copy. It is therefore freed
// with the last action that holds it, and the caller need only keep the window and the database
// alive that long.
QVector<TimedAction> busyDecadeActions(mainwindow::MainWindow& window, BareDatabase& database,
                                       const QString& printFolder) {
    auto actions = std::make_shared<Actions>(window, database, printFolder);
    return actions->all(actions);
}

}  // namespace bench
