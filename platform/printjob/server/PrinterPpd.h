#pragma once
// What a printer's PPD says of it, by its own names: its papers ("16K", "Com 10") with what it
// cannot print on, and its own options ("Paper Source": "Tray 1", "Tray 2", "Manual Feed"), each
// with its default, read on the thread of the print server's questions; and the choices it forbids
// together, read from the PPD kept with the printer, asking no server.
#include "platform/printjob/server/PrinterList.h"
#include <QByteArray>
#include <QByteArrayList>
#include <memory>

struct ppd_file_s;

namespace platform {

// Takes what `ppd`, the printer's PPD as the server sent it, says into `printer`: its papers in
// place of those the server listed, and its options before the server's own; the paper and
// two-sided printing are chosen in the dialog itself, and what the printer has installed is no
// choice of a job's. False where it cannot be read, and `printer` is left as it was.
bool describeFromPpd(const QByteArray& ppd, PrinterDescription& printer);

// Choices a PPD forbids together.
struct OptionConflict {
    QByteArrayList keywords;  // the options in conflict; the paper's is "PageSize"
    QString text;             // in the printer's words; empty: none
};

// The choices a printer's PPD forbids together (its constraints, as libcups reads and applies
// them), among those shown.
class PpdConstraints {
public:
    explicit PpdConstraints(const QByteArray& ppd);
    // `shown` by keyword: the printer's own options, the paper ("PageSize", as the PPD names it),
    // two-sided printing ("sides"); what is not shown is at the PPD's defaults.
    OptionConflict conflictAmong(const QList<QPair<QByteArray, QByteArray>>& shown) const;

private:
    std::shared_ptr<ppd_file_s> ppd_;  // none where the PPD cannot be read
};

// What the user is told where Print or OK meets a conflict.
QString conflictRefusal(const OptionConflict& conflict);

}  // namespace platform
