// Another copy of the program saving to the same books, in a process of its own, through the
// program's own data access: it takes the books for writing, renames every customer, voids every
// invoice and adds one, then says "holding" and keeps them until it is sent SIGUSR1, when it commits
// and says "committed".
#include "db/Database.h"
#include <QCoreApplication>
#include <csignal>
#include <cstdio>

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    sigset_t told;
    sigemptyset(&told);
    sigaddset(&told, SIGUSR1);
    // Blocked before "holding", so that the signal waits for sigwait whenever it comes.
    pthread_sigmask(SIG_BLOCK, &told, nullptr);
    db::Connection books;
    if (!books.connect() || !books.begin() ||
        !books.execute("update tblCustomers set companyName = 'Other copy ' || companyName") ||
        !books.execute("update tblInvoices set status = 'Void'") ||
        !books.execute("insert into tblInvoices (invoiceNumber, customerID, status, active) "
                       "values ((select MAX(invoiceNumber) + 1 from tblInvoices), 1, 'Open', 'Yes')"))
        return 1;
    std::printf("holding\n");
    std::fflush(stdout);
    int signal = 0;
    sigwait(&told, &signal);
    if (!books.commit()) return 1;
    std::printf("committed\n");
    return 0;
}
