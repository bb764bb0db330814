#pragma once
// The local address book of desktop contact tools: every *.vcf file below a folder,
// read recursively in path order.
#include "AddressBook.h"

namespace platform {

class VCardAddressBook : public AddressBook {
public:
    // Files larger than this are not read: room for a whole address book exported with photos.
    static constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;

    // An empty folder means the default: "contacts" in the user's data folder
    // ($XDG_DATA_HOME/contacts), looked up at each reading.
    explicit VCardAddressBook(QString folder = {});
    // At most kMaxContacts contacts, from all files together.
    AddressBookListing read() const override;

    static QString defaultFolder();

private:
    QString folder_;
};

}  // namespace platform
