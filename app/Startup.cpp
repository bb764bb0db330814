#include "app/Startup.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/BooksBusy.h"
#include "app/CommandLine.h"
#include "app/DisplayOpening.h"
#include "app/LookupIndexes.h"
#include "app/MainWindowView.h"
#include "app/Menu.h"
#include "app/Pictures.h"
#include "app/UnwritableBooks.h"
#include "db/Database.h"
#include "db/ExclusiveUse.h"
#include "db/OpenBooks.h"
#include "platform/EndingSignals.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "platform/files/SettledFolder.h"
#include "platform/menus/MenuRouter.h"
#include "platform/printjob/pdf/QueueSpool.h"
#include "platform/printjob/pdf/StagedPdf.h"
#include "platform/threads/ServingThread.h"
#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace app {

void startUp() {
    // What an untitled window (a message box) is titled, rather than the executable's name, and
    // the window class on X11 that the desktop entry names. Not the display name: the desktop
    // would add that to every window's own title.
    QGuiApplication::setApplicationName(QStringLiteral("Cobaltquill"));
    // The desktop matches the windows to the installed entry by it (the app_id on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("com.marovane.cobaltquill"));
    // Every window's, for the task switcher and the dock; the menu entry's icon, in its sizes.
    QApplication::setWindowIcon(applicationIcon());
    // The file types are constants of FileTypes.h; only the pictures need registering.
    installPictureProvider();
    showWhenSavesWait();
    // A logout or a shutdown asks nothing of the documents' unsaved work: no one may be there to answer.
    platform::quitOnEndingSignals([] { platform::MenuRouter::instance().quitApplication(); });
    App& application = App::instance();
    Menu().registerApplicationHandler(QStringLiteral("newWindow"),
                                      [&application] { return application._newWindow_Action(); });
    // Before the main window reads its pages: a backup, restore or logo change that a crash cut
    // short is finished or rolled back, and a database from before the indexes, or restored from
    // such a backup, gets them once.
    if (db::dataFolderExists()) {
        // Books the user may not write open nothing: that is told once, and the program ends.
        if (const QString unwritable = unwritableBooksText(); !unwritable.isEmpty()) {
            platform::defer([unwritable] {
                platform::MsgBox(unwritable);
                QCoreApplication::exit(1);
            });
            return;
        }
        platform::SettledFolder(db::dataFolderPath()).settle(db::dataFileNames());
        db::takeUpJournalLeftBeside(db::databaseFilePath());
        makeLookupIndexes();
    }
    // A printout killed on its way to a printer's queue, or while prepared in private to be
    // written over a file in place or beside it, may have left its file behind; one killed as it
    // was written over a file is finished now, or the user is told where it is kept.
    platform::sweepQueueSpool();
    const std::vector<platform::PrintoutNotice> unfinishedPrintouts = platform::sweepStagedPdfs();
    if (MainWindowView* mainWindow = state().mainWindow()) mainWindow->show();
    platform::defer([&application] { application.Event_Open(); });
    // After the Open event, which brings the main window to the front: the message opens over it.
    // Each is told until the user has closed its box: a start ended before that tells it again.
    platform::defer([unfinishedPrintouts] {
        for (const platform::PrintoutNotice& notice : unfinishedPrintouts) {
            platform::MsgBox(notice.text);
            notice.told();
        }
    });
}

namespace {

// Only windows without a parent: a dialog or a pop-up's list goes with the widget that owns it.
// A window may delete another one, hence the guarded pointers.
void deleteOpenWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!window->parentWidget()) windows << window;
    for (const QPointer<QWidget>& window : windows) delete window.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

// The windows go while the application still has its events: the customer pop-ups follow the
// one model of the customers, which lives to the program's end and would tell them of its own
// end when no thread has events any more.
void shutDown() {
    platform::MenuRouter::reset();
    deleteOpenWindows();
    // A reading still going on may open the books again: the threads end first, and a late print
    // job is withdrawn meanwhile.
    platform::ServingThread::endAll();
    // The program's last connection: the log is folded into the file, which is left alone.
    db::letGoOfTheBooks();
}

int runCobaltquill(int argc, char** argv) {
    if (const std::optional<int> answered = answerCommandLine(argc, argv)) return *answered;
    const std::unique_ptr<platform::GuardedApplication> application = applicationOnTheDisplay(argc, argv);
    startUp();
    const int result = application->exec();
    shutDown();
    return result;
}

}  // namespace app
