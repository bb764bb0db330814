#include "platform/Messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QIcon>
#include <QPushButton>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>

namespace platform {

namespace {

// Dialogs belong to the window the user is working in, so they open over it.
QWidget* dialogParent() { return QApplication::activeWindow(); }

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
    bool printDialog(QPrinter& printer, QWidget* parent, int pageCount, const PrintDialogShow& show) override {
        return show(printer, parent, pageCount, [this](const QString& text) { msgBox(text); });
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

bool RecordingMessages::printDialog(QPrinter& printer, QWidget* parent, int pageCount, const PrintDialogShow& show) {
    ++printDialogs;
    offeredPages = pageCount;
    if (showRealPrintDialog) return show(printer, parent, pageCount, [this](const QString& text) { msgBox(text); });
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
