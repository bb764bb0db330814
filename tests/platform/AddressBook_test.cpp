/*
 * Puts vCard files into the contacts folder under the test data home, reads them back through
 * platform::addressBook(), and compares the listed contacts and skipped files with what the cards
 * hold. Tests that need no folder hand bytes straight to platform::readVCards, which checks
 * parsing, limits and fallback ids apart from file handling. The folder tests need a contacts
 * folder that is empty or missing when they begin, because their expected positions and counts
 * cover just the files they write. The last test swaps the shared address book for a stub and then
 * puts the real one back.
 */
#include "TestEnvironment.h"
#include "platform/addressbook/AddressBook.h"
#include "platform/addressbook/VCardAddressBook.h"
#include "platform/addressbook/VCardReader.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Company, first, last, phone, email, has address, street, city, region, postal code, country.
QStringList fields(const platform::Contact& c) {
    // The word "none" tells a contact without an address from one whose address parts are merely
    // empty. The unique id is not in the list, so tests check it separately.
    return {c.companyName, c.firstName,          c.lastName,         c.phone,
            c.email,       c.hasAddress ? "address" : "none", c.address.street, c.address.city,
            c.address.region, c.address.postalCode, c.address.country};
}

QString contactsFolder() { return testing_support::dataHome() + "/contacts"; }

// Creates the parent folders first, so a path such as b/team.vcf needs no setup. The file is
// closed as the function returns, so its bytes are written out before the address book reads them.
void writeFile(const QString& relativePath, const QByteArray& content) {
    const QString path = contactsFolder() + "/" + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// In the name, =FC is ü in ISO-8859-1, while =C3=9F in the address is ß in UTF-8, so each property
// has to be decoded by its own charset. The = that ends the first ADR line is a soft break joining
// Ber and lin. The second TEL and EMAIL are there to be passed over, since the first of each is
// expected.
const QByteArray kLegacyCard =
    "BEGIN:VCARD\r\n"
    "VERSION:2.1\r\n"
    "N;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=FCrgen\r\n"
    "ORG:Acme Widgets\r\n"
    "TEL;WORK;VOICE:555-0100\r\n"
    "TEL;HOME:555-0199\r\n"
    "EMAIL;INTERNET:juergen@example.com\r\n"
    "EMAIL;INTERNET:second@example.com\r\n"
    "ADR;WORK;CHARSET=UTF-8;QUOTED-PRINTABLE:;;Hauptstra=C3=9Fe 1;Ber=\r\n"
    "lin;BE;10115;Germany\r\n"
    "UID:legacy-1\r\n"
    "END:VCARD\r\n";

// Two cards in one file: folded lines, group prefixes, escapes, and a card without UID.
const QByteArray kTeamCards =
    "BEGIN:VCARD\n"
    "VERSION:3.0\n"
    "FN:Ann Lee\n"
    "N:Lee;Ann;;;\n"
    "ORG:Lee\\, Smith & Co;Sales\n"
    "item1.TEL;type=WORK:+1 555 0101\n"
    "item1.X-ABLabel:work\n"
    "EMAIL;TYPE=INTERNET:ann@exa\n"
    " mple.com\n"
    "item2.ADR;TYPE=WORK:;Suite 5;12 Main St\\nFloor 2;Spring\n"
    "\tfield;IL;62701;USA\n"
    "ADR;TYPE=HOME:;;9 Side Rd;Shelbyville;IL;62565;USA\n"
    "UID:3a-ann\n"
    "END:VCARD\n"
    "BEGIN:VCARD\n"
    "VERSION:3.0\n"
    "N:Solo;;;;\n"
    "END:VCARD\n";

// Starts with a UTF-8 byte order mark, which must not hide the first BEGIN. The mark needs a
// literal of its own: B and E are hex digits, and the \xBF escape would otherwise swallow them.
const QByteArray kModernCard =
    "\xEF\xBB\xBF"
    "BEGIN:VCARD\r\n"
    "VERSION:4.0\r\n"
    "FN:Bo Chen\r\n"
    "N:Chen;Bo;;;\r\n"
    "UID:urn:uuid:4fbe8971-0bc3-424c-9c26-36c3e1eff6b1\r\n"
    "TEL;VALUE=uri;TYPE=\"voice,work\":tel:+1-555-555-5555\r\n"
    "EMAIL:bo@example.org\r\n"
    "ORG:Chen Trading\r\n"
    "END:VCARD\r\n";

// A card cut off by the next one, a line that is no property, and a card that never ends.
const QByteArray kBrokenCards =
    "BEGIN:VCARD\n"
    "VERSION:3.0\n"
    "N:Broken;Interrupted\n"
    "BEGIN:VCARD\n"
    "VERSION:3.0\n"
    "N:After;Good\n"
    "\x01\x02 no colon here\n"
    "UID:good-after\n"
    "END:VCARD\n"
    "BEGIN:VCARD\n"
    "VERSION:4.0\n"
    "N:Truncated;Card\n";

TEST(AddressBook, ListsEveryReadableContactInPathOrder) {
    writeFile("a-legacy.vcf", kLegacyCard);
    writeFile("b/team.vcf", kTeamCards);
    writeFile("c-modern.vcf", kModernCard);
    writeFile("d-broken.vcf", kBrokenCards);
    writeFile("notes.txt", kModernCard);  // not a vCard file

    const platform::AddressBookListing listing = platform::addressBook().read();
    // Neither the broken cards nor notes.txt count as skipped files.
    EXPECT_TRUE(listing.skipped.isEmpty());
    const QList<platform::Contact>& contacts = listing.contacts;
    // One legacy card, two team cards, one modern card and one good card among the broken ones.
    // The text file holds a readable card too, so only its name keeps it out.
    ASSERT_EQ(contacts.size(), 5);

    EXPECT_EQ(fields(contacts[0]), (QStringList{"Acme Widgets", QString::fromUtf8("Jürgen"), QString::fromUtf8("Müller"),
                                               "555-0100", "juergen@example.com", "address",
                                               QString::fromUtf8("Hauptstraße 1"), "Berlin", "BE", "10115", "Germany"}));
    EXPECT_EQ(contacts[0].uniqueId, "legacy-1");

    // Only the first part of ORG is kept, with its escaped comma restored, so Sales is dropped.
    // Suite 5 is left out of the street, the fold inside Springfield vanishes with its tab, and
    // the first ADR wins over the home one.
    EXPECT_EQ(fields(contacts[1]), (QStringList{"Lee, Smith & Co", "Ann", "Lee", "+1 555 0101", "ann@example.com",
                                               "address", "12 Main St\nFloor 2", "Springfield", "IL", "62701", "USA"}));
    EXPECT_EQ(contacts[1].uniqueId, "3a-ann");

    EXPECT_EQ(fields(contacts[2]), (QStringList{"", "", "Solo", "", "", "none", "", "", "", "", ""}));
    // This card has no UID, so the reader has to supply an id itself.
    EXPECT_FALSE(contacts[2].uniqueId.isEmpty());

    EXPECT_EQ(fields(contacts[3]), (QStringList{"Chen Trading", "Bo", "Chen", "+1-555-555-5555", "bo@example.org",
                                               "none", "", "", "", "", ""}));
    EXPECT_EQ(contacts[3].uniqueId, "urn:uuid:4fbe8971-0bc3-424c-9c26-36c3e1eff6b1");

    // The second BEGIN discards the interrupted card, and the line without a colon is passed over
    // without losing the UID after it.
    EXPECT_EQ(fields(contacts[4]), (QStringList{"", "Good", "After", "", "", "none", "", "", "", "", ""}));
    EXPECT_EQ(contacts[4].uniqueId, "good-after");
}

TEST(AddressBook, CardWithoutUidKeepsTheSameIdAtEveryReading) {
    // Shares the family name Solo with the team file's second card and differs in the given name,
    // so an id made from the family name alone would fail the last check.
    const QByteArray other = "BEGIN:VCARD\nVERSION:3.0\nN:Solo;Other;;;\nEND:VCARD\n";
    const QString first = platform::readVCards(kTeamCards).contacts.at(1).uniqueId;
    EXPECT_EQ(platform::readVCards(kTeamCards).contacts.at(1).uniqueId, first);
    EXPECT_NE(platform::readVCards(other).contacts.at(0).uniqueId, first);
}

TEST(AddressBook, MissingFolderGivesNoContacts) {
    // Guards the premise: a folder left by another test would make the empty result prove nothing.
    ASSERT_FALSE(QDir(contactsFolder()).exists());
    const platform::AddressBookListing listing = platform::addressBook().read();
    EXPECT_TRUE(listing.contacts.isEmpty());
    EXPECT_TRUE(listing.skipped.isEmpty());
}

// The UIDs run from `from` to from + count - 1, so numberedCards(-5, 5) gives -5 to -1. A UID
// alone is enough for a card to count as a contact.
QByteArray numberedCards(int from, int count) {
    QByteArray cards;
    for (int i = from; i < from + count; ++i)
        cards += "BEGIN:VCARD\nVERSION:3.0\nUID:" + QByteArray::number(i) + "\nEND:VCARD\n";
    return cards;
}

// A photo of `bytes` bytes as phones export it: base64, folded at 75 characters.
QByteArray foldedPhoto(qsizetype bytes) {
    const QByteArray base64 = QByteArray(bytes, '\xA7').toBase64();
    QByteArray lines = "PHOTO;ENCODING=b;TYPE=JPEG:" + base64.left(48);
    // The property name and parameters take 27 characters, so 48 of base64 fill the first line to
    // 75. Each later line has a leading space and 74 more.
    for (qsizetype at = 48; at < base64.size(); at += 74) lines += "\r\n " + base64.mid(at, 74);
    return lines + "\r\n";
}

TEST(AddressBook, ExportsWithPhotosAreReadAndOversizedFilesAreNamed) {
    // Well over a megabyte and a thousand cards: the size of a real address book.
    QByteArray photos = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Lee;Ann;;;\r\n" + foldedPhoto(3 * 1024 * 1024) +
                        "TEL:555-0100\r\nUID:ann\r\nEND:VCARD\r\n"
                        "BEGIN:VCARD\r\nVERSION:2.1\r\nN:Chen;Bo\r\nPHOTO;ENCODING=BASE64;TYPE=JPEG:\r\n " +
                        QByteArray(512 * 1024, 'A') + "\r\n\r\nEMAIL:bo@example.org\r\nUID:bo\r\nEND:VCARD\r\n";
    photos += numberedCards(0, 1500);
    writeFile("a-photos.vcf", photos);

    QFile huge(contactsFolder() + "/b-huge.vcf");
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // Resizing gives the file its length without writing content, one byte past the largest size
    // accepted.
    ASSERT_TRUE(huge.resize(platform::VCardAddressBook::kMaxFileSize + 1));
    huge.close();

    writeFile("c-long.vcf", "BEGIN:VCARD\nVERSION:3.0\nORG:" + QByteArray(5000, 'x') + "\nUID:long\nEND:VCARD\n");

    const platform::AddressBookListing listing = platform::addressBook().read();
    const QList<platform::Contact>& contacts = listing.contacts;
    ASSERT_EQ(contacts.size(), 2 + 1500 + 1);
    EXPECT_EQ(fields(contacts[0]), (QStringList{"", "Ann", "Lee", "555-0100", "", "none", "", "", "", "", ""}));
    EXPECT_EQ(contacts[0].uniqueId, "ann");
    EXPECT_EQ(fields(contacts[1]), (QStringList{"", "Bo", "Chen", "", "bo@example.org", "none", "", "", "", "", ""}));
    EXPECT_EQ(contacts[1].uniqueId, "bo");
    // The two photo cards take indexes 0 and 1, so card number n sits at n + 2.
    EXPECT_EQ(contacts[1501].uniqueId, "1499");
    EXPECT_EQ(contacts.last().uniqueId, "long");
    EXPECT_EQ(contacts.last().companyName, QString(platform::kMaxFieldLength, u'x'));
    // The oversized file is named and passed over, and c-long.vcf after it is still read.
    EXPECT_EQ(listing.skipped, (QList<platform::SkippedFile>{{"b-huge.vcf", platform::SkippedFile::Reason::TooLarge}}));
}

// The first file leaves room for two contacts. The second supplies -5 and -4 and is then cut, so
// it is named although part of it was read; the third is named because no room is left for its
// card.
TEST(AddressBook, ReadingStopsAtTheContactCapAndNamesTheFilesLeftOut) {
    writeFile("a.vcf", numberedCards(0, platform::kMaxContacts - 2));
    writeFile("b/b.vcf", numberedCards(-5, 5));
    writeFile("c.vcf", numberedCards(-1, 1));

    const platform::AddressBookListing listing = platform::addressBook().read();
    ASSERT_EQ(listing.contacts.size(), platform::kMaxContacts);
    EXPECT_EQ(listing.contacts.last().uniqueId, "-4");
    using Reason = platform::SkippedFile::Reason;
    EXPECT_EQ(listing.skipped,
              (QList<platform::SkippedFile>{{"b/b.vcf", Reason::ContactLimit}, {"c.vcf", Reason::ContactLimit}}));
}

TEST(AddressBook, ACutIsReportedOnlyWhenAWholeCardFollows) {
    struct Case {
        const char* name;
        QByteArray data;
        qsizetype limit;
        qsizetype read;
        bool cut;
    };
    // With a limit of 2, a third whole card makes a cut, but a third that never reaches END does
    // not, as nothing readable was lost. A limit of 0 reads nothing and still reports the card it
    // left.
    const Case cases[] = {
        {"more cards", numberedCards(0, 3), 2, 2, true},
        {"exactly full", numberedCards(0, 2), 2, 2, false},
        {"unfinished card after", numberedCards(0, 2) + "BEGIN:VCARD\nUID:x\n", 2, 2, false},
        {"no room", numberedCards(0, 1), 0, 0, true},
    };
    for (const Case& c : cases) {
        const platform::VCardReading reading = platform::readVCards(c.data, c.limit);
        EXPECT_EQ(reading.contacts.size(), c.read) << c.name;
        EXPECT_EQ(reading.cut, c.cut) << c.name;
    }
}

// The scheme is dropped in either letter case, with or without VALUE=uri, and spaces around the
// address go too. It counts only at the start of the value, so ann.mailto:@example.com stays
// whole.
TEST(AddressBook, UriValuesKeepOnlyTheAddressOrNumber) {
    const std::pair<QByteArray, QString> emails[] = {
        {"EMAIL:mailto:ann@example.com", "ann@example.com"},
        {"EMAIL;VALUE=uri:MAILTO:ann@example.com", "ann@example.com"},
        {"EMAIL:MailTo: ann@example.com ", "ann@example.com"},
        {"EMAIL:ann@example.com", "ann@example.com"},
        {"EMAIL:ann.mailto:@example.com", "ann.mailto:@example.com"},
    };
    for (const auto& [line, expected] : emails)
        EXPECT_EQ(platform::readVCards("BEGIN:VCARD\n" + line + "\nEND:VCARD\n").contacts.at(0).email, expected)
            << line.constData();

    const std::pair<QByteArray, QString> phones[] = {
        {"TEL;VALUE=uri:tel:+1-555-0100", "+1-555-0100"},
        {"TEL:TEL:+1-555-0100", "+1-555-0100"},
        {"TEL:+1-555-0100", "+1-555-0100"},
    };
    for (const auto& [line, expected] : phones)
        EXPECT_EQ(platform::readVCards("BEGIN:VCARD\n" + line + "\nEND:VCARD\n").contacts.at(0).phone, expected)
            << line.constData();
}

TEST(AddressBook, InvalidUtf8IsReadAsLatin1) {
    // The byte E9 would open a three-byte sequence in UTF-8, but a space follows it, so the text
    // is invalid there. Read as Latin-1, the same byte is é.
    const QList<platform::Contact> contacts =
        platform::readVCards("BEGIN:VCARD\nVERSION:3.0\nORG:Caf\xE9 Noir\nEND:VCARD\n").contacts;
    ASSERT_EQ(contacts.size(), 1);
    EXPECT_EQ(contacts[0].companyName, QString::fromUtf8("Café Noir"));
}

class FixedAddressBook : public platform::AddressBook {
public:
    platform::AddressBookListing read() const override {
        platform::Contact contact;
        contact.companyName = "Test Co";
        contact.uniqueId = "t-1";
        // The first braces fill the contacts, the second leave the skipped files empty.
        return {{contact}, {}};
    }
};

// Both books list exactly one contact, so the company name is what shows which of them answered.
TEST(AddressBook, TestsCanReplaceItAndRestoreTheRealOne) {
    writeFile("c-modern.vcf", kModernCard);
    platform::setAddressBookForTesting(std::make_unique<FixedAddressBook>());
    ASSERT_EQ(platform::addressBook().read().contacts.size(), 1);
    EXPECT_EQ(platform::addressBook().read().contacts[0].companyName, "Test Co");

    // Passing null brings the real book back, which reads the file written before the swap.
    platform::setAddressBookForTesting(nullptr);
    ASSERT_EQ(platform::addressBook().read().contacts.size(), 1);
    EXPECT_EQ(platform::addressBook().read().contacts[0].companyName, "Chen Trading");
}

}  // namespace
