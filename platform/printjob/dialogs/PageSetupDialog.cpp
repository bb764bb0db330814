/*
 * Puts a paper panel above OK and Cancel in a dialog, and leaves the user's choices in the panel
 * until OK. The caller's settings are read when the panel is built and written in accept(), once
 * the panel has nothing to refuse. They are held by reference, so they must outlive the dialog.
 */
#include "platform/printjob/dialogs/PageSetupDialog.h"
#include "platform/Messages.h"
#include "platform/printjob/dialogs/PaperPanel.h"
#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace platform {

PageSetupDialog::PageSetupDialog(PrintSettings& settings, const PrinterDescription& printer, Shows shows,
                                 QWidget* parent)
    : QDialog(parent), settings_(settings),
      panel_(new PaperPanel(settings, printer,
                            shows == Shows::WithMargins ? PaperPanel::Margins::Shown : PaperPanel::Margins::Hidden,
                            this)) {
    setObjectName(QStringLiteral("pageSetup"));
    setWindowTitle(shows == Shows::WithMargins ? QStringLiteral("Page Setup") : QStringLiteral("Printer Properties"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &PageSetupDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PageSetupDialog::reject);
    layout->addWidget(buttons);
}

// A width or height that cannot be taken is refused, and the window stays open as typed.
void PageSetupDialog::accept() {
    if (const QString refusal = panel_->refusal(); !refusal.isEmpty()) {
        MsgBox(refusal);
        return;
    }
    // Written before the dialog closes, so that a caller who sees exec() return Accepted finds the
    // new paper in the settings already; Cancel goes to reject() and writes nothing.
    panel_->apply(settings_);
    QDialog::accept();
}

bool showPageSetup(PrintSettings& settings, const PrinterDescription& printer, QWidget* parent) {
    PageSetupDialog dialog(settings, printer, PageSetupDialog::Shows::WithMargins, parent);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform
