#include "platform/Messages.h"
#include "platform/printjob/FileNameCompleter.h"
#include "platform/printjob/PdfDestination.h"
#include "platform/printjob/WriteFailure.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>

namespace platform {

namespace {

// Dialogs belong to the window the user is working in, so they open over it.
QWidget* dialogParent() { return QApplication::activeWindow(); }

// The paper chosen in the dialog may give the printout more pages than the count it opened with,
// so a range may name any page up to this, more than any printout has: a range to it reaches the
// printout's last page.
constexpr int kHighestPageTyped = 999999;

// Only a "to" the user left alone asks for the last page of the paper chosen, which may come after
// the count proposed; one typed or stepped is what the user asked for, even the count proposed. A
// range typed back to front ("from 10 to 5") prints the pages between, not the first alone.
// Qt checks a PDF file's name itself when Print is pressed, by opening it to append: it would wait
// on a FIFO, follow another user's link, make the file where it is missing and say only that it
// "is not writable". The printout's own rule comes first and opens nothing; Qt's check then looks
// at the other fields alone.
class PrintDialog : public QPrintDialog {
public:
    PrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
        auto* buttons = findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
        disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
        connect(buttons, &QDialogButtonBox::accepted, this, &PrintDialog::printPressed);
        // Qt sets the proposal before the dialog shows; what changes "to" while it shows is the
        // user's doing. Typed over with the same figure, it keeps its value: its field tells.
        auto* to = findChild<QSpinBox*>(QStringLiteral("to"));
        connect(to, &QSpinBox::valueChanged, this, [this] { toTouched_ = toTouched_ || isVisible(); });
        connect(to->findChild<QLineEdit*>(), &QLineEdit::textEdited, this, [this] { toTouched_ = true; });
    }
    void accept() override {
        auto* from = findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = findChild<QSpinBox*>(QStringLiteral("to"));
        if (!toTouched_) to->setValue(kHighestPageTyped);
        if (from->value() > to->value()) {
            const int first = to->value();
            to->setValue(from->value());
            from->setValue(first);
        }
        QPrintDialog::accept();
    }

private:
    // Qt reads the file's name from its field whether or not the field is enabled, and checks it
    // only while it is.
    void printPressed() {
        auto* file = findChild<QLineEdit*>(QStringLiteral("filename"));
        const bool toFile = file->isEnabled();
        if (toFile && !mayPrintTo(file->text())) return;
        file->setEnabled(false);
        // Qt's check of the other fields, which accepts the dialog; a Qt without it is accepted so.
        if (!QMetaObject::invokeMethod(this, "_q_checkFields")) accept();
        file->setEnabled(toFile);
    }

    // Where the printout's own rule refuses the name, the user reads why and the dialog stays open;
    // a file standing there is written over only once the user says so, as Qt asked.
    bool mayPrintTo(const QString& typed) {
        // As Qt takes a name typed without its folder.
        const QString path = QDir::isRelativePath(typed) ? QDir::homePath() + QLatin1Char('/') + typed : typed;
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

    bool toTouched_ = false;
};

bool showPrintDialog(QPrinter& printer, QWidget* parent, int pageCount) {
    PrintDialog dialog(&printer, parent);
    // Qt's completer of the PDF file's name reads and watches every folder typed on this thread,
    // and its file records go with the dialog after Print: a folder of thousands of files would
    // hold the window up for a second.
    if (auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"))) replaceFileCompleter(file);
    // Only what the printouts obey is offered: a range of pages when they are counted, no
    // selection and no current page.
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintCollateCopies |
                                                       QAbstractPrintDialog::PrintShowPageSize;
    if (pageCount > 0) {
        options |= QAbstractPrintDialog::PrintPageRange;
        dialog.setMinMax(1, kHighestPageTyped);
        dialog.setFromTo(1, pageCount);
    }
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

class QtMessages : public Messages {
public:
    void msgBox(const QString& text) override {
        QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok, dialogParent());
        // Some desktop styles put a picture on dialog buttons; a message has none.
        box.button(QMessageBox::Ok)->setIcon(QIcon());
        box.exec();
    }
    void beep() override { QApplication::beep(); }
    QString chooseOpenFile(const QString& caption, const QString& filter) override {
        return QFileDialog::getOpenFileName(dialogParent(), caption, QString(), filter);
    }
    QString chooseSaveFile(const QString& caption, const QString& suggestedName) override {
        return QFileDialog::getSaveFileName(dialogParent(), caption, suggestedName);
    }
    QString chooseFolder(const QString& caption) override {
        return QFileDialog::getExistingDirectory(dialogParent(), caption);
    }
    bool printDialog(QPrinter& printer, QWidget* parent, int pageCount) override {
        return showPrintDialog(printer, parent, pageCount);
    }
    bool pageSetupDialog(QPrinter& printer, QWidget* parent) override {
        QPageSetupDialog dialog(&printer, parent);
        return dialog.exec() == QDialog::Accepted;
    }
};

std::unique_ptr<Messages>& installed() {
    static std::unique_ptr<Messages> current = std::make_unique<QtMessages>();
    return current;
}

}  // namespace

Messages& messages() { return *installed(); }

std::unique_ptr<Messages> installMessages(std::unique_ptr<Messages> replacement) {
    std::unique_ptr<Messages> previous = std::move(installed());
    installed() = replacement ? std::move(replacement) : std::make_unique<QtMessages>();
    return previous;
}

bool RecordingMessages::printDialog(QPrinter& printer, QWidget* parent, int pageCount) {
    ++printDialogs;
    offeredPages = pageCount;
    if (showRealPrintDialog) return showPrintDialog(printer, parent, pageCount);
    QString pdf = printToPdf;
    if (!printAnswers.isEmpty()) {
        pdf = printAnswers.takeFirst();
        if (pdf.isEmpty()) return false;
    }
    if (pdf.isEmpty() && !printAnswer) return false;
    if (fromPage > 0 && toPage > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(fromPage, toPage);
    }
    printer.setPageOrder(lastPageFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
    printer.setCopyCount(copies);
    printer.setCollateCopies(collateCopies);
    if (paper.isValid()) printer.setPageSize(paper);
    printer.setPageOrientation(orientation);
    if (pdf.isEmpty()) return true;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QPageLayout layout = printer.pageLayout();
    layout.setUnits(QPageLayout::Point);
    layout.setMinimumMargins(unprintableMargins);
    printer.setPageLayout(layout);
    return true;
}

MessageRecorderScope::MessageRecorderScope() {
    auto recorder = std::make_unique<RecordingMessages>();
    recorder_ = recorder.get();
    replaced_ = installMessages(std::move(recorder));
}

MessageRecorderScope::~MessageRecorderScope() { installMessages(std::move(replaced_)); }

}  // namespace platform
