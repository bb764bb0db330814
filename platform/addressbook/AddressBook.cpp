#include "AddressBook.h"
#include "VCardAddressBook.h"

namespace platform {
namespace {

std::unique_ptr<AddressBook>& replacement() {
    static std::unique_ptr<AddressBook> installed;
    return installed;
}

}  // namespace

AddressBook& addressBook() {
    if (replacement()) return *replacement();
    // The folder follows XDG_DATA_HOME at each call, so it is looked up per reading.
    static VCardAddressBook real;
    return real;
}

void setAddressBookForTesting(std::unique_ptr<AddressBook> book) { replacement() = std::move(book); }

}  // namespace platform
