#pragma once
// The paper of a printout, chosen from what the printer offers (as the print server described it
// when the printers were asked, PrinterList.h) or from every paper Qt knows for a PDF file, and
// its orientation; for a help page its margins too. It asks the print server nothing: the print
// dialog's Properties, and the help viewer's page setup.
#include "platform/PrintSettings.h"
#include "platform/printjob/PrinterList.h"
#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

namespace platform {

class PageSetupDialog : public QDialog {
public:
    enum class Shows { PaperAndOrientation, WithMargins };
    // For `printer`, or a PDF file where it is null; a printer that names no papers of its own (a
    // class of printers) offers every paper, as a file does. `settings` is changed only by OK.
    PageSetupDialog(PrintSettings& settings, const PrinterDescription* printer, Shows shows, QWidget* parent);

    void accept() override;

private:
    // The margins the printer cannot go below on the paper chosen.
    QMarginsF unprintable() const;
    void paperChosen();

    PrintSettings& settings_;
    QList<PrinterPaper> papers_;
    QComboBox* paper_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QList<QDoubleSpinBox*> margins_;  // left, top, right, bottom; none without them
    double unit_;                     // points a margin's unit holds
};

// The papers offered for a PDF file: every paper Qt knows by name.
QList<PrinterPaper> papersForAFile();

// The help viewer's page setup, for the printer `settings` names.
bool showPageSetup(PrintSettings& settings, const PrinterDescription& printer, QWidget* parent);

}  // namespace platform
