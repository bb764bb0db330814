#pragma once
// The system address book, read only. The real one is the user's local vCard folder;
// tests may install another.
#include <QList>
#include <QString>
#include <memory>

namespace platform {

struct PostalAddress {
    QString street;
    QString city;
    QString region;      // state or province
    QString postalCode;
    QString country;
};

// One contact with the values the application reads; empty texts where the contact has none.
struct Contact {
    QString companyName;
    QString firstName;
    QString lastName;
    QString uniqueId;     // stays the same from one reading to the next
    QString phone;        // the first phone number
    QString email;        // the first e-mail address
    bool hasAddress = false;
    PostalAddress address;  // the first postal address
};

// A file of the address book whose contacts were left out, wholly or in part.
struct SkippedFile {
    enum class Reason {
        TooLarge,      // larger than the size cap: not read
        Unreadable,    // could not be opened or read
        ContactLimit,  // the contact cap was reached before its end
    };
    QString name;  // its path below the address book's folder
    Reason reason;

    bool operator==(const SkippedFile&) const = default;
};

struct AddressBookListing {
    QList<Contact> contacts;
    QList<SkippedFile> skipped;  // in reading order
};

class AddressBook {
public:
    virtual ~AddressBook() = default;
    // Every contact, in the address book's own order, and what was left out; read afresh on
    // each call.
    virtual AddressBookListing read() const = 0;
};

// The installed address book (the vCard folder unless a test installed another).
AddressBook& addressBook();
void setAddressBookForTesting(std::unique_ptr<AddressBook> replacement);  // nullptr restores the real one

}  // namespace platform
