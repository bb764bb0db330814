#pragma once
// The user's own printer defaults, as libcups reads them: the default printer from LPDEST, then
// PRINTER (but "lp", which means none), then the user's lpoptions, then the system's; the
// instances of queues those files name; and the options set there for each printer. Read on the
// thread of the print server's questions.
#include "platform/printjob/server/PrinterList.h"
#include <QHash>
#include <QStringList>

namespace platform {

struct UsersPrinterDefaults {
    QString defaultPrinter;  // empty: none
    QStringList instances;   // "queue/instance"
    // By "queue" or "queue/instance".
    QHash<QString, QList<QPair<QByteArray, QByteArray>>> options;
};

UsersPrinterDefaults readUsersPrinterDefaults();

// Each instance named, as a printer of its own described as its queue is, in its place by name,
// and each printer's options as the user set them (an instance's over its queue's) kept with it
// and shown as chosen.
void applyUsersDefaults(const UsersPrinterDefaults& defaults, PrinterList& list);

// The options the user set for `printer` shown as chosen among those it offers: two-sided
// printing (in IPP's words or its PPD's), its own options and its job options, its job's priority.
void showUsersOptions(PrinterDescription& printer);

}  // namespace platform
