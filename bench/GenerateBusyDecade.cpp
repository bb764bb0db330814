// Writes the busy decade into "<folder>/Cobaltquill Data", as if <folder> were $XDG_CONFIG_HOME.
// Run: build/bench/generate_busy_decade <folder> [seed]
#include "BusyDecade.h"
#include "db/Database.h"
#include "platform/Messages.h"
#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "usage: %s <folder> [seed]\n", argv[0]);
        return 2;
    }
    bool seedRead = true;
    const quint64 seed = arguments.size() == 3 ? arguments[2].toULongLong(&seedRead) : 1;
    if (!seedRead) {
        std::fprintf(stderr, "the seed is a whole number\n");
        return 2;
    }
    if (!QDir().mkpath(arguments[1])) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(arguments[1]));
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(arguments[1]).absolutePath()));
    if (db::dataFolderExists()) {
        std::fprintf(stderr, "%s already holds a data folder\n", qPrintable(arguments[1]));
        return 1;
    }
    // First-run creation reports its outcome in a message box; nobody is there to read it.
    platform::MessageRecorderScope messages;
    try {
        bench::writeBusyDecade(seed);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("%s\n", qPrintable(db::databaseFilePath()));
    return 0;
}
