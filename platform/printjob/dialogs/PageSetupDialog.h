#pragma once
// The paper of a printout and its orientation (PaperPanel.h), alone in a window: the print
// dialog's Properties for a PDF file, and the help viewer's page setup, with its margins.
#include "platform/PrintSettings.h"
#include "platform/printjob/server/PrinterList.h"
#include <QDialog>

namespace platform {

class PaperPanel;

class PageSetupDialog : public QDialog {
public:
    enum class Shows { PaperAndOrientation, WithMargins };
    // For `printer`, or aFile(); `settings` is changed only by OK.
    PageSetupDialog(PrintSettings& settings, const PrinterDescription& printer, Shows shows, QWidget* parent);

    void accept() override;

private:
    PrintSettings& settings_;
    PaperPanel* panel_;
};

// The help viewer's page setup, for the printer `settings` names.
bool showPageSetup(PrintSettings& settings, const PrinterDescription& printer, QWidget* parent);

}  // namespace platform
