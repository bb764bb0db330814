// Writes what the program shows on a company into a folder, one file a list, pop-up, report and
// printout: every row's every cell, every entry, the selection, the column widths, totals, what
// the keys a person presses select, and each report's printout call by call; then again after
// the saves that refresh lists (a customer added and renamed, an invoice saved and one voided, an
// item added). Two builds' folders compared file by file tell whether a
// change kept what the user sees. Works on a copy of the database it is given.
// Run: build/bench/shown_everything --database=<CobaltquillDatabase.rsd> --into=<folder>
#include "Gestures.h"
#include "OffscreenNotices.h"
#include "app/AppState.h"
#include "app/Startup.h"
#include "app/TabPanel.h"
#include "db/Database.h"
#include "invoices/GoToInvoice.h"
#include "invoices/InvoiceTab.h"
#include "mainwindow/ApplicationWiring.h"
#include "mainwindow/MainWindow.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include "reports/ReportWindow.h"
#include "reports/ReportWindows.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <cstdio>
#include <cstring>

namespace {

using testing_support::click;
using testing_support::type;

// The first argument that starts with `prefix` wins: "--into=/tmp/a" asked for "--into=" gives
// "/tmp/a". A missing argument and one with nothing after the prefix both give an empty string,
// and main() answers either with the usage line.
QString argumentOf(int argc, char** argv, const char* prefix) {
    for (int index = 1; index < argc; ++index)
        if (std::strncmp(argv[index], prefix, std::strlen(prefix)) == 0)
            return QFile::decodeName(argv[index] + std::strlen(prefix));
    return {};
}

// Two passes, because what the first one handles may post further events, such as paints after a
// layout. Called after a gesture and before anything is read back, so that the state written out
// is the finished one.
void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// A folder that exists from construction on, so write() need not check for it. A folder or file
// that can't be made ends the run through qFatal, so no list goes missing unnoticed.
class Folder {
public:
    explicit Folder(QString path) : path_(std::move(path)) {
        if (!QDir().mkpath(path_)) qFatal("cannot make %s", qPrintable(path_));
    }
    // A second write under the same name replaces the first, so names have to differ within one
    // folder. The stream is declared after the file and so destroyed before it, which flushes the
    // text while the file is still open.
    void write(const QString& name, const QStringList& lines) const {
        QFile file(path_ + QLatin1Char('/') + name + QStringLiteral(".txt"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(file.fileName()));
        QTextStream out(&file);
        for (const QString& line : lines) out << line << '\n';
    }
    // Makes the subfolder at once, through the constructor; one that already exists is used as it
    // is.
    Folder in(const QString& name) const { return Folder(path_ + QLatin1Char('/') + name); }

private:
    QString path_;
};

// One fact a line, so that a comparison points at what differs: selection, row count, headings,
// widths, then the rows with tabs between their cells. Hidden columns keep their heading and cells
// here and show as "hidden" among the widths.
QStringList shownList(platform::Listbox* list) {
    QStringList lines;
    QStringList widths;
    for (int column = 0; column < list->columnCount(); ++column)
        widths << (list->isColumnHidden(column) ? QStringLiteral("hidden") : QString::number(list->columnWidth(column)));
    lines << QStringLiteral("selected %1").arg(list->listIndex());
    lines << QStringLiteral("rows %1").arg(list->listCount());
    QStringList headings;
    for (int column = 0; column < list->columnCount(); ++column) headings << list->heading(column);
    lines << QStringLiteral("headings ") + headings.join(QLatin1Char('\t'));
    lines << QStringLiteral("widths ") + widths.join(QLatin1Char(' '));
    // Rows go out in the order the list holds them, not sorted here, so a changed sort order shows
    // up as a difference too.
    for (int row = 0; row < list->listCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->columnCount(); ++column) cells << list->cell(row, column);
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines;
}

// The chosen text is filled in after the index, so a percent sign within it can't be taken for a
// place still to be filled.
QStringList shownPopup(platform::PopupMenu* popup) {
    QStringList lines{QStringLiteral("chosen %1 %2").arg(popup->listIndex()).arg(popup->text()),
                      QStringLiteral("entries %1").arg(popup->listCount())};
    for (int index = 0; index < popup->listCount(); ++index) lines << popup->list(index);
    return lines;
}

// Every list and pop-up of `window`, each in a file named after it.
void writeControls(const QWidget& window, const Folder& folder) {
    // findChildren looks through all levels below the window, so lists on pages that aren't in
    // front are written as well. Object names serve as file names, for lists and pop-ups alike.
    for (platform::Listbox* list : window.findChildren<platform::Listbox*>())
        folder.write(list->objectName(), shownList(list));
    for (platform::PopupMenu* popup : window.findChildren<platform::PopupMenu*>())
        folder.write(popup->objectName(), shownPopup(popup));
}

// What the keys a person presses in a list select, and where it scrolls.
QStringList keysInList(platform::Listbox* list) {
    QStringList lines;
    // The first Down starts from whatever row is selected on entry. End, Page Up and Up then work
    // from the bottom of the list, Home and the two Page Downs from the top. The selection stays
    // where the last key leaves it, so callers write the list out before they press keys.
    const Qt::Key keys[] = {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Home,
                            Qt::Key_PageDown, Qt::Key_PageDown};
    list->setFocus();
    for (const Qt::Key key : keys) {
        QTest::keyClick(list, key);
        settle();
        // The key is written as its number: Down appears as 16777237.
        lines << QStringLiteral("key %1: row %2, scrolled to %3")
                     .arg(key)
                     .arg(list->listIndex())
                     .arg(list->verticalScrollBar()->value());
    }
    return lines;
}

// What typing and arrows choose in a pop-up, closed.
QStringList keysInPopup(platform::PopupMenu* popup) {
    QStringList lines;
    // The parameter is `auto` because keyClick takes letters as char and the other keys as
    // Qt::Key, in separate overloads.
    const auto press = [&](auto key) {
        QTest::keyClick(popup, key);
        settle();
        lines << QStringLiteral("row %1: %2").arg(popup->listIndex()).arg(popup->text());
    };
    // The two letters follow each other at once, so a pop-up that gathers typed letters looks for
    // "br" here, while one that doesn't looks for "r" alone.
    press('b');
    press('r');
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    press(Qt::Key_End);
    press(Qt::Key_Home);
    return lines;
}

// Once what it reads apart has come in: the rows its columns are measured from, its total.
reports::ReportWindow* openReport(void (*show)(), const char* name) {
    show();
    settle();
    // qWait keeps handling events while it waits, so results that arrive through the event loop
    // get into the report during that second.
    QTest::qWait(1000);
    // The window is found by its object name, since `show` returns nothing. Asking for a visible
    // one passes over a closed window of the same name that still exists.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String(name) && window->isVisible())
            return qobject_cast<reports::ReportWindow*>(window);
    qFatal("no report window %s", name);
}

// Takes the report as it stands, so any choice in its pop-ups or fields has to be made, and
// settled, before the call.
void writeReport(reports::ReportWindow* window, const Folder& folder) {
    writeControls(*window, folder);
    folder.write(QStringLiteral("total"), {window->totalText()});
    // printOn() draws on this canvas as it would on a page, and the log it leaves is plain text
    // that can be compared line by line.
    platform::RecordingCanvas canvas;
    window->printOn(canvas);
    folder.write(QStringLiteral("printout"), canvas.log);
}

// `name` has to equal the object name the window gets from `show`; otherwise openReport() ends the
// run.
struct Report {
    void (*show)();
    const char* name;
};

// The names also serve as folder names and are compared in writeReports() to pick the reports with
// extra views. A name changed only here would quietly drop those views.
const Report kReports[] = {
    {reports::showReportRegister, "reportRegister"},
    {reports::showReportOpenInvoices, "reportOpenInvoices"},
    {reports::showReportPaidInvoices, "reportPaidInvoices"},
    {reports::showReportVoidInvoices, "reportVoidInvoices"},
    {reports::showReportEstimateList, "reportEstimateList"},
    {reports::showReportInvoicedEstimates, "reportInvoicedEstimates"},
    {reports::showReportSalesTax, "reportSalesTax"},
    {reports::showReportCustomerList, "reportCustomerList"},
    {reports::showReportCustomerByLocation, "reportCustomerByLocation"},
    {reports::showReportStatement, "reportStatement"},
    {reports::showReportInStock, "reportInStock"},
    {reports::showReportInventoryMovement, "reportInventoryMovement"},
    {reports::showReportCheck, "reportCheck"},
    {reports::showReportCash, "reportCash"},
    {reports::showReportDebit, "reportDebit"},
    {reports::showReportDeposit, "reportDeposit"},
    {reports::showReportByProduct, "reportByProduct"},
    {reports::showReportExpenditures, "reportExpenditures"},
};

// Rows count from 0. Events are handled before returning, so the caller can read what the choice
// changed.
void choose(platform::PopupMenu* popup, int index) {
    popup->setListIndex(index);
    settle();
}

// Opens, writes and closes one report at a time, each first as it opens and some again after a
// choice. `data` supplies choices that suit the database at hand.
void writeReports(const Folder& folder, db::Connection& data) {
    for (const Report& report : kReports) {
        reports::ReportWindow* window = openReport(report.show, report.name);
        const Folder shown = folder.in(QString::fromUtf8(report.name));
        writeReport(window, shown);
        // Keys come after the report is written, because they move the selection that its list
        // file records.
        if (qstrcmp(report.name, "reportRegister") == 0) shown.write(QStringLiteral("keys"), keysInList(window->reportList()));
        if (qstrcmp(report.name, "reportCustomerByLocation") == 0) {
            // Row 5 counted from 0 is the sixth entry, hence the folder's name.
            choose(window->popup(QStringLiteral("Location")), 5);
            writeReport(window, shown.in(QStringLiteral("sixth city")));
        }
        if (qstrcmp(report.name, "reportInventoryMovement") == 0) {
            platform::PopupMenu* items = window->popup(QStringLiteral("inventoryProduct"));
            // The second sort key settles ties: of two descriptions sold equally often the
            // alphabetically first is taken, so each run on the same data picks the same item.
            const QString moved = data.select("select description from tblInvoiceItems where itemID is not null "
                                              "group by description order by COUNT(*) desc, description limit 1")
                                      .field("description")
                                      .stringValue();
            choose(items, items->findText(moved));
            writeReport(window, shown.in(QStringLiteral("the item sold most")));
        }
        if (qstrcmp(report.name, "reportStatement") == 0) {
            // Ties go to the lowest id: if customers 7 and 12 both have 40 invoices, 7 is taken.
            // idxField counts columns from 1.
            const long long busiest = data.select("select customerID from tblInvoices group by customerID "
                                                  "order by COUNT(*) desc, customerID limit 1")
                                          .idxField(1)
                                          .int64Value();
            platform::PopupMenu* ids = window->popup(QStringLiteral("customerID"));
            // The id is looked up in one pop-up and its row chosen in the other, so the two must
            // list customers in the same order: an id at row 12 chooses the name at row 12.
            choose(window->popup(QStringLiteral("customer")), ids->findText(QString::number(busiest)));
            // Fixed dates keep the statement from depending on the day of the run.
            type(window, "txtBeginDate", QStringLiteral("1/1/2014"));
            type(window, "txtEndDate", QStringLiteral("12/31/2030"));
            click(window, "PushButton2");
            settle();
            writeReport(window, shown.in(QStringLiteral("the busiest customer")));
            shown.write(QStringLiteral("keys"), keysInPopup(window->popup(QStringLiteral("customer"))));
        }
        window->close();
        // Deletions asked for with deleteLater() are left by processEvents() to a running event
        // loop, and none runs here. Sending them by hand removes closed windows before the next
        // report opens; `window` must not be used afterwards.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void showPage(mainwindow::MainWindow& window, int page) {
    window.tabPanel(app::kTabPanelName)->setValue(page);
    settle();
}

// Every page in front in turn, then every list and pop-up of the window.
void writeMainWindow(mainwindow::MainWindow& window, const Folder& folder) {
    // Showing each page gives it the chance to fill its lists before they are read. The loop
    // relies on the page constants being consecutive, and it leaves the last page in front, so the
    // steps that follow call showPage() themselves.
    for (int page = app::EstimatePage; page <= app::ReportsPage; ++page) showPage(window, page);
    writeControls(window, folder);
}

// The apostrophe in the city, like those in the names main() passes, takes the save through text
// that holds a quote mark.
void addCustomer(mainwindow::MainWindow& window, const QString& name) {
    showPage(window, app::CustomersPage);
    type(&window, "txtCustomerCompany", name);
    type(&window, "txtCustomerBillCity", QStringLiteral("Coeur d'Alene"));
    click(&window, "customerSave");
    settle();
}

// A customer with projects, whose names the project list shows too.
void renameCustomer(mainwindow::MainWindow& window, long long id, const QString& name) {
    showPage(window, app::CustomersPage);
    platform::Listbox* list = window.list(QStringLiteral("customerListBox"));
    // Column 0 holds the customer's id as text, so the row is found by id and not by name, which
    // two customers could share.
    int row = 0;
    while (row < list->listCount() && list->cell(row, 0) != QString::number(id)) ++row;
    list->setListIndex(row);
    settle();
    testing_support::doubleClickRow(list, row);
    type(&window, "txtCustomerCompany", name);
    click(&window, "customerEdit");
    settle();
}

// Item and service codes go into the same field; the button clicked after it tells which kind the
// code is. The line is added last, once code, kind and quantity are in.
void addLine(mainwindow::MainWindow& window, const QString& code, bool item, int quantity) {
    type(&window, "txtCode", code);
    click(&window, item ? "invoiceItem" : "invoiceService");
    type(&window, "txtQuantity", QString::number(quantity));
    click(&window, "invoiceAddItem");
}

void saveInvoice(mainwindow::MainWindow& window, db::Connection& data) {
    showPage(window, app::InvoicePage);
    click(&window, "PushButton8");
    platform::PopupMenu* customers = window.popup(QStringLiteral("customer"));
    // A third of the way down, by whole-number division: of 100 entries, row 33. The same database
    // gives the same customer.
    customers->setListIndex(customers->listCount() / 3);
    // Offsets count from 0, so these are the eighth and the seventy-first active items by lineID;
    // the database needs at least 71 for both to be found.
    const QVariantList items{data.select("select itemID from tblInventoryItems where active = 'Yes' order by lineID limit 1 offset 7").idxField(1).stringValue(),
                             data.select("select itemID from tblInventoryItems where active = 'Yes' order by lineID limit 1 offset 70").idxField(1).stringValue()};
    const QString service =
        data.select("select serviceID from tblServices where active = 'Yes' order by lineID limit 1 offset 3").idxField(1).stringValue();
    addLine(window, items[0].toString(), true, 2);
    addLine(window, items[1].toString(), true, 5);
    addLine(window, service, false, 1);
    click(&window, "invoiceSave");
    settle();
}

void voidInvoice(mainwindow::MainWindow& window, long long number) {
    showPage(window, app::InvoicePage);
    // The load's result isn't looked at. The settle() after it lets the invoice's events come in
    // before the status is changed.
    invoices::openInvoiceTab()->goTo(number, [](app::documents::LoadResult) {});
    settle();
    platform::PopupMenu* status = window.popup(QStringLiteral("popStatus"));
    // Found by its text, so the order of the statuses doesn't matter.
    status->setListIndex(status->findText(QStringLiteral("Void")));
    settle();
    click(&window, "invoiceSaveChanges");
    settle();
}

// Only fills in the fields; the caller clicks the button that saves them.
void typeItem(mainwindow::MainWindow& window, const QString& code, const QString& count) {
    showPage(window, app::InventoryPage);
    type(&window, "txtItemID", code);
    type(&window, "txtItemName", QStringLiteral("Widget ") + code);
    type(&window, "txtUnitCost", QStringLiteral("1.25"));
    type(&window, "txtUnitPrice", QStringLiteral("2.5"));
    type(&window, "txtInStock", count);
}

}  // namespace

int main(int argc, char** argv) {
    const QString database = argumentOf(argc, argv, "--database=");
    const QString into = argumentOf(argc, argv, "--into=");
    if (database.isEmpty() || into.isEmpty()) {
        std::fprintf(stderr, "usage: %s --database=<CobaltquillDatabase.rsd> --into=<folder>\n", argv[0]);
        return 2;
    }
    // Qt reads this when the application object is made, so it has to be set before. A platform
    // the caller has chosen is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    bench::dropOffscreenNotices();
    const QTemporaryDir home;
    // Both are set before the data folder is asked for below, so the copy and what start-up reads
    // lie in the temporary folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    mainwindow::wireApplication();
    platform::GuardedApplication application(argc, argv);
    // Lives until the end of the run, so the messages of all steps are together when they are
    // written last.
    platform::MessageRecorderScope messages;
    const QString folder = db::dataFolderPath();
    // QFile::copy never overwrites, which suits a folder just made. The copy must be in place
    // before startUp() runs.
    if (!QDir().mkpath(folder) || !QFile::copy(database, db::databaseFilePath()))
        qFatal("cannot copy %s", qPrintable(database));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A copy takes over the permissions of its source, so one made from a read-only file would
    // refuse the saves below.
    QFile::setPermissions(db::databaseFilePath(), QFile::ReadOwner | QFile::WriteOwner);

    app::startUp();
    settle();
    mainwindow::MainWindow* window = platform::SingleWindow<mainwindow::MainWindow>::ifOpen();
    if (!window) qFatal("the main window did not open");
    // A connection apart from the program's own, used here only for selects that choose what to
    // work on.
    db::Connection data;
    if (!data.connect()) qFatal("cannot read the copy");
    const Folder out(into);

    // The state before any key or save, which is why it comes first. Each later snapshot builds on
    // the steps before it, so their order is part of what is compared.
    writeMainWindow(*window, out.in(QStringLiteral("main window")));
    showPage(*window, app::CustomersPage);
    out.write(QStringLiteral("keys in the customer list"), keysInList(window->list(QStringLiteral("customerListBox"))));
    showPage(*window, app::InvoicePage);
    out.write(QStringLiteral("keys in the invoice's customer"), keysInPopup(window->popup(QStringLiteral("customer"))));
    writeReports(out.in(QStringLiteral("reports")), data);

    addCustomer(*window, QStringLiteral("Zoe's Creperie & Cafe"));
    writeMainWindow(*window, out.in(QStringLiteral("after a customer added")));
    // The new name begins with "Aa" and the one added above with "Z", so in a list sorted by name
    // the two land near opposite ends.
    renameCustomer(*window,
                   data.select("select customerID from tblProjects where active = 'Yes' and customerID > 0 "
                               "order by projectID limit 1")
                       .idxField(1)
                       .int64Value(),
                   QStringLiteral("Aaron's Renamed Bakery"));
    writeMainWindow(*window, out.in(QStringLiteral("after a customer renamed")));
    saveInvoice(*window, data);
    writeMainWindow(*window, out.in(QStringLiteral("after an invoice saved")));
    // The lowest open number above 1001: with 1001, 1004 and 1010 open, 1004 is voided.
    voidInvoice(*window, data.select("select MIN(invoiceNumber) from tblInvoices where status = 'Open' and "
                                     "invoiceNumber > 1001").idxField(1).int64Value());
    writeMainWindow(*window, out.in(QStringLiteral("after an invoice voided")));
    typeItem(*window, QStringLiteral("ZZ-NEW"), QStringLiteral("12"));
    click(window, "itemAdd");
    settle();
    writeMainWindow(*window, out.in(QStringLiteral("after an item added")));
    writeReports(out.in(QStringLiteral("reports after the saves")), data);
    out.write(QStringLiteral("messages"), messages.recorder().shown);
    std::fflush(stdout);
    // Ends without running destructors or exit handlers, hence the flush before it. The files are
    // already complete, as write() closes each one.
    std::_Exit(0);
}
