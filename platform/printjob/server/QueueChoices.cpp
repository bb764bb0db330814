/*
 * Works out what a job must tell the queue. The user's choices are laid over what the printer
 * shows as chosen, and only what differs is sent; the user's own set options follow, less those
 * already sent or decided elsewhere.
 */
#include "platform/printjob/server/QueueChoices.h"
#include <algorithm>

namespace platform {

QByteArray shownChoice(const PrinterOption& option, const QueueChoices& choices) {
    return choices.value(option.keyword, option.chosen);
}

int shownPriority(const PrinterDescription& printer, const QueueChoices& choices) {
    if (printer.defaultPriority <= 0) return 0;
    // Text that is no number reads as 0, which queueOptionsFor leaves out.
    return choices.value("job-priority", QByteArray::number(printer.defaultPriority)).toInt();
}

QList<QPair<QByteArray, QByteArray>> queueOptionsFor(const PrinterDescription& printer, const QueueChoices& choices) {
    QList<QPair<QByteArray, QByteArray>> options;
    // With "Tray1" chosen by the printer, "Tray2" is sent; "Tray1" or an empty value is not.
    for (const QList<PrinterOption>* offered : {&printer.ownOptions, &printer.jobOptions})
        for (const PrinterOption& option : *offered)
            if (const QByteArray shown = shownChoice(option, choices); !shown.isEmpty() && shown != option.chosen)
                options.append({option.keyword, shown});
    if (const int priority = shownPriority(printer, choices); priority > 0 && priority != printer.defaultPriority)
        options.append({"job-priority", QByteArray::number(priority)});
    if (const QByteArray billing = choices.value("job-billing"); !billing.isEmpty())
        options.append({"job-billing", billing});
    // The user's own, but those the dialog chose otherwise, or decides itself: the paper and
    // two-sided printing.
    const auto decided = [&](const QByteArray& keyword) {
        if (isPaperKeyword(keyword) || keyword.compare("sides", Qt::CaseInsensitive) == 0 ||
            (!printer.duplexKeyword.isEmpty() && keyword.compare(printer.duplexKeyword, Qt::CaseInsensitive) == 0))
            return true;
        // Looks at the options gathered so far, so it must run after the last is added above;
        // "inputslot" yields to "InputSlot".
        return std::any_of(options.begin(), options.end(), [&keyword](const QPair<QByteArray, QByteArray>& sent) {
            return sent.first.compare(keyword, Qt::CaseInsensitive) == 0;
        });
    };
    // Kept apart, so that one of these is never dropped because of another.
    QList<QPair<QByteArray, QByteArray>> users;
    for (const auto& [keyword, value] : printer.usersOptions)
        if (!decided(keyword)) users.append({keyword, value});
    return options + users;
}

}  // namespace platform
