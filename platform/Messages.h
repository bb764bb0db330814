#pragma once
// Every message box, beep, file or folder chooser and print dialog goes through here,
// so tests can record what the user would have seen and answer choosers from a queue.
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;

namespace platform {

struct PrintSettings;

// The program's own print dialog and page setup, handed in by the printout: their code (printjob)
// uses Messages, which does not reach back into it. Each shows its dialog filling `settings` in
// and tells the user through `tell` why it refuses a choice; false when cancelled.
using PrintDialogShow = std::function<bool(PrintSettings& settings, QWidget* parent, int pageCount,
                                           const std::function<void(const QString&)>& tell)>;
using PageSetupShow = std::function<bool(PrintSettings& settings, QWidget* parent)>;

class Messages {
public:
    virtual ~Messages() = default;
    // One OK button, no title, no icon. Returns when dismissed.
    virtual void msgBox(const QString& text) = 0;
    // A message box showing `text` that no longer holds closes, as if dismissed; none shows:
    // nothing.
    virtual void withdrawMsgBox(const QString& text) = 0;
    virtual void beep() = 0;
    // Empty string when the user cancels. `filter` is a Qt name filter ("Pictures (*.tif *.png)").
    virtual QString chooseOpenFile(const QString& caption, const QString& filter) = 0;
    virtual QString chooseSaveFile(const QString& caption, const QString& suggestedName) = 0;
    virtual QString chooseFolder(const QString& caption) = 0;
    // Shows the print dialog for `settings` through `show`, offering a range of pages, proposed as
    // 1 to `pageCount`, the count for the paper it opens with (no range when it is 0); any higher
    // page may be typed, for paper that gives more. A "to" the user left alone means the last page
    // of the paper chosen: the range is left in the settings as reaching past any printout's end;
    // one typed or stepped is what the user asked for. Return, Tab or leaving the field is no
    // edit. An erased "to" takes back the figure it held: the proposal is then as left alone, any
    // other figure as typed. When Print (or Return) is pressed, a list of pages Qt cannot read is
    // refused, and a PDF file's name is checked by the printout's own rule before anything under it
    // is opened: a refusal says why and the dialog stays open. False when cancelled. The printer
    // or file, the paper, the pages and order chosen are left in the settings.
    virtual bool printDialog(PrintSettings& settings, QWidget* parent, int pageCount, const PrintDialogShow& show) = 0;
    // The page setup for `settings` through `show`: the paper, its orientation and margins.
    virtual bool pageSetupDialog(PrintSettings& settings, QWidget* parent, const PageSetupShow& show) = 0;
};

// The installed implementation (the Qt one unless a test installed another).
Messages& messages();
// nullptr restores the Qt one. Returns the one it replaced.
std::unique_ptr<Messages> installMessages(std::unique_ptr<Messages> replacement);

// Shorthands used throughout the system.
inline void MsgBox(const QString& text) { messages().msgBox(text); }
inline void Beep() { messages().beep(); }

// Records everything for tests; choosers and dialogs answer from queues (empty queue: cancel).
class RecordingMessages : public Messages {
public:
    QStringList shown;          // message box texts, in order
    QStringList withdrawn;      // the texts of message boxes withdrawn, in order
    int beeps = 0;
    QStringList chooserAnswers; // consumed front first by the three choosers
    bool printAnswer = false;   // answer of printDialog / pageSetupDialog
    QString printToPdf;         // when set, printDialog directs the printer to this PDF file
    // Answers of printDialog, front first, before the two above: a file path prints to that
    // PDF file, an empty one cancels.
    QStringList printAnswers;
    // What the printer of an answered dialog cannot print on, in points; none for a PDF file.
    QMarginsF unprintableMargins;
    // Set: printDialog and pageSetupDialog show the program's own dialogs, for whoever drives
    // them, instead of answering.
    bool showRealPrintDialog = false;
    // The paper and orientation an answered dialog chooses; an invalid paper keeps the printer's.
    QPageSize paper;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int printDialogs = 0;       // how often printDialog was shown
    int offeredPages = 0;       // the page count the last print dialog offered
    // What an answered print dialog asks for: pages `fromPage` to `toPage` (every page while
    // they are 0), the last page first, and copies, collated or not.
    int fromPage = 0;
    int toPage = 0;
    bool lastPageFirst = false;
    int copies = 1;
    bool collateCopies = true;

    void msgBox(const QString& text) override { shown << text; }
    void withdrawMsgBox(const QString& text) override { withdrawn << text; }
    void beep() override { ++beeps; }
    QString chooseOpenFile(const QString&, const QString&) override { return next(); }
    QString chooseSaveFile(const QString&, const QString&) override { return next(); }
    QString chooseFolder(const QString&) override { return next(); }
    bool printDialog(PrintSettings& settings, QWidget* parent, int pageCount, const PrintDialogShow& show) override;
    bool pageSetupDialog(PrintSettings& settings, QWidget* parent, const PageSetupShow& show) override;

private:
    QString next() { return chooserAnswers.isEmpty() ? QString() : chooserAnswers.takeFirst(); }
};

// Installs a RecordingMessages for the scope of a test and puts back the one it replaced.
class MessageRecorderScope {
public:
    MessageRecorderScope();
    ~MessageRecorderScope();
    MessageRecorderScope(const MessageRecorderScope&) = delete;
    MessageRecorderScope& operator=(const MessageRecorderScope&) = delete;
    RecordingMessages& recorder() { return *recorder_; }
private:
    RecordingMessages* recorder_;
    std::unique_ptr<Messages> replaced_;
};

}  // namespace platform
