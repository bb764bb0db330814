// Writes the busy decade into "<folder>/Cobaltquill Data", as if <folder> were $XDG_CONFIG_HOME;
// with --scale N, every count of the decade times N.
// Run: build/bench/generate_busy_decade <folder> [seed] [--scale N]
#include "BusyDecade.h"
#include "db/Database.h"
#include "platform/Messages.h"
#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>
#include <exception>

namespace {

int usage(const char* program) {
    std::fprintf(stderr, "usage: %s <folder> [seed] [--scale N]\n", program);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    int scale = 1;
    if (const qsizetype scaleAt = arguments.indexOf(QStringLiteral("--scale")); scaleAt > 0) {
        bool scaleRead = false;
        if (scaleAt + 1 < arguments.size()) scale = arguments[scaleAt + 1].toInt(&scaleRead);
        if (!scaleRead || scale < 1 || scale > 100) {
            std::fprintf(stderr, "the scale is a whole number from 1 to 100\n");
            return 2;
        }
        arguments.remove(scaleAt, 2);
    }
    // "--help" or any other option is no folder to write a company into.
    const bool optionLeft = std::any_of(arguments.cbegin() + 1, arguments.cend(),
                                        [](const QString& argument) { return argument.startsWith(u'-'); });
    if (optionLeft || arguments.size() < 2 || arguments.size() > 3) return usage(argv[0]);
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
        bench::writeBusyDecade(seed, bench::BusyDecadeSize{}.times(scale));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::printf("%s\n", qPrintable(db::databaseFilePath()));
    return 0;
}
