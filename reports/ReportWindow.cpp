#include "reports/ReportWindow.h"
#include "app/ConnectOrReport.h"
#include "app/Menu.h"
#include "db/Database.h"
#include "db/ReadingThreads.h"
#include "platform/ErrorGuard.h"
#include "platform/controls/ListCells.h"
#include "platform/controls/WindowedRows.h"
#include "reports/ReadingSource.h"
#include "reports/ReportText.h"
#include <QCloseEvent>
#include <QHash>

namespace reports {

namespace {

constexpr int kWidth = 725;
constexpr int kHeight = 575;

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
    stopReadings();
    platform::Listbox* list = reportList();
    // One row more than a block tells a list held whole from a longer one.
    platform::RowWindow first = rows.source->rowsBetween(kFirstRowKey, kLastRowKey, platform::WindowedRows::kBlock + 1);
    if (first.keys.size() <= std::size_t(platform::WindowedRows::kBlock)) {
        list->setValueColumns(std::move(first.columns));
        if (rows.totalColumn >= 0 && list->listCount() > 0)
            setTotalText(amountText(columnSum(list->cells(), rows.totalColumn)));
        return;
    }
    sourced_ = std::move(rows);
    list->showRowsOf(sourced_.source, std::move(first), [this] { keys_.finish(); });
    keys_ = db::ReadingLater<std::vector<platform::RowKey>>(
        this, sourced_.keys, [this](std::vector<platform::RowKey> keys) {
            rowKeysRead(std::make_shared<const std::vector<platform::RowKey>>(std::move(keys)));
        });
}

void ReportWindow::rowKeysRead(RowKeys keys) {
    reportList()->setRowKeys(keys);
    const std::shared_ptr<const ReadingSource> source = sourced_.source;
    if (sourced_.totalColumn >= 0 && !keys->empty())
        total_ = db::ReadingLater<platform::Decimal>(
            this,
            [source, keys, column = sourced_.totalColumn](db::Connection&, const std::atomic<bool>& stopped) {
                return shownSumOf(*source, keys, column, stopped);
            },
            [this](platform::Decimal total) { setTotalText(amountText(total)); });
    if (sourced_.measured)
        measured_ = db::ReadingLater<MeasuredRows>(
            this,
            [source, keys](db::Connection&, const std::atomic<bool>& stopped) {
                return measuredRowsOf(*source, keys, stopped);
            },
            [this](MeasuredRows measured) {
                reportList()->measureFrom(std::move(measured.rowsByColumn), std::move(measured.cells));
            });
}

void ReportWindow::stopReadings() {
    keys_.stop();
    total_.stop();
    measured_.stop();
}

QString ReportWindow::totalText() const {
    keys_.finish();
    total_.finish();
    const platform::Label* total = findChild<platform::Label*>(QStringLiteral("txtTotal"));
    return total ? total->text() : QString();
}

void ReportWindow::setTotalText(const QString& text) { label(QStringLiteral("txtTotal"))->setText(text); }

void ReportWindow::onGuarded(const QString& name, std::function<void()> work) {
    on(name, [work = std::move(work)] { platform::guarded(work); });
}

void ReportWindow::printReport() {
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
    stopReadings();
    // Deletion follows later; the next opening makes a new window at once.
    openWindows().remove(&report_);
    // What the list held goes back to the system a moment after the window goes.
    db::returnFreedMemoryWhenQuiet();
}

void showReport(const ReportDescriptor& report) { platform::showInFront(ReportWindow::instance(report)); }

}  // namespace reports
