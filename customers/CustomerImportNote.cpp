/*
 * Builds the one-line note on what the address book reading left out. Files that were not read
 * become phrases, the contact limit becomes a single closing phrase, and the phrases are joined
 * with semicolons.
 */
#include "CustomerImportNote.h"
#include "platform/addressbook/VCardAddressBook.h"
#include "platform/addressbook/VCardReader.h"
#include <QLocale>
#include <QStringList>

namespace customers {
namespace {

// Files named in the note; the others are counted, so the note stays short.
constexpr qsizetype kNamedFiles = 2;

QString unreadFile(const platform::SkippedFile& file) {
    if (file.reason == platform::SkippedFile::Reason::Unreadable)
        return QStringLiteral("%1 could not be opened").arg(file.name);
    // Converts bytes to whole megabytes; the integer division drops any remainder.
    const qint64 megabytes = platform::VCardAddressBook::kMaxFileSize / (1024 * 1024);
    return QStringLiteral("%1 is too large (over %2 MB)").arg(file.name, QString::number(megabytes));
}

}  // namespace

QString skippedContactsNote(const QList<platform::SkippedFile>& skipped) {
    QStringList unread;
    bool limitReached = false;
    for (const platform::SkippedFile& file : skipped) {
        // The limit is only flagged, not counted as an unread file, so it does not take one of the
        // named places.
        if (file.reason == platform::SkippedFile::Reason::ContactLimit) limitReached = true;
        else unread << unreadFile(file);
    }
    if (unread.isEmpty() && !limitReached) return {};

    // With one unread file, more is -1 and no count is added. With five, two are named and "3 more
    // files could not be read" follows.
    QStringList parts = unread.mid(0, kNamedFiles);
    if (const qsizetype more = unread.size() - kNamedFiles; more == 1)
        parts << QStringLiteral("1 more file could not be read");
    else if (more > 1)
        parts << QStringLiteral("%1 more files could not be read").arg(more);
    if (limitReached)
        parts << QStringLiteral("only the first %1 contacts fit in the list")
                     .arg(QLocale().toString(qlonglong(platform::kMaxContacts)));
    return QStringLiteral("Some contacts are not shown: ") + parts.join(QStringLiteral("; ")) + u'.';
}

}  // namespace customers
