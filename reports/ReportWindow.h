#pragma once
// The window every report is shown in: one list `reportList`, "Print" (`checkPrint`) and
// "Close" (`PushButton1`), and in most reports a total `txtTotal`. A report is a descriptor:
// its controls, column alignments, print layout and the operations that fill it. Each
// report has one window at a time; it is centred and filled once, when it is created.
#include "db/ReadingLater.h"
#include "platform/controls/ControlWindow.h"
#include "platform/printjob/PagedPrintRun.h"
#include "reports/PrintLayout.h"
#include "reports/ReportPrinter.h"
#include "reports/SourcedRows.h"
#include <functional>

namespace reports {

class ReportWindow;

struct ReportDescriptor {
    const char* name;   // the report's window class, also the window's object name
    const char* title;
    std::span<const platform::ControlRow> controls;
    // One letter per column of reportList: L left, C centred, R right, '.' the list's default.
    const char* alignments;
    const PrintLayout& print;
    // Registers the handlers of the report's further controls (pop-ups, fields, buttons).
    void (*setUp)(ReportWindow&);
    // Fills the window once it is centred.
    void (*open)(ReportWindow&);
};

class ReportWindow : public platform::ControlWindow {
    Q_OBJECT
public:
    // The open window of `report`, or a new one, centred and filled.
    static ReportWindow* instance(const ReportDescriptor& report);
    static ReportWindow* ifOpen(const ReportDescriptor& report);  // nullptr when none is open

    platform::Listbox* reportList() const { return list(QStringLiteral("reportList")); }
    // Empties the list and fills it with `rows` of raw values, in one pass; the list's column
    // formats make the texts shown.
    void setRows(QList<QVariantList> rows);
    // Fills the list from a source (SourcedRows.h): its first rows as soon as they are read, then,
    // once they are painted, every row with the total, both read apart in the same read
    // transaction, so that the window shows one moment of the books from then on whatever is
    // committed meanwhile. A list that the first rows read hold whole is filled with them, total
    // and all. Where a reading fails, the window holds no row, tells the user and closes. Whatever
    // asks for the list's rows waits for them.
    void showRowsOf(SourcedRows rows);
    // The first rows are still being read.
    bool readingFirstRows() const { return firstRows_.waiting(); }
    // The books could not be reached as the report opened: its list holds nothing that passes for
    // the report, and Print says so.
    void markNotRead() { unread_ = true; }
    // The total under the list; empty in a window without one. Rows being read apart are waited
    // for.
    QString totalText() const;
    void setTotalText(const QString& text);

    // Runs `work` for the handler `name`; what it throws is shown as the unexpected-error text.
    void onGuarded(const QString& name, std::function<void()> work);
    // What is drawn on every printed page between the title and the headings: `prepare` reads
    // the window when a printout is asked for and answers the drawing, which reads no window.
    using PageHeadExtra = std::function<void(platform::PageCanvas&, const ReportPage&)>;
    void setPageHeadExtra(std::function<PageHeadExtra()> prepare) { pageHeadExtra_ = std::move(prepare); }

    // Print: after a look at the database, the list as it stands is laid out, then the print
    // dialog and the pages chosen; the window may be gone when it returns. While rows are read
    // apart, the printout waits for them, the window answering meanwhile; where they cannot be
    // read, nothing is printed and the user is told.
    void printReport();
    void printOn(platform::PageCanvas& canvas) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    explicit ReportWindow(const ReportDescriptor& report);
    void reportList_Open();
    // Every row read apart, and their total where the list has one.
    struct EveryRow {
        ReadRows rows;
        std::optional<platform::Decimal> total;
    };
    void everyRowRead(EveryRow read);
    // The reading begun and its first rows.
    struct FirstRows {
        std::shared_ptr<RowsReading> reading;
        ReadRows rows;
    };
    void firstRowsRead(FirstRows first, int totalColumn);
    void beginEveryRow() const;
    // Waits for the rows still being read and hands them to the list.
    void finishReading() const;
    void stopReading();
    // The rows could not be read: the list is emptied, the user told, and the window closed.
    void notRead();
    void tellNotReadAndClose(bool printAsked);

    const ReportDescriptor& report_;
    // The printout of the list as it stands, drawn apart from the window.
    ListPrintout printout() const;

    std::function<PageHeadExtra()> pageHeadExtra_;
    // The readings apart of a list filled from a source: its first rows, then every row.
    mutable db::ReadingLater<FirstRows> firstRows_;
    mutable std::function<void()> everyRowToBegin_;
    mutable db::ReadingLater<EveryRow> everyRow_;
    bool printWhenRead_ = false;
    bool unread_ = false;   // the rows could not be read: nothing is shown or printed
    bool closing_ = false;  // for want of them
};

// Show = bring the report's window to the front, creating and filling it when none is open.
void showReport(const ReportDescriptor& report);

}  // namespace reports
