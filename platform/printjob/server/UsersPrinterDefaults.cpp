/*
 * Gathers the user's printer settings from two option files and the environment, then lays them
 * over a printer list. Reading only fills a plain struct; applying it adds the instances to the
 * list, gives each printer its options and marks the matching choices. Sources are taken from
 * weakest to strongest, so a later one wins by overwriting, or by standing later in an option list
 * that is applied in order.
 */
#include "platform/printjob/server/UsersPrinterDefaults.h"
#include "platform/printjob/server/PrinterQueue.h"
#include <QDir>
#include <QFile>
#include <algorithm>
#include <cups/cups.h>
#include <optional>

namespace platform {

namespace {

// "Default queue[/instance] options..." and "Dest queue[/instance] options...", as libcups reads
// them: a later line for a printer adds to an earlier one.
void readOptionsFile(const QString& path, QString& userDefault, UsersPrinterDefaults& defaults) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        // The line is trimmed already, so a space found here has text after it; blank lines and a
        // lone keyword have none and are skipped.
        const qsizetype nameAt = line.indexOf(' ');
        if (nameAt < 0) continue;
        const QByteArray keyword = line.left(nameAt).toLower();
        if (keyword != "default" && keyword != "dest") continue;
        const QByteArray rest = line.mid(nameAt + 1).trimmed();
        const qsizetype optionsAt = rest.indexOf(' ');
        // "Dest office/draft sides=one-sided media=A4" gives the name "office/draft" and leaves
        // "sides=one-sided media=A4" to be parsed.
        const QString name = QString::fromUtf8(optionsAt < 0 ? rest : rest.left(optionsAt));
        if (keyword == "default") userDefault = name;
        if (name.contains('/') && !defaults.instances.contains(name)) defaults.instances << name;
        cups_option_t* options = nullptr;
        const int count = optionsAt < 0 ? 0 : cupsParseOptions(rest.mid(optionsAt + 1).constData(), 0, &options);
        // Repeated keywords are kept, in order, since the last one decides when they are applied.
        // The QByteArrays copy the strings, which are freed right after the loop.
        for (int at = 0; at < count; ++at)
            defaults.options[name].append(qMakePair(QByteArray(options[at].name), QByteArray(options[at].value)));
        cupsFreeOptions(count, options);
    }
}

// The options set for `name`'s queue, then for `name` itself: the later of two for one option.
QList<QPair<QByteArray, QByteArray>> optionsFor(const UsersPrinterDefaults& defaults, const QString& name) {
    QList<QPair<QByteArray, QByteArray>> options = defaults.options.value(name.section('/', 0, 0));
    if (name.contains('/')) options << defaults.options.value(name);
    return options;
}

// Goes through `set` in order, so a later value replaces an earlier one; a value the option does
// not offer leaves its choice as it was.
void showAsChosen(const QList<QPair<QByteArray, QByteArray>>& set, QList<PrinterOption>& options) {
    for (const auto& [keyword, value] : set)
        for (PrinterOption& option : options) {
            if (option.keyword != keyword) continue;
            // Banner pages name the start's, and the end's where there is one.
            const QByteArrayList banners = value.split(',');
            // With "standard,other", where only "standard" is offered, the choice becomes
            // "standard,none". If the first banner is not offered, the whole value is tried as one
            // choice below.
            if (keyword == "job-sheets" && option.indexOf(banners.first()) >= 0)
                option.chosen = banners.first() + ',' + (option.indexOf(banners.value(1)) >= 0 ? banners[1] : "none");
            else if (option.indexOf(value) >= 0)
                option.chosen = value;
        }
}

}  // namespace

UsersPrinterDefaults readUsersPrinterDefaults() {
    UsersPrinterDefaults defaults;
    QString fromFiles;
    // libcups's own folder, as it finds it.
    readOptionsFile(qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups")) + QStringLiteral("/lpoptions"),
                    fromFiles, defaults);
    readOptionsFile(QDir::homePath() + QStringLiteral("/.cups/lpoptions"), fromFiles, defaults);
    defaults.defaultPrinter = fromFiles;
    // LPDEST comes last so that it overrides PRINTER. An unset variable or "lp" keeps what was
    // found before: PRINTER=office with LPDEST=lp gives "office".
    for (const char* variable : {"PRINTER", "LPDEST"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty() && value != QLatin1String("lp")) defaults.defaultPrinter = value;
    }
    return defaults;
}

void applyUsersDefaults(const UsersPrinterDefaults& defaults, PrinterList& list) {
    const auto byName = [](const PrinterDescription& one, const QString& name) { return one.name < name; };
    for (const QString& instance : defaults.instances) {
        const PrinterDescription* queue = list.find(instance.section('/', 0, 0));
        // An instance needs its queue in the list to be described, and one already listed is not
        // added twice.
        if (!queue || list.find(instance)) continue;
        PrinterDescription described = *queue;
        described.name = instance;
        // The binary search relies on the printers being sorted by name, and inserting at its
        // result keeps them so.
        list.printers.insert(std::lower_bound(list.printers.begin(), list.printers.end(), instance, byName),
                             described);
    }
    // Runs after the instances are in, so that they get their options too.
    for (PrinterDescription& printer : list.printers) {
        printer.usersOptions = optionsFor(defaults, printer.name);
        showUsersOptions(printer);
    }
    // A default that names no listed printer leaves the list's own default in place.
    if (list.find(defaults.defaultPrinter)) list.defaultPrinter = defaults.defaultPrinter;
}

void showUsersOptions(PrinterDescription& printer) {
    showAsChosen(printer.usersOptions, printer.ownOptions);
    showAsChosen(printer.usersOptions, printer.jobOptions);
    for (const auto& [keyword, value] : printer.usersOptions) {
        bool isNumber = false;
        const int priority = value.toInt(&isNumber);
        // Only a printer with a priority above 0 takes the user's, held to 1 to 100: 150 becomes
        // 100 and 0 becomes 1.
        if (keyword == "job-priority" && isNumber && printer.defaultPriority > 0)
            printer.defaultPriority = std::clamp(priority, 1, 100);
        if (!printer.twoSided) continue;
        // "sides" and the printer's duplex keyword set the same field, so whichever stands later
        // in the user's options wins; an unknown value changes nothing.
        if (keyword == "sides") {
            if (const std::optional<PrintSettings::Sides> sides = sidesNamed(value)) printer.sides = *sides;
        } else if (keyword == printer.duplexKeyword) {
            for (const auto& [choice, sides] : printer.duplexChoices)
                if (choice == value) printer.sides = sides;
        }
    }
}

}  // namespace platform
