#pragma once
// A printout whose pages are counted before the print dialog shows, so that the dialog offers
// them and only the pages chosen are printed, in the order chosen. The pages are painted on a
// thread of their own while a progress window with Cancel shows and the windows keep answering.
#include <QList>
#include <QString>
#include <atomic>

class QPrinter;
class QWidget;

namespace platform {

// Shared by the printing thread, which tells which page it paints and looks at Cancel, and the
// GUI thread, which shows the one and sets the other.
class PrintProgress {
public:
    void cancel() { cancelled_.store(true); }
    bool cancelled() const { return cancelled_.load(std::memory_order_relaxed); }
    const std::atomic<bool>& cancelFlag() const { return cancelled_; }
    // The `ordinal`-th page of the run (from 1) begins; false when the run is cancelled.
    bool beginPage(int ordinal) {
        page_.store(ordinal, std::memory_order_relaxed);
        return !cancelled();
    }
    int page() const { return page_.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> cancelled_{false};
    std::atomic<int> page_{0};
};

class Printout {
public:
    virtual ~Printout() = default;
    virtual int pageCount() const = 0;
    // On the GUI thread, once the dialog has set the printer up: a printout laid out for the
    // paper lays itself out again when the dialog chose other paper.
    virtual void fitTo(QPrinter& printer) = 0;
    // On a thread of its own: paints `pages` (from 0) in that order, each on a sheet of its
    // own, telling `progress` before each and stopping when it is cancelled. Reads nothing a
    // window shows. False when the printer could not be painted on.
    virtual bool paint(QPrinter& printer, const QList<int>& pages, PrintProgress& progress) const = 0;
    // Says once that the printout could not be written to `file` (empty for a printer).
    virtual void tellFailure(const QString& file) const;
};

enum class PrintResult { Printed, Cancelled, Failed };

// The print dialog (platform::messages()) for `printer`, then the pages chosen. A PDF file is
// written under a temporary name beside its own and put in its place only when whole; a
// printout that is cancelled or cannot be written leaves no file, and one that cannot be
// written says so once. Returns when done; meanwhile the event loop runs.
PrintResult print(QPrinter& printer, Printout& printout, QWidget* parent);

}  // namespace platform
