#pragma once
// The user's own printer defaults, as libcups reads them (cupsGetDests2): the default printer from
// LPDEST, then PRINTER (but "lp", which means none), then the user's lpoptions, then the system's,
// else the server's; the instances of queues those files name; and each printer's options, the
// server's job defaults with those set there (an instance's over its queue's). Read on the thread
// of the print server's questions, over a connection of their own.
#include "platform/printjob/PrinterList.h"
#include "platform/printjob/QueueConnection.h"
#include <QString>

namespace platform {

class UsersDestinations {
public:
    // Read over `connection`, whose waits give up at Cancel: libcups asks one question after
    // another, and would connect again after a connection shut at Cancel and wait there without
    // end. A wait inside an answer ends after a quarter of a second whatever the connection says,
    // so a server that pauses that long there leaves them unread, as one given up does.
    explicit UsersDestinations(QueueConnection& connection);
    ~UsersDestinations();
    UsersDestinations(const UsersDestinations&) = delete;
    UsersDestinations& operator=(const UsersDestinations&) = delete;

    // Each instance, as a printer of its own described as its queue is, in its place by name, each
    // printer's options kept with it and shown as chosen, and the default, where `list` holds them.
    void applyTo(PrinterList& list) const;
    // None could be read: the server did not answer, or the question was given up.
    bool unread() const { return unread_; }

private:
    int count_ = 0;
    cups_dest_t* destinations_ = nullptr;
    QString default_;  // "queue" or "queue/instance"; empty: the list's own
    bool unread_ = false;
};

// The options the user set for `printer` shown as chosen among those it offers: two-sided
// printing, its own options and its job options, its job's priority.
void showUsersOptions(PrinterDescription& printer);

}  // namespace platform
