#include "reports/ReportWindow.h"
#include "app/ConnectOrReport.h"
#include "app/Menu.h"
#include "db/Database.h"
#include "db/ReadingThreads.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "platform/controls/ListCells.h"
#include "reports/ReportText.h"
#include <QCloseEvent>
#include <QHash>
#include <exception>
#include <stdexcept>
#include <utility>

namespace reports {

namespace {

constexpr int kWidth = 725;
constexpr int kHeight = 575;

const char* const kNotRead =
    "This report could not be read from the database: another program may be using it, or its file may have "
    "been moved. The report is closed; please open it again.";
const char* const kNotReadNorPrinted =
    "This report could not be read from the database, so nothing of it was printed: another program may be "
    "using it, or its file may have been moved. The report is closed; please open it again.";

QHash<const ReportDescriptor*, QPointer<ReportWindow>>& openWindows() {
    static QHash<const ReportDescriptor*, QPointer<ReportWindow>> windows;
    return windows;
}

int alignmentCode(char letter) {
    switch (letter) {
    case 'L': return 1;
    case 'C': return 2;
    case 'R': return 3;
    default: return 0;
    }
}

}  // namespace

ReportWindow::ReportWindow(const ReportDescriptor& report)
    : ControlWindow(QString::fromUtf8(report.title), kWidth, kHeight), report_(report) {
    setObjectName(QString::fromUtf8(report.name));
    setAttribute(Qt::WA_DeleteOnClose);
    on("reportList_Open", [this] { reportList_Open(); });
    on("PushButton1_Action", [this] { close(); });
    on("checkPrint_Action", [this] { printReport(); });
    if (report.setUp) report.setUp(*this);
    build(report.controls);
    setResizable(true);
    app::Menu().attachTo(this);
}

ReportWindow* ReportWindow::instance(const ReportDescriptor& report) {
    if (ReportWindow* open = ifOpen(report)) return open;
    auto* window = new ReportWindow(report);
    openWindows().insert(&report, window);
    window->centerOnMainScreen();
    platform::guarded([&] { report.open(*window); });
    return window;
}

ReportWindow* ReportWindow::ifOpen(const ReportDescriptor& report) { return openWindows().value(&report); }

void ReportWindow::reportList_Open() {
    platform::Listbox* list = reportList();
    const QString letters = QString::fromLatin1(report_.alignments);
    for (qsizetype column = 0; column < letters.size(); ++column)
        if (const int code = alignmentCode(letters[column].toLatin1()))
            list->setColumnAlignment(static_cast<int>(column), code);
}

void ReportWindow::setRows(QList<QVariantList> rows) {
    platform::Listbox* list = reportList();
    list->deleteAllRows();
    list->addValueRows(std::move(rows));
}

void ReportWindow::showRowsOf(SourcedRows rows) {
    everyRow_.stop();
    platform::Listbox* list = reportList();
    // A screenful or two show at once; one row more tells a list held whole from a longer one.
    constexpr int kFirstRows = 64;
    std::shared_ptr<RowsReading> reading;
    ReadRows first;
    try {
        reading = std::make_shared<RowsReading>(rows.source);
        first = reading->firstRows(kFirstRows + 1);
    } catch (const std::runtime_error&) {
        notRead();
        return;
    }
    list->setValueColumns(std::move(first.columns));
    if (first.count <= kFirstRows) {
        if (rows.totalColumn >= 0 && list->listCount() > 0)
            setTotalText(amountText(columnSum(list->cells(), rows.totalColumn)));
        return;
    }
    list->awaitRows([this] { everyRow_.finish(); });
    everyRow_ = db::ReadingLater<EveryRow>(
        this,
        [reading, column = rows.totalColumn](const std::atomic<bool>& stopped) {
            EveryRow read{reading->everyRow(stopped), std::nullopt};
            if (column >= 0 && std::size_t(column) < read.rows.columns.size())
                read.total = columnSum(read.rows.columns[std::size_t(column)]);
            return read;
        },
        [this](EveryRow read) { everyRowRead(std::move(read)); },
        [this](std::exception_ptr) { notRead(); });
}

void ReportWindow::notRead() {
    // What was read of the list never passes for the report: nothing of it is shown or printed.
    markNotRead();
    reportList()->deleteAllRows();
    if (findChild<platform::Label*>(QStringLiteral("txtTotal"))) setTotalText(QString());
    // After the opening or the hand-over that met the failure: the window is shown by then. Where
    // Print was pressed meanwhile, the user has been told already.
    QMetaObject::invokeMethod(
        this,
        [this, printAsked = std::exchange(printWhenRead_, false)] {
            if (!closing_) tellNotReadAndClose(printAsked);
        },
        Qt::QueuedConnection);
}

void ReportWindow::tellNotReadAndClose(bool printAsked) {
    closing_ = true;
    platform::MsgBox(QString::fromUtf8(printAsked ? kNotReadNorPrinted : kNotRead));
    close();
}

void ReportWindow::everyRowRead(EveryRow read) {
    platform::Listbox* list = reportList();
    list->showRestOf(std::move(read.rows.columns));
    if (read.total && list->listCount() > 0) setTotalText(amountText(*read.total));
    // Once the hand-over has ended: the print dialog waits for the person.
    if (std::exchange(printWhenRead_, false)) QMetaObject::invokeMethod(this, &ReportWindow::printReport, Qt::QueuedConnection);
}

QString ReportWindow::totalText() const {
    everyRow_.finish();
    const platform::Label* total = findChild<platform::Label*>(QStringLiteral("txtTotal"));
    return total ? total->text() : QString();
}

void ReportWindow::setTotalText(const QString& text) { label(QStringLiteral("txtTotal"))->setText(text); }

void ReportWindow::onGuarded(const QString& name, std::function<void()> work) {
    on(name, [work = std::move(work)] { platform::guarded(work); });
}

void ReportWindow::printReport() {
    if (unread_) {
        // Where the window is closing already, the user is being told.
        if (!closing_) tellNotReadAndClose(true);
        return;
    }
    if (everyRow_.waiting()) {
        printWhenRead_ = true;
        return;
    }
    // Nothing printed comes from the database; a file that cannot be opened still stops the print.
    if (!app::connectOrReport(app::kConnectIssue)) return;
    platform::printPages(QString::fromUtf8(report_.print.title.text), printout(), this);
}

void ReportWindow::printOn(platform::PageCanvas& canvas) const { platform::drawEveryPage(printout(), canvas); }

ListPrintout ReportWindow::printout() const {
    return ListPrintout(PrintedList{report_.print, reportList()->cells(), totalText(),
                                    pageHeadExtra_ ? pageHeadExtra_() : PageHeadExtra()});
}

void ReportWindow::closeEvent(QCloseEvent* event) {
    ControlWindow::closeEvent(event);
    if (!event->isAccepted()) return;
    everyRow_.stop();
    // Deletion follows later; the next opening makes a new window at once.
    openWindows().remove(&report_);
    // What the list held goes back to the system a moment after the window goes.
    db::returnFreedMemoryWhenQuiet();
}

void showReport(const ReportDescriptor& report) { platform::showInFront(ReportWindow::instance(report)); }

}  // namespace reports
