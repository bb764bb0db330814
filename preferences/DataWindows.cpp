/*
 * Shows the two copy windows and carries the user's choice of folder through to a message about
 * what happened. A copy runs on another thread while a progress window follows a shared work
 * object, and its result comes back through a shared outcome. A backup is finished when that
 * thread is done. A restore only stages its files there; the swap follows on the calling thread,
 * with the main window closed for it and shown again after the message.
 */
#include "DataWindows.h"
#include "DataCopy.h"
#include "app/AppState.h"
#include "app/LookupIndexes.h"
#include "app/MainWindowView.h"
#include "app/Menu.h"
#include "db/ReadingThreads.h"
#include "platform/Messages.h"
#include "platform/printjob/apart/PrintProgressWindow.h"
#include <array>
#include <memory>

namespace preferences {

namespace {

using platform::ControlKind;
using platform::ControlProps;
using platform::EventKind;

// The action names are matched as text with those given to `on`, so a rename has to be made in
// both places. The buttons share a centre line: 282 + 192 / 2 = 378 and 343 + 69 / 2 = 377.5.
const std::array<platform::ControlRow, 4> kBackupControls{{
    {"GroupBox1", ControlKind::GroupBox, nullptr, -1, 20, 14, 470, 216, "Backup Your Cobaltquill Data", {}, {}},
    {"StaticText1", ControlKind::Label, "GroupBox1", -1, 36, 44, 197, 170,
     "To backup your data, click the \"Backup Cobaltquill Data\" button. You will then be prompted to locate the "
     "folder or directory into which you would like to backup your data.\n\n**CAUTION**\nIf a backup already "
     "exists in the location you choose, the previous backup will be overwritten.",
     ControlProps{.multiline = true}, {}},
    {"PushButton1", ControlKind::PushButton, nullptr, -1, 282, 44, 192, 20, "Backup Cobaltquill Data", {},
     {{{EventKind::Action, "PushButton1_Action"}}}},
    {"PushButton2", ControlKind::PushButton, nullptr, -1, 343, 76, 69, 20, "Close", {},
     {{{EventKind::Action, "PushButton2_Action"}}}},
}};

// Keeps the control and action names of the backup table, since one base constructor wires
// PushButton2 for both windows.
const std::array<platform::ControlRow, 4> kRestoreControls{{
    {"GroupBox1", ControlKind::GroupBox, nullptr, -1, 20, 14, 470, 216, "Restore Your Cobaltquill Data", {}, {}},
    {"StaticText1", ControlKind::Label, "GroupBox1", -1, 36, 44, 197, 170,
     "**CAUTION**\nThe data in your Cobaltquill Setting folder will be overwritten with the backup copy.",
     ControlProps{.multiline = true}, {}},
    {"PushButton1", ControlKind::PushButton, nullptr, -1, 282, 44, 192, 20, "Restore Cobaltquill Data", {},
     {{{EventKind::Action, "PushButton1_Action"}}}},
    {"PushButton2", ControlKind::PushButton, nullptr, -1, 343, 76, 69, 20, "Close", {},
     {{{EventKind::Action, "PushButton2_Action"}}}},
}};

// What the user is told when a copy did not happen; `failed` when it broke off on the way, with
// why where that is known, after its first sentence.
QString faultText(const CopyOutcome& outcome, const char* failed) {
    // The four refusals have a full text of their own and drop any reason; the rest use the
    // caller's `failed` text.
    switch (outcome.fault) {
    case CopyFault::DataFolderChosen: return QString::fromUtf8(kDataFolderChosen);
    case CopyFault::NoBackupThere: return QString::fromUtf8(kNoBackupThere);
    case CopyFault::BackupUnreadable: return QString::fromUtf8(kBackupUnreadable);
    case CopyFault::DataInUse: return QString::fromUtf8(kDataInUse);
    case CopyFault::None:
    case CopyFault::Cancelled:
    case CopyFault::CopyFailed: break;
    }
    const QString text = QString::fromUtf8(failed);
    if (outcome.reason.isEmpty()) return text;
    // The reason takes the place of the first full stop and brings its own. "Not copied. Nothing
    // changed." with the reason "the disk is full." gives "Not copied: the disk is full. Nothing
    // changed.", the second sentence keeping its leading space. `failed` must therefore contain a
    // full stop.
    const qsizetype firstEnd = text.indexOf(QLatin1Char('.'));
    return text.left(firstEnd) + QStringLiteral(": ") + outcome.reason + text.mid(firstEnd + 1);
}

// Runs `copy` on a reading thread while a progress window over `parent` follows it, with Cancel;
// `status` words the step the copy has reached.
CopyOutcome copiedApart(QWidget* parent, const char* title, QString (*status)(int step),
                        std::function<CopyOutcome(platform::ApartWork&)> copy) {
    // Shared ownership, because the job on the other thread holds both objects as well as this
    // function.
    const auto outcome = std::make_shared<CopyOutcome>();
    const auto work = std::make_shared<platform::ApartWork>();
    db::runOnReadingThread([work, outcome, copy = std::move(copy)]() mutable -> std::function<void()> {
        platform::runOnWorker(work, [outcome, copy = std::move(copy)](platform::ApartWork& apart) {
            *outcome = copy(apart);
        });
        // There is no follow-up to hand back: the result travels in `outcome`.
        return [] {};
    });
    platform::PrintProgressWindow window(parent, QString::fromUtf8(title),
                                         [&work, status] { return status(work->step()); });
    // The outcome is read straight after this call, so the call has to last until the copy has
    // ended.
    window.follow(work);
    return *outcome;
}

// `step` is a percentage: 150 of 600 copied arrives as 25 and reads "25%". The last percent sign
// has no digit after it, so `arg` leaves it as text.
QString backupStatus(int step) { return QStringLiteral("Copying your data: %1%").arg(step); }

// The copy is checked once it is whole.
QString restoreStatus(int step) {
    // The division behind the step rounds down, so 199 of 200 is still 99 and the wording changes
    // only when the whole file is copied.
    return step < 100 ? QStringLiteral("Copying your backup: %1%").arg(step) : QStringLiteral("Checking your backup");
}

}  // namespace

// The `extern` declarations in the header make these constants visible to other files; a const at
// namespace scope is otherwise local to its own file.
const char* const kBackupDone = "Your Cobaltquill files have been copied to the location you specified.";
const char* const kRestoreDone = "Your Cobaltquill files have been restored from your backup.";
const char* const kDataFolderChosen =
    "The folder you chose is the Cobaltquill data folder itself. Please choose another folder.";
const char* const kNoBackupThere = "The folder you chose holds no Cobaltquill backup. Your data has not been changed.";
const char* const kBackupUnreadable =
    "The backup in the folder you chose cannot be read as Cobaltquill data. Your data has not been changed.";
const char* const kDataInUse =
    "Your Cobaltquill data is in use by another program, so it cannot be restored now. Please close that "
    "program and try again. Your data has not been changed.";
// A reason is spliced in at the first full stop of this text and of kRestoreFailed, so the opening
// sentence must not contain an earlier one, as in an abbreviation.
const char* const kBackupFailed =
    "Your Cobaltquill files could not be copied to the location you specified. A backup already there has not "
    "been changed.";
const char* const kRestoreFailed =
    "Your Cobaltquill files could not be restored from your backup. Your data has not been changed.";

// `closeSelf` is the derived window's static closeIfOpen, since the base cannot know which single
// window it belongs to. The Close button and the menu's closeWindow both go through it.
DataCopyWindow::DataCopyWindow(const char* name, const char* title, std::span<const platform::ControlRow> rows,
                               void (*closeSelf)())
    : ControlWindow(QString::fromUtf8(title), 510, 250) {
    setObjectName(QString::fromUtf8(name));
    on(QStringLiteral("PushButton2_Action"), closeSelf);
    build(rows);
    setResizable(true);
    app::Menu().attachTo(this);
    app::Menu().registerHandler(this, QStringLiteral("closeWindow"), [closeSelf] {
        closeSelf();
        return false;
    });
}

backupWindow::backupWindow() : DataCopyWindow("backupWindow", "Backup Data", kBackupControls, closeIfOpen) {
    on(QStringLiteral("PushButton1_Action"), [this] { backupData(); });
}

void backupWindow::backupData() {
    const QString folder = platform::messages().chooseFolder(QStringLiteral("Choose a folder for the backup"));
    if (folder.isEmpty()) return;
    // The folder is captured by value because the copy uses it on another thread.
    const CopyOutcome outcome = copiedApart(this, "Backup Data", backupStatus,
                                            [folder](platform::ApartWork& work) { return backupInto(folder, work); });
    if (outcome.fault == CopyFault::Cancelled) return;
    platform::MsgBox(outcome.fault == CopyFault::None ? QString::fromUtf8(kBackupDone)
                                                      : faultText(outcome, kBackupFailed));
}

restoreWindow::restoreWindow() : DataCopyWindow("restoreWindow", "Restore Data", kRestoreControls, closeIfOpen) {
    on(QStringLiteral("PushButton1_Action"), [this] { restoreData(); });
}

void restoreWindow::restoreData() {
    const QString folder = platform::messages().chooseFolder(QStringLiteral("Choose the folder that holds the backup"));
    // After a refusal or a failure the window stays, so that another folder can be chosen.
    if (folder.isEmpty() || restoreFrom(folder)) closeIfOpen();
}

bool restoreWindow::restoreFrom(const QString& folder) {
    // Held by pointer so that the staging job can share it and the same object, with its staged
    // files, is still there for the swap.
    auto restore = std::make_shared<Restore>(folder);
    CopyOutcome outcome = copiedApart(this, "Restore Data", restoreStatus,
                                      [restore](platform::ApartWork& work) { return restore->stage(work); });
    if (outcome.fault == CopyFault::Cancelled) return true;
    app::MainWindowView* mainWindow = app::state().mainWindow();
    // Tells whether the swap got as far as closing the main window. A database in use is refused
    // before that point and leaves it open; a commit that fails comes after it, and the window
    // then has to be shown again.
    bool closed = false;
    // Nothing may use the live files while they are swapped; the new main window reads
    // every page afresh from what is then in place.
    if (outcome.fault == CopyFault::None) {
        outcome = restore->swap([&] {
            if (mainWindow) mainWindow->close();
            closed = true;
        });
    }
    // The folders are let go of, and what was not put in place is gone, before the user is told.
    restore.reset();
    // A backup from before the indexes gets them before anything reads it.
    if (outcome.fault == CopyFault::None) app::makeLookupIndexes();
    platform::MsgBox(outcome.fault == CopyFault::None ? QString::fromUtf8(kRestoreDone)
                                                      : faultText(outcome, kRestoreFailed));
    // Comes after the indexes and the message, and also runs after a failed commit, when the
    // window returns over the unchanged data.
    if (closed && mainWindow) mainWindow->show();
    return outcome.fault == CopyFault::None;
}

}  // namespace preferences
