#pragma once
// Qt's print dialog with the program's checks of what is typed in it coming first. Qt's own check
// of a PDF file's name, when Print is pressed, opens it to append: it would wait on a FIFO, follow
// another user's link, make the file where it is missing and say only that it "is not writable".
// The dialog takes Print over from that check, finding Qt's pieces by name. Where this Qt is built
// otherwise, so that Print or the field of the name cannot be taken over, no file is offered and
// Qt never opens a name first; a piece of another choice that is missing leaves it as Qt reads it.
#include "platform/printjob/ServerBoundChoices.h"
#include <QPrintDialog>
#include <QStringList>
#include <optional>

class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace platform {

class PrintDialog : public QPrintDialog {
public:
    // Offers a range of pages, proposed as 1 to `pageCount` (none when it is 0).
    PrintDialog(QPrinter* printer, QWidget* parent, int pageCount, PrintDialogTell tell);

    // What of Qt's dialog was not found to take Print over: empty on the Qt the program is built for.
    const QStringList& missingPieces() const { return missing_; }
    // Whether a PDF file is offered: only where the name typed is checked before Qt opens it.
    bool offersFiles() const { return takesPrint_ && file_; }

    // Takes Qt's dialog over as it opens, once; where no file is offered, says so first.
    int exec() override;
    void accept() override;
    void done(int result) override;

private:
    void takeOver();
    template <typename Piece>
    Piece* piece(const char* name);
    void takePrint();
    void followTo();
    void printPressed();
    // The page list and the file's name judged by the program's rules, in the user's words where
    // they are refused; a file standing there is written over only once the user says so.
    bool choicesHold();
    bool mayPrintTo(const QString& typed);
    bool toLeftAlone() const;

    PrintDialogTell tell_;
    QStringList missing_;
    QSpinBox* from_ = nullptr;
    QSpinBox* to_ = nullptr;
    QLineEdit* file_ = nullptr;
    QRadioButton* pagesChosen_ = nullptr;
    QLineEdit* pages_ = nullptr;
    bool takenOver_ = false;
    bool takesPrint_ = false;
    int proposedTo_;
    // The user's last edit of "to" left a figure in it, typed or stepped to.
    bool toEdited_ = false;
    // Print judged the choices before Qt's check of the other fields, which accepts the dialog.
    bool judged_ = false;
    // The PDF file judged, where printing to one.
    std::optional<QString> destination_;
    // The range as typed, given back where the dialog stays open after all.
    int typedFrom_ = 0;
    int typedTo_ = 0;
};

// Shows the dialog for `printer`; false when cancelled.
bool showPrintDialog(QPrinter& printer, QWidget* parent, int pageCount, const PrintDialogTell& tell);

}  // namespace platform
