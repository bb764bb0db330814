/*
 * Carries message boxes, beeps, choosers and print dialogs through one replaceable object.
 * installed() owns it, messages() gives out a reference to it, and installMessages() swaps it. The
 * Qt implementation opens modal dialogs over the active window, while the recording one answers
 * from fields set beforehand. MessageRecorderScope ties such a swap to a scope.
 */
#include "platform/Messages.h"
#include "platform/PrintSettings.h"
#include <QApplication>
#include <QFileDialog>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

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
        open_.append(&box);
        box.exec();
        open_.removeOne(&box);
    }
    // done() ends the exec() of each box with this text; msgBox drops the pointer from the list
    // once that exec() returns, so this loop does not change the list it walks.
    void withdrawMsgBox(const QString& text) override {
        for (QMessageBox* box : std::as_const(open_))
            if (box->text() == text) box->done(QMessageBox::Ok);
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
    bool printDialog(PrintSettings& settings, QWidget* parent, int pageCount, const PrintDialogShow& show) override {
        return show(settings, parent, pageCount, [this](const QString& text) { msgBox(text); });
    }
    bool pageSetupDialog(PrintSettings& settings, QWidget* parent, const PageSetupShow& show) override {
        return show(settings, parent);
    }

private:
    // The boxes showing, the latest last: one may show over another.
    QList<QMessageBox*> open_;
};

std::unique_ptr<Messages>& installed() {
    static std::unique_ptr<Messages> current = std::make_unique<QtMessages>();
    return current;
}

}  // namespace

Messages& messages() { return *installed(); }

// A reference taken from messages() earlier stays usable only while the caller keeps the returned
// owner.
std::unique_ptr<Messages> installMessages(std::unique_ptr<Messages> replacement) {
    std::unique_ptr<Messages> previous = std::move(installed());
    installed() = replacement ? std::move(replacement) : std::make_unique<QtMessages>();
    return previous;
}

bool RecordingMessages::printDialog(PrintSettings& settings, QWidget* parent, int pageCount,
                                    const PrintDialogShow& show) {
    ++printDialogs;
    offeredPages = pageCount;
    if (showRealPrintDialog) return show(settings, parent, pageCount, [this](const QString& text) { msgBox(text); });
    QString pdf = printToPdf;
    // The queue outranks both fields: with "a.pdf" and "" queued, the first call prints to a.pdf,
    // the second cancels, and the third falls back to printToPdf and printAnswer.
    if (!printAnswers.isEmpty()) {
        pdf = printAnswers.takeFirst();
        if (pdf.isEmpty()) return false;
    }
    if (pdf.isEmpty() && !printAnswer) return false;
    // Unless both ends are above 0 the range in the settings stays as it came; 2 and 4 replace it
    // with pages 2 to 4.
    if (fromPage > 0 && toPage > 0) {
        settings.pages = QPageRanges();
        settings.pages.addRange(fromPage, toPage);
    }
    settings.lastPageFirst = lastPageFirst;
    settings.copies = copies;
    settings.collate = collateCopies;
    if (paper.isValid()) settings.paper = paper;
    settings.orientation = orientation;
    if (pdf.isEmpty()) return true;
    // toFile() tests for an empty printer name, so a proposed printer must be cleared here.
    settings.printer.clear();
    settings.outputFile = pdf;
    settings.unprintable = unprintableMargins;
    return true;
}

bool RecordingMessages::pageSetupDialog(PrintSettings& settings, QWidget* parent, const PageSetupShow& show) {
    return showRealPrintDialog ? show(settings, parent) : printAnswer;
}

MessageRecorderScope::MessageRecorderScope() {
    auto recorder = std::make_unique<RecordingMessages>();
    // Taken before the move, which leaves the local pointer null.
    recorder_ = recorder.get();
    replaced_ = installMessages(std::move(recorder));
}

// The recorder handed back is destroyed at once, so references from recorder() end here. Nested
// scopes must end in reverse order.
MessageRecorderScope::~MessageRecorderScope() { installMessages(std::move(replaced_)); }

}  // namespace platform
