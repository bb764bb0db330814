#pragma once
// What the user chose in a printer's Properties for its queue to apply, by keyword, over what the
// printer shows as chosen: its own options ("InputSlot"), the job options ("number-up",
// "job-sheets", "job-hold-until"), the job's priority ("job-priority") and its billing
// information ("job-billing").
#include "platform/printjob/server/PrinterList.h"
#include <QMap>

namespace platform {

using QueueChoices = QMap<QByteArray, QByteArray>;

// The value `option` shows: the user's choice, else the printer's.
QByteArray shownChoice(const PrinterOption& option, const QueueChoices& choices);
// The job's priority shown, 1 to 100; 0 where the printer takes none.
int shownPriority(const PrinterDescription& printer, const QueueChoices& choices);

// What a job for `printer` carries, as CUPS names it: each option, job option and the priority the
// user changed from what the printer shows as chosen (its queue's default, or the user's own), the
// billing information where some was typed, and the options the user set (lpoptions) that none of
// these replaces, but the paper and two-sided printing, which the job says itself.
QList<QPair<QByteArray, QByteArray>> queueOptionsFor(const PrinterDescription& printer, const QueueChoices& choices);

}  // namespace platform
