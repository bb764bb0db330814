#pragma once
// The line under the import window's lists that says which contacts the address book left out.
#include "platform/addressbook/AddressBook.h"

namespace customers {

// Plain text naming the files left out and why; empty when nothing was.
QString skippedContactsNote(const QList<platform::SkippedFile>& skipped);

}  // namespace customers
