/*
 * Lays the user's own CUPS settings over the list of printers read from the server.
 * UsersDestinations fetches the destinations and finds the default once, and owns them until it is
 * destroyed. applyTo() then matches them to the list by name, adds instances the list lacks, and
 * has showUsersOptions() carry each one's saved options into what the dialog shows.
 */
#include "platform/printjob/UsersPrinterDefaults.h"
#include "platform/printjob/PrinterQueue.h"
#include <algorithm>
#include <cups/cups.h>
#include <optional>

namespace platform {

namespace {

// "queue" or "queue/instance".
QString nameOf(const cups_dest_t& destination) {
    QString name = QString::fromUtf8(destination.name);
    if (destination.instance) name += '/' + QString::fromUtf8(destination.instance);
    return name;
}

QList<QPair<QByteArray, QByteArray>> optionsOf(const cups_dest_t& destination) {
    QList<QPair<QByteArray, QByteArray>> options;
    for (int at = 0; at < destination.num_options; ++at)
        options.append(qMakePair(QByteArray(destination.options[at].name), QByteArray(destination.options[at].value)));
    return options;
}

// A value the option does not offer is passed over, which leaves the earlier choice in place.
void showAsChosen(const QList<QPair<QByteArray, QByteArray>>& set, QList<PrinterOption>& options) {
    for (const auto& [keyword, value] : set)
        for (PrinterOption& option : options) {
            if (option.keyword != keyword) continue;
            // Banner pages name the start's, and the end's where there is one.
            const QByteArrayList banners = value.split(',');
            // With "standard,secret" saved, a printer that offers standard but not secret gets
            // "standard,none".
            if (keyword == "job-sheets" && option.indexOf(banners.first()) >= 0)
                option.chosen = banners.first() + ',' + (option.indexOf(banners.value(1)) >= 0 ? banners[1] : "none");
            else if (option.indexOf(value) >= 0)
                option.chosen = value;
        }
}

}  // namespace

UsersDestinations::UsersDestinations(QueueConnection& connection) {
    count_ = cupsGetDests2(connection.http(), &destinations_);
    // No destinations can also mean that there are no printers; only a status from the
    // redirections upwards marks the list as unread.
    unread_ = count_ == 0 && cupsLastError() >= IPP_STATUS_REDIRECTION_OTHER_SITE;
    for (const cups_dest_t* destination = destinations_; destination < destinations_ + count_; ++destination)
        if (destination->is_default) default_ = nameOf(*destination);
    // libcups's list names none where LPDEST or PRINTER names a queue of which lpoptions makes an
    // instance the default; the default is then found as lp finds it.
    if (unread_ || !default_.isEmpty() ||
        (!qEnvironmentVariableIsSet("LPDEST") && !qEnvironmentVariableIsSet("PRINTER")))
        return;
    // With neither a name nor an instance given, libcups looks up the default itself.
    if (cups_dest_t* named = cupsGetNamedDest(connection.http(), nullptr, nullptr)) {
        default_ = nameOf(*named);
        cupsFreeDests(1, named);
    }
}

UsersDestinations::~UsersDestinations() { cupsFreeDests(count_, destinations_); }

void UsersDestinations::applyTo(PrinterList& list) const {
    const auto byName = [](const PrinterDescription& one, const QString& name) { return one.name < name; };
    for (const cups_dest_t* destination = destinations_; destination < destinations_ + count_; ++destination) {
        const QString name = nameOf(*destination);
        PrinterDescription* printer = list.find(name);
        if (!printer && destination->instance) {
            const PrinterDescription* queue = list.find(QString::fromUtf8(destination->name));
            if (!queue) continue;
            // Copied before the insert, which may move the list's elements and leave queue
            // dangling. The instance starts with all its queue has and differs by name and
            // options.
            PrinterDescription described = *queue;
            described.name = name;
            // Inserted at its sorted place, because the list is kept by name and the next search
            // by lower_bound relies on that order.
            printer = &*list.printers.insert(
                std::lower_bound(list.printers.begin(), list.printers.end(), name, byName), described);
        }
        if (!printer) continue;
        printer->usersOptions = optionsOf(*destination);
        showUsersOptions(*printer);
    }
    // A default that is not among the printers is ignored, and the list keeps the one it had.
    if (list.find(default_)) list.defaultPrinter = default_;
}

void showUsersOptions(PrinterDescription& printer) {
    showAsChosen(printer.usersOptions, printer.ownOptions);
    showAsChosen(printer.usersOptions, printer.jobOptions);
    for (const auto& [keyword, value] : printer.usersOptions) {
        bool isNumber = false;
        const int priority = value.toInt(&isNumber);
        // Text that is no number is ignored, and a number is held to 1 to 100, so 150 becomes 100.
        // A printer whose defaultPriority is not above 0 keeps it.
        if (keyword == "job-priority" && isNumber && printer.defaultPriority > 0)
            printer.defaultPriority = std::clamp(priority, 1, 100);
        if (keyword == "sides" && printer.twoSided) {
            if (const std::optional<PrintSettings::Sides> sides = sidesNamed(value)) printer.sides = *sides;
        }
    }
}

}  // namespace platform
