#pragma once
// A tolerant reader of vCard 2.1, 3.0 and 4.0 text. The input is untrusted: cards that cannot
// be read are skipped, the number of cards and the length of each value are capped, and the
// time and memory taken grow linearly with the input.
#include "AddressBook.h"
#include <QByteArray>

namespace platform {

// The most contacts read from the whole address book: far above a real one, low enough to
// keep the import window quick.
inline constexpr qsizetype kMaxContacts = 50'000;
inline constexpr int kMaxFieldLength = 1024;

struct VCardReading {
    QList<Contact> contacts;
    bool cut = false;  // further complete cards followed the last one read
};

// The complete cards (BEGIN:VCARD ... END:VCARD) in `data`, in order, at most `limit` of them.
// A card without a UID gets a hash of its own text as unique ID.
VCardReading readVCards(const QByteArray& data, qsizetype limit = kMaxContacts);

}  // namespace platform
