// Another copy of the program saving to the same books, in a process of its own, through the
// program's own data access: it takes the books for writing and writes what its argument names (by
// default it renames every customer, voids every invoice and adds one; "customer", "invoice",
// "estimate", "project", "period" or "purchase-order" adds one such row under the next number), then
// says "holding" and keeps them until it is sent SIGUSR1, when it commits and says "committed".
#include "db/Database.h"
#include <QCoreApplication>
#include <QHash>
#include <csignal>
#include <cstdio>

namespace {

const QHash<QString, QStringList> kWrites = {
    {QString(),
     {"update tblCustomers set companyName = 'Other copy ' || companyName", "update tblInvoices set status = 'Void'",
      "insert into tblInvoices (invoiceNumber, customerID, status, active) "
      "values ((select MAX(invoiceNumber) + 1 from tblInvoices), 1, 'Open', 'Yes')"}},
    {"customer",
     {"insert into tblCustomers (customerID, companyName, active) "
      "values ((select MAX(customerID) + 1 from tblCustomers), 'Other copy', 'Yes')"}},
    {"invoice",
     {"insert into tblInvoices (invoiceNumber, customerID, status, active) "
      "values ((select MAX(invoiceNumber) + 1 from tblInvoices), 1, 'Other copy', 'Yes')"}},
    {"estimate",
     {"insert into tblEstimates (estimateNumber, customerID, status, active) "
      "values ((select MAX(estimateNumber) + 1 from tblEstimates), 1, 'Other copy', 'Yes')"}},
    {"project",
     {"insert into tblProjects (projectID, customerID, status, active) "
      "values ((select MAX(projectID) + 1 from tblProjects), 1, 'Other copy', 'Yes')"}},
    {"period",
     {"insert into tblProjectPeriods (periodID, jobID, startTime) "
      "values ((select MAX(periodID) + 1 from tblProjectPeriods), -1, 1)"}},
    {"purchase-order",
     {"insert into tblPurchaseOrders (poNumber, status, active) "
      "values ((select MIN(poNumber) - 1 from tblPurchaseOrders), 'Other copy', 'Yes')",
      "insert into tblPurchaseOrderItems (lineID, poNumber, itemID, quantity) "
      "values ((select MAX(lineID) + 1 from tblPurchaseOrderItems), "
      "(select MIN(poNumber) from tblPurchaseOrders), 'OTHER COPY', 1)"}},
};

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const auto writes = kWrites.find(arguments.value(1));
    if (writes == kWrites.end()) return 2;
    sigset_t told;
    sigemptyset(&told);
    sigaddset(&told, SIGUSR1);
    // Blocked before "holding", so that the signal waits for sigwait whenever it comes.
    pthread_sigmask(SIG_BLOCK, &told, nullptr);
    db::Connection books;
    if (!books.connect() || !books.begin()) return 1;
    for (const QString& write : *writes)
        if (!books.execute(write)) return 1;
    std::printf("holding\n");
    std::fflush(stdout);
    int signal = 0;
    sigwait(&told, &signal);
    if (!books.commit()) return 1;
    std::printf("committed\n");
    return 0;
}
