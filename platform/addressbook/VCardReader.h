#pragma once
// A tolerant reader of vCard 2.1, 3.0 and 4.0 text. The input is untrusted: cards that cannot
// be read are skipped, and the number of cards and the length of each value are capped.
#include "AddressBook.h"
#include <QByteArray>

namespace platform {

inline constexpr int kMaxCardsPerFile = 1000;
inline constexpr int kMaxFieldLength = 1024;

// Every complete card (BEGIN:VCARD ... END:VCARD) in `data`, in order. A card without a UID
// gets a hash of its own text as unique ID.
QList<Contact> readVCards(const QByteArray& data);

}  // namespace platform
