#pragma once
// A printer's Properties in the print dialog, as Qt's laid them out: the page (its paper and
// orientation, and how many pages go on a sheet, in what order), the job's options (when it is
// printed, its billing information and priority, its banner pages) and the printer's own options
// ("Advanced": "Paper Source", "Color Mode", ...), each a labelled drop-down of the printer's own
// choices. It asks the print server nothing: everything comes from the printer's description, and
// where the server never sent the printer's own (its PPD), a line says so.
#include "platform/PrintSettings.h"
#include "platform/printjob/server/PrinterList.h"
#include "platform/printjob/server/PrinterPpd.h"
#include "platform/printjob/server/QueueChoices.h"
#include <QDialog>
#include <QMap>
#include <functional>

class QComboBox;
class QLabel;

namespace platform {

class PaperPanel;

class PrinterProperties : public QDialog {
public:
    // `settings` (the paper and orientation) and `choices` are changed only by OK.
    PrinterProperties(PrintSettings& settings, const PrinterDescription& printer, QueueChoices& choices,
                      QWidget* parent);

    void accept() override;

private:
    QWidget* pageTab();
    QWidget* jobTab();
    QWidget* ownOptionsTab();
    // Choices the printer's PPD forbids together: their drop-downs marked, and a line naming them.
    OptionConflict conflictShown() const;
    void markConflict();

    PrintSettings& settings_;
    const PrinterDescription printer_;
    QueueChoices& choices_;
    PaperPanel* paper_ = nullptr;
    const PpdConstraints constraints_;
    QMap<QByteArray, QComboBox*> ownChoices_;  // by keyword
    QLabel* conflict_ = nullptr;
    // Each writes what its control shows into the choices.
    QList<std::function<void(QueueChoices&)>> readers_;
};

}  // namespace platform
