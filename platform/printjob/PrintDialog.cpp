#include "platform/printjob/PrintDialog.h"
#include "platform/files/TypedPath.h"
#include "platform/printjob/FileNameCompleter.h"
#include "platform/printjob/PageChoice.h"
#include "platform/printjob/PdfDestination.h"
#include "platform/printjob/WriteFailure.h"
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace platform {

namespace {

// The paper chosen in the dialog may give the printout more pages than the count it opened with,
// so a range may name any page up to this, more than any printout has: a range to it reaches the
// printout's last page.
constexpr int kHighestPageTyped = 999999;

const QString kNoFileOffered =
    QStringLiteral("Printing to a PDF file is not offered: the print dialog of this version of Qt is not built as "
                   "the program expects, so a file's name could not be checked before Qt opens it.");

}  // namespace

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent, int pageCount, PrintDialogTell tell)
    : QPrintDialog(printer, parent), tell_(std::move(tell)), proposedTo_(pageCount) {}

void PrintDialog::takeOver() {
    takenOver_ = true;
    from_ = piece<QSpinBox>("from");
    to_ = piece<QSpinBox>("to");
    file_ = piece<QLineEdit>("filename");
    pagesChosen_ = piece<QRadioButton>("pagesRadioButton");
    pages_ = piece<QLineEdit>("pagesLineEdit");
    takePrint();
    followTo();
    // Qt's completer of the PDF file's name reads and watches every folder typed on this thread,
    // and its file records go with the dialog after Print: a folder of thousands of files would
    // hold the window up for a second.
    if (file_) replaceFileCompleter(file_);
    // Only what the printouts obey is offered: a range of pages when they are counted, no
    // selection and no current page.
    PrintDialogOptions options = PrintCollateCopies | PrintShowPageSize;
    if (offersFiles()) options |= PrintToFile;
    if (proposedTo_ > 0) {
        options |= PrintPageRange;
        setMinMax(1, kHighestPageTyped);
        setFromTo(1, proposedTo_);
    }
    setOptions(options);
    missing_ << askServerBeforeQtsChoices(*this, file_, tell_);
}

template <typename Piece>
Piece* PrintDialog::piece(const char* name) {
    auto* found = findChild<Piece*>(QLatin1String(name));
    if (!found) missing_ << QLatin1String(name);
    return found;
}

// Qt checks the fields when its button box says Print was pressed; the program's check comes first.
void PrintDialog::takePrint() {
    auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    if (!buttons) {
        missing_ << QStringLiteral("the button box");
        return;
    }
    takesPrint_ = disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr) &&
                  connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::printPressed);
    if (!takesPrint_) missing_ << QStringLiteral("Print's own check");
}

// Qt sets the proposal before the dialog shows; while it shows, a new figure in "to" is the user's,
// typed or stepped to. Return in the field has Qt report the figure it held once more: no edit.
// Typed over with the same figure, it keeps its value: its field tells. Erased, it takes the
// figure it held back when left or at Return, and an erased proposal is as it was.
void PrintDialog::followTo() {
    if (!to_) return;
    connect(to_, &QSpinBox::valueChanged, this, [this, held = to_->value()](int figure) mutable {
        toEdited_ = toEdited_ || (isVisible() && figure != held);
        held = figure;
    });
    if (auto* field = to_->findChild<QLineEdit*>())
        connect(field, &QLineEdit::textEdited, this, [this] { toEdited_ = to_->hasAcceptableInput(); });
    else
        missing_ << QStringLiteral("the field of \"to\"");
}

int PrintDialog::exec() {
    if (!takenOver_) takeOver();
    if (!offersFiles()) tell_(kNoFileOffered);
    return QPrintDialog::exec();
}

void PrintDialog::printPressed() {
    if (!choicesHold() || !serverTakesPrinter(*this, file_, tell_)) return;
    // Qt's check of the other fields, which accepts the dialog; it looks at the file's name only
    // while its field is enabled, and reads it from there all the same. A Qt without it, or whose
    // field of the name was not found to be kept from it, is accepted so.
    judged_ = true;
    if (!file_) {
        accept();
    } else {
        const bool toFile = file_->isEnabled();
        file_->setEnabled(false);
        if (!QMetaObject::invokeMethod(this, "_q_checkFields")) accept();
        file_->setEnabled(toFile);
    }
    judged_ = false;
}

// Only a "to" the user left alone asks for the last page of the paper chosen, which may come after
// the count proposed; one typed or stepped is what the user asked for, even the count proposed. A
// range typed back to front ("from 10 to 5") prints the pages between, not the first alone.
void PrintDialog::accept() {
    if (!judged_ && !(choicesHold() && serverTakesPrinter(*this, file_, tell_))) return;
    if (from_ && to_) {
        const QSignalBlocker fromBlocked(from_);
        const QSignalBlocker toBlocked(to_);
        typedFrom_ = from_->value();
        typedTo_ = to_->value();
        const int last = toLeftAlone() ? kHighestPageTyped : typedTo_;
        from_->setValue(std::min(typedFrom_, last));
        to_->setValue(std::max(typedFrom_, last));
    }
    QPrintDialog::accept();
}

// Qt has set the printer up: a file is printed to as checked, and only where it was.
void PrintDialog::done(int result) {
    if (result == Accepted && printer()->outputFormat() == QPrinter::PdfFormat) {
        if (!offersFiles() || !destination_) {
            tell_(kNoFileOffered);
            if (from_ && to_) {
                const QSignalBlocker fromBlocked(from_);
                const QSignalBlocker toBlocked(to_);
                from_->setValue(typedFrom_);
                to_->setValue(typedTo_);
            }
            return;
        }
        printer()->setOutputFileName(*destination_);
    }
    QPrintDialog::done(result);
}

// Qt reads a checked list of pages even where it greys it out (for a PDF file).
bool PrintDialog::choicesHold() {
    destination_.reset();
    if (pagesChosen_ && pages_ && pagesChosen_->isChecked()) {
        const PageList list = readPageList(pages_->text());
        if (!list.refusal.isEmpty()) {
            tell_(list.refusal);
            return false;
        }
    }
    if (!offersFiles() || !file_->isEnabled()) return true;
    if (!mayPrintTo(file_->text())) return false;
    destination_ = files::typedPath(file_->text());
    return true;
}

bool PrintDialog::mayPrintTo(const QString& typed) {
    const QString path = files::typedPath(typed);
    const PdfDestination destination(path);
    if (!destination.refusal().isEmpty()) {
        tell_(printoutFailureText(path, destination.refusal()));
        return false;
    }
    return !destination.exists() ||
           QMessageBox::question(this, windowTitle(),
                                 QPrintDialog::tr("%1 already exists.\nDo you want to overwrite it?").arg(typed),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool PrintDialog::toLeftAlone() const { return to_->value() == proposedTo_ && !toEdited_; }

bool showPrintDialog(QPrinter& printer, QWidget* parent, int pageCount, const PrintDialogTell& tell) {
    PrintDialog dialog(&printer, parent, pageCount, tell);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform
