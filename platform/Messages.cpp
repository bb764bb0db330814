#include "platform/Messages.h"
#include "platform/printjob/FileNameCompleter.h"

#include <QApplication>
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

// A "to" left at the count proposed asks for the last page of the paper chosen, which may come
// after that count. A range typed back to front ("from 10 to 5") prints the pages between, not the
// first alone.
class PrintDialog : public QPrintDialog {
public:
    PrintDialog(QPrinter* printer, QWidget* parent, int proposedLast)
        : QPrintDialog(printer, parent), proposedLast_(proposedLast) {}
    void accept() override {
        auto* from = findChild<QSpinBox*>(QStringLiteral("from"));
        auto* to = findChild<QSpinBox*>(QStringLiteral("to"));
        if (from && to) {
            if (to->value() == proposedLast_) to->setValue(kHighestPageTyped);
            if (from->value() > to->value()) {
                const int first = to->value();
                to->setValue(from->value());
                from->setValue(first);
            }
        }
        QPrintDialog::accept();
    }

private:
    int proposedLast_;
};

bool showPrintDialog(QPrinter& printer, QWidget* parent, int pageCount) {
    PrintDialog dialog(&printer, parent, pageCount);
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
