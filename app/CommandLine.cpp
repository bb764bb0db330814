#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace app {

std::optional<int> answerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCoreApplication::setApplicationName(QStringLiteral("Cobaltquill"));
    QCoreApplication::setApplicationVersion(QStringLiteral(COBALTQUILL_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Bookkeeping for a small business."));
    // Not addHelpOption(): its --help-all would list Qt's options, which only a running
    // application can.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    // Qt's own options (-platform, -style, ...) are not ours to refuse.
    parser.parse(arguments);
    if (parser.isSet(help)) {
        // Without a display: the usage line names the program as it was called.
        const QCoreApplication named(argc, argv);
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return 0;
    }
    return std::nullopt;
}

}  // namespace app
