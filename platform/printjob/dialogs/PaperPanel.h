#pragma once
// The paper of a printout and its orientation, chosen among what the printer takes (or any paper
// Qt knows, or one of a width and height typed, for a PDF file), with its width and height as the
// page is turned; for a help page its margins too, never less than what the printer cannot print
// on. It asks the print server nothing: the page of the print dialog's Properties, and the help
// viewer's page setup.
#include "platform/PrintSettings.h"
#include "platform/printjob/server/PrinterList.h"
#include <QWidget>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QRadioButton;

namespace platform {

class PaperPanel : public QWidget {
public:
    enum class Margins { Hidden, Shown };
    // Shows what `settings` holds, among what `printer` offers.
    PaperPanel(const PrintSettings& settings, const PrinterDescription& printer, Margins margins, QWidget* parent);

    // Why what is typed cannot be taken (a width or height no paper can have), in the user's
    // words; empty where it can.
    QString refusal() const;
    // What is chosen, into `settings`, where nothing is refused.
    void apply(PrintSettings& settings) const;
    // The drop-down of papers, for whoever follows or marks the choice; and the name the
    // printer's queue knows the paper chosen by, empty for one typed or one Qt names.
    QComboBox* paperChoice() const { return paper_; }
    QByteArray media() const;

private:
    bool customChosen() const;
    QPageLayout::Orientation orientation() const;
    void paperChosen();
    void measuresTyped();
    void showMeasures();
    void setLeastMargins();

    QList<PrinterPaper> papers_;
    double unit_;  // points a unit shown holds
    QComboBox* paper_;
    // Kept as typed: a figure out of range, or no figure, is refused when the window is confirmed.
    QLineEdit* width_;
    QLineEdit* height_;
    QRadioButton* portrait_;
    QRadioButton* landscape_;
    QList<QDoubleSpinBox*> margins_;  // left, top, right, bottom; none without them
    QMarginsF heldMargins_;           // in points, as the settings held them
    QSizeF upright_;                  // the paper upright, in the unit shown
};

}  // namespace platform
