#include "platform/printjob/server/QueueChoices.h"

namespace platform {

QByteArray shownChoice(const PrinterOption& option, const QueueChoices& choices) {
    return choices.value(option.keyword, option.chosen);
}

int shownPriority(const PrinterDescription& printer, const QueueChoices& choices) {
    if (printer.defaultPriority <= 0) return 0;
    return choices.value("job-priority", QByteArray::number(printer.defaultPriority)).toInt();
}

QList<QPair<QByteArray, QByteArray>> queueOptionsFor(const PrinterDescription& printer, const QueueChoices& choices) {
    QList<QPair<QByteArray, QByteArray>> options;
    for (const QList<PrinterOption>* offered : {&printer.ownOptions, &printer.jobOptions})
        for (const PrinterOption& option : *offered)
            if (const QByteArray shown = shownChoice(option, choices); !shown.isEmpty() && shown != option.chosen)
                options.append({option.keyword, shown});
    if (const int priority = shownPriority(printer, choices); priority > 0 && priority != printer.defaultPriority)
        options.append({"job-priority", QByteArray::number(priority)});
    if (const QByteArray billing = choices.value("job-billing"); !billing.isEmpty())
        options.append({"job-billing", billing});
    return options;
}

}  // namespace platform
