#include "app/Startup.h"

#include "app/App.h"
#include "app/AppState.h"
#include "app/LookupIndexes.h"
#include "app/MainWindowView.h"
#include "app/Menu.h"
#include "app/Pictures.h"
#include "db/Database.h"
#include "platform/ErrorGuard.h"
#include <QCoreApplication>

namespace app {

void startUp() {
    // What an untitled window (a message box) is titled, rather than the executable's name. Not the
    // display name: the desktop would add that to every window's own title.
    QCoreApplication::setApplicationName(QStringLiteral("Cobaltquill"));
    // The file types are constants of FileTypes.h; only the pictures need registering.
    installPictureProvider();
    App& application = App::instance();
    Menu().registerApplicationHandler(QStringLiteral("newWindow"),
                                      [&application] { return application._newWindow_Action(); });
    // Before the main window reads its pages: a database from before the indexes, or restored
    // from such a backup, gets them once.
    if (db::dataFolderExists()) makeLookupIndexes();
    if (MainWindowView* mainWindow = state().mainWindow()) mainWindow->show();
    platform::defer([&application] { application.Event_Open(); });
}

void shutDown() { platform::MenuRouter::reset(); }

int runCobaltquill(int argc, char** argv) {
    platform::GuardedApplication application(argc, argv);
    startUp();
    const int result = application.exec();
    shutDown();
    return result;
}

}  // namespace app
