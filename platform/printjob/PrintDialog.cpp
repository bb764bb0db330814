#include "platform/printjob/PrintDialog.h"
#include "platform/Messages.h"
#include "platform/printjob/FileNameCompleter.h"
#include "platform/printjob/PageChoice.h"
#include "platform/printjob/PdfDestination.h"
#include "platform/printjob/WriteFailure.h"
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>

namespace platform {

namespace {

// The paper chosen in the dialog may give the printout more pages than the count it opened with,
// so a range may name any page up to this, more than any printout has: a range to it reaches the
// printout's last page.
constexpr int kHighestPageTyped = 999999;

// Where a name typed in the file's field leads: as Qt takes a name without its folder, into the
// home folder, and "~/" is the home folder, as in every file dialog. Nothing typed names no file.
QString typedPath(const QString& typed) {
    if (typed.startsWith(QLatin1String("~/"))) return QDir::homePath() + typed.mid(1);
    if (typed.isEmpty() || !QDir::isRelativePath(typed)) return typed;
    return QDir::homePath() + QLatin1Char('/') + typed;
}

}  // namespace

PrintDialog::PrintDialog(QPrinter* printer, QWidget* parent, int pageCount)
    : QPrintDialog(printer, parent), proposedTo_(pageCount) {
    auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
    disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
    connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::printPressed);
    // Qt sets the proposal before the dialog shows; what changes "to" while it shows is the
    // user's doing. Typed over with the same figure, it keeps its value: its field tells. Erased,
    // it takes its figure back when left, and an erased proposal is as it was.
    auto* to = findChild<QSpinBox*>(QStringLiteral("to"));
    connect(to, &QSpinBox::valueChanged, this, [this] { toEdited_ = toEdited_ || isVisible(); });
    connect(to->findChild<QLineEdit*>(), &QLineEdit::textEdited, this,
            [this, to] { toEdited_ = to->hasAcceptableInput(); });
    // Qt's completer of the PDF file's name reads and watches every folder typed on this thread,
    // and its file records go with the dialog after Print: a folder of thousands of files would
    // hold the window up for a second.
    if (auto* file = findChild<QLineEdit*>(QStringLiteral("filename"))) replaceFileCompleter(file);
    // Only what the printouts obey is offered: a range of pages when they are counted, no
    // selection and no current page.
    PrintDialogOptions options = PrintToFile | PrintCollateCopies | PrintShowPageSize;
    if (pageCount > 0) {
        options |= PrintPageRange;
        setMinMax(1, kHighestPageTyped);
        setFromTo(1, pageCount);
    }
    setOptions(options);
}

// Only a "to" the user left alone asks for the last page of the paper chosen, which may come after
// the count proposed; one typed or stepped is what the user asked for, even the count proposed. A
// range typed back to front ("from 10 to 5") prints the pages between, not the first alone.
void PrintDialog::accept() {
    auto* from = findChild<QSpinBox*>(QStringLiteral("from"));
    auto* to = findChild<QSpinBox*>(QStringLiteral("to"));
    if (to->value() == proposedTo_ && !toEdited_) to->setValue(kHighestPageTyped);
    if (from->value() > to->value()) {
        const int first = to->value();
        to->setValue(from->value());
        from->setValue(first);
    }
    QPrintDialog::accept();
}

// Qt has set the printer up: a file is printed to where its name was checked.
void PrintDialog::done(int result) {
    if (result == Accepted && destination_ && printer()->outputFormat() == QPrinter::PdfFormat)
        printer()->setOutputFileName(*destination_);
    QPrintDialog::done(result);
}

// Qt reads the file's name from its field whether or not the field is enabled, and checks it only
// while it is.
void PrintDialog::printPressed() {
    if (!pageListReads()) return;
    auto* file = findChild<QLineEdit*>(QStringLiteral("filename"));
    const bool toFile = file->isEnabled();
    destination_.reset();
    if (toFile) {
        if (!mayPrintTo(file->text())) return;
        destination_ = typedPath(file->text());
    }
    file->setEnabled(false);
    // Qt's check of the other fields, which accepts the dialog; a Qt without it is accepted so.
    if (!QMetaObject::invokeMethod(this, "_q_checkFields")) accept();
    file->setEnabled(toFile);
}

// Qt reads a checked list of pages even where it greys it out (for a PDF file).
bool PrintDialog::pageListReads() {
    auto* chosen = findChild<QRadioButton*>(QStringLiteral("pagesRadioButton"));
    auto* pages = findChild<QLineEdit*>(QStringLiteral("pagesLineEdit"));
    if (!chosen || !pages || !chosen->isChecked()) return true;
    const PageList list = readPageList(pages->text());
    if (!list.refusal.isEmpty()) MsgBox(list.refusal);
    return list.refusal.isEmpty();
}

bool PrintDialog::mayPrintTo(const QString& typed) {
    const QString path = typedPath(typed);
    const PdfDestination destination(path);
    if (!destination.refusal().isEmpty()) {
        MsgBox(printoutFailureText(path, destination.refusal()));
        return false;
    }
    return !destination.exists() ||
           QMessageBox::question(this, windowTitle(),
                                 QPrintDialog::tr("%1 already exists.\nDo you want to overwrite it?").arg(typed),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool showPrintDialog(QPrinter& printer, QWidget* parent, int pageCount) {
    PrintDialog dialog(&printer, parent, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace platform
