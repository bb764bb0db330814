#include "app/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <iterator>

namespace app {

namespace {

// What QApplication and its X11 platform read and take out of argv themselves. They are known
// here only so that they are not refused as unknown: argv goes to Qt as it came.
// Qt reads these only with their value apart ("-platform offscreen"): "-platform=offscreen" it
// leaves unread.
constexpr const char* qtOptionsWithValueApart[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "title", "icon", "name", "visual"};
// These it reads either way ("-style Fusion", "-style=Fusion").
constexpr const char* qtOptionsWithValueEitherWay[] = {"qmljsdebugger", "style", "stylesheet"};
constexpr const char* qtFlags[] = {"reverse", "testability", "widgetcount", "qdevel", "qdebug",
                                   "nograb", "dograb"};

template <std::size_t size>
bool isOneOf(const QString& name, const char* const (&names)[size]) {
    return std::any_of(std::begin(names), std::end(names),
                       [&name](const char* known) { return name == QLatin1String(known); });
}

void addQtOption(QCommandLineParser& parser, const char* name, bool takesValue) {
    QCommandLineOption option(QString::fromLatin1(name));
    if (takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}

void addQtOptions(QCommandLineParser& parser) {
    for (const char* name : qtOptionsWithValueApart) addQtOption(parser, name, true);
    for (const char* name : qtOptionsWithValueEitherWay) addQtOption(parser, name, true);
    for (const char* name : qtFlags) addQtOption(parser, name, false);
}

// The parser takes "-platform=eglfs" as "-platform eglfs"; Qt would leave it unread, so it is
// refused, as an option that neither knows. Read after a parse that passed: every argument is
// then an option known here, the value of the one before, or one that is refused anyway.
std::optional<QString> qtOptionLeftUnread(const QStringList& arguments) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) break;
        if (argument.size() < 2 || !argument.startsWith(u'-')) continue;
        const QString option = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (const qsizetype assigned = option.indexOf(u'='); assigned >= 0) {
            if (isOneOf(option.left(assigned), qtOptionsWithValueApart)) return option;
        } else if (isOneOf(option, qtOptionsWithValueApart) || isOneOf(option, qtOptionsWithValueEitherWay)) {
            ++i;  // its value, whatever it looks like
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> answerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCoreApplication::setApplicationName(QStringLiteral("Cobaltquill"));
    QCoreApplication::setApplicationVersion(QStringLiteral(COBALTQUILL_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Bookkeeping for a small business."));
    // As Qt reads its own: -reverse is one option, not -r -e -v ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): its --help-all would list Qt's options, which only a running
    // application can.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    addQtOptions(parser);
    // Refused here, in QCommandLineParser::process's words, rather than by a QApplication that
    // may find no display to start on.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(parser.errorText()));
        return 1;
    }
    if (const std::optional<QString> unread = qtOptionLeftUnread(arguments)) {
        std::fprintf(stderr, "%s: Unknown option '%s'.\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(*unread));
        return 1;
    }
    // The program opens no files: a file named to it would be ignored without a word.
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        std::fprintf(stderr, "%s: Unexpected argument '%s'.\n", qPrintable(QCoreApplication::applicationName()),
                     qPrintable(extra.first()));
        return 1;
    }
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
