#pragma once
// The "Customer Import" window: the address book's contacts above, the import queue below.
#include "platform/controls/ControlWindow.h"

namespace customers {

class customerImport : public platform::ControlWindow {
    Q_OBJECT
public:
    // Lists the address book; the window's single instance comes from instance().
    customerImport();
    static customerImport* instance() { return platform::SingleWindow<customerImport>::get(); }

    void listABCompanies();
    void compareAddresses();
    void migrateData();
    void removeCQContact();
    void saveCQContact();

private:
    bool queued(const QString& uniqueId) const;
};

}  // namespace customers
