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
#include <QCoreApplication>
#include <QHash>
#include <chrono>
#include <exception>
#include <stdexcept>
#include <utility>

namespace reports {

namespace {

constexpr int kWidth = 725;
constexpr int kHeight = 575;
// A screenful or two show at once; one row more tells a list held whole from a longer one.
constexpr int kFirstRows = 64;
// Short enough that the window still answers as a person expects while a reading is held.
constexpr std::chrono::milliseconds kFirstRowsWait{50};
const auto kBeginEveryRow = QEvent::Type(QEvent::registerEventType());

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
    stopReading();
    // Begun apart: a lock that another program holds on the books keeps the window answering.
    reportList()->awaitRows([this] { finishReading(); });
    firstRows_ = db::ReadingLater<FirstRows>(
        this,
        [source = std::move(rows.source)](const std::atomic<bool>&) {
            auto reading = std::make_shared<RowsReading>(source);
            ReadRows first = reading->firstRows(kFirstRows + 1);
            return FirstRows{std::move(reading), std::move(first)};
        },
        [this, column = rows.totalColumn](FirstRows first) { firstRowsRead(std::move(first), column); },
        [this](std::exception_ptr) { notRead(); });
    // Most first rows are read well within this: they are then in the window's first paint rather
    // than in a second one. A reading held longer (by another program's lock) comes as it ends.
    firstRows_.finishWithin(kFirstRowsWait);
}

void ReportWindow::firstRowsRead(FirstRows first, int totalColumn) {
    platform::Listbox* list = reportList();
    list->setValueColumns(std::move(first.rows.columns));
    if (first.rows.count <= kFirstRows) {
        if (totalColumn >= 0 && list->listCount() > 0)
            setTotalText(amountText(columnSum(list->cells(), totalColumn)));
        if (std::exchange(printWhenRead_, false))
            QMetaObject::invokeMethod(this, &ReportWindow::printReport, Qt::QueuedConnection);
        return;
    }
    list->awaitRows([this] { finishReading(); });
    everyRowToBegin_ = [this, reading = std::move(first.reading), totalColumn] {
        everyRow_ = db::ReadingLater<EveryRow>(
            this,
            [reading, totalColumn](const std::atomic<bool>& stopped) {
                EveryRow read{reading->everyRow(stopped), std::nullopt};
                if (totalColumn >= 0 && std::size_t(totalColumn) < read.rows.columns.size())
                    read.total = columnSum(read.rows.columns[std::size_t(totalColumn)]);
                return read;
            },
            [this](EveryRow read) { everyRowRead(std::move(read)); },
            [this](std::exception_ptr) { notRead(); });
    };
    // Once the first rows are painted (a paint waits at this priority too), so that the parts read
    // side by side leave the window's thread its CPU meanwhile.
    QCoreApplication::postEvent(this, new QEvent(kBeginEveryRow), Qt::LowEventPriority);
}

void ReportWindow::beginEveryRow() const {
    if (std::function<void()> begin = std::exchange(everyRowToBegin_, {})) begin();
}

void ReportWindow::finishReading() const {
    firstRows_.finish();
    beginEveryRow();
    everyRow_.finish();
}

void ReportWindow::stopReading() {
    firstRows_.stop();
    everyRowToBegin_ = {};
    everyRow_.stop();
}

bool ReportWindow::event(QEvent* event) {
    if (event->type() != kBeginEveryRow) return ControlWindow::event(event);
    beginEveryRow();
    return true;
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
    finishReading();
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
    if (firstRows_.waiting() || everyRowToBegin_ || everyRow_.waiting()) {
        printWhenRead_ = true;
        beginEveryRow();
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
    stopReading();
    // Deletion follows later; the next opening makes a new window at once.
    openWindows().remove(&report_);
    // What the list held goes back to the system a moment after the window goes.
    db::returnFreedMemoryWhenQuiet();
}

void showReport(const ReportDescriptor& report) { platform::showInFront(ReportWindow::instance(report)); }

}  // namespace reports
