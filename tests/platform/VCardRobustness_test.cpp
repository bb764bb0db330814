// The vCard folder is outside input: whatever bytes a file holds, reading it must end,
// in time linear in its size, with at most the capped number of cards and field lengths.
#include "platform/addressbook/VCardReader.h"
#include <gtest/gtest.h>
#include <random>

namespace {

// Each line takes the reader down a different path: quoted-printable in a named charset (M=FCller
// is Müller), an escaped comma, a group prefix with a quoted parameter, base64, a soft break that
// splits Berlin, and a folded line.
const QByteArray kSeedCard =
    "BEGIN:VCARD\r\n"
    "VERSION:2.1\r\n"
    "N;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:M=FCller;J=FCrgen\r\n"
    "ORG:Acme\\, Widgets;Sales\r\n"
    "item1.TEL;TYPE=\"voice,work\":tel:+1-555-0100\r\n"
    "EMAIL;ENCODING=B:YW5uQGV4YW1wbGUuY29t\r\n"
    "ADR;QUOTED-PRINTABLE:;;Hauptstra=C3=9Fe 1;Ber=\r\n"
    "lin;BE;10115;Germany\r\n"
    " folded\r\n"
    "UID:seed-1\r\n"
    "END:VCARD\r\n";

// Fragments that steer the parser into its less travelled paths.
const QList<QByteArray> kTokens = {
    ":", ";", "=", "\"", "\\", "\r\n", "\n ", "\n\t", "BEGIN:VCARD\n", "END:VCARD\n", "=\n", "=C3", "=Z",
    ";ENCODING=QUOTED-PRINTABLE", ";CHARSET=", ";CHARSET=no-such-charset", ";ENCODING=B", "\xEF\xBB\xBF",
    "\xC3", "\xFF\xFE", QByteArray("\0", 1), "item9.", "ADR:", "TEL:", "N:", "ORG:", "UID:"};

// A failed ASSERT_LE leaves only this helper, so the field checks are skipped but the caller's
// rounds go on.
void expectWithinCaps(const platform::VCardReading& reading, qsizetype limit) {
    ASSERT_LE(reading.contacts.size(), limit);
    for (const platform::Contact& c : reading.contacts) {
        for (const QString* field : {&c.companyName, &c.firstName, &c.lastName, &c.phone, &c.email, &c.address.street,
                                     &c.address.city, &c.address.region, &c.address.postalCode, &c.address.country})
            EXPECT_LE(field->size(), platform::kMaxFieldLength);
        // Holds also for cards whose UID line was damaged or never there.
        EXPECT_FALSE(c.uniqueId.isEmpty());
    }
}

// Works on its own copy, with 1 to 8 edits. The fixed seeds of the callers make a failing round
// repeatable.
QByteArray mutated(QByteArray data, std::mt19937& random) {
    const int edits = 1 + int(random() % 8);
    for (int i = 0; i < edits; ++i) {
        // Below the size, or 0 when earlier edits emptied the data, which also avoids a remainder
        // by zero.
        const qsizetype at = data.isEmpty() ? 0 : qsizetype(random() % data.size());
        switch (random() % 4) {
        case 0: if (!data.isEmpty()) data[at] = char(random() % 256); break;
        case 1: data.remove(at, 1 + qsizetype(random() % 16)); break;
        case 2: data.insert(at, kTokens[qsizetype(random() % kTokens.size())]); break;
        // Repeats up to 40 bytes of the data elsewhere. The + 1 allows a start at the very end,
        // which copies nothing, and keeps the divisor above zero.
        default: data.insert(at, data.mid(qsizetype(random() % (data.size() + 1)), 40)); break;
        }
    }
    return data;
}

TEST(VCardRobustness, RandomBytesNeverBreakTheReader) {
    std::mt19937 random(20240611);
    for (int round = 0; round < 2000; ++round) {
        QByteArray data(qsizetype(random() % 512), '\0');
        for (char& byte : data) byte = char(random() % 256);
        // Random bytes would hardly ever open a card, so every second round opens one for them.
        if (round % 2) data.prepend("BEGIN:VCARD\n");
        expectWithinCaps(platform::readVCards(data, 1), 1);
    }
}

TEST(VCardRobustness, MutatedCardsNeverBreakTheReader) {
    std::mt19937 random(7);
    // With two cards, an edit can also damage the seam between one card's end and the next one's
    // beginning.
    const QByteArray twoCards = kSeedCard + kSeedCard;
    for (int round = 0; round < 3000; ++round)
        expectWithinCaps(platform::readVCards(mutated(twoCards, random)), platform::kMaxContacts);
}

// The name is also the UID that the card in the data must carry.
struct LongLineCase {
    const char* name;
    QByteArray data;
};

// For a count of 2 the line is X=aa:= followed by two lines of = and then "end". The head grows
// with the count too, so going over it again at each break would be costly.
QByteArray softBreaks(int count) {
    QByteArray data = "BEGIN:VCARD\nNOTE;ENCODING=QUOTED-PRINTABLE;X=" + QByteArray(count, 'a') + ":=\n";
    for (int i = 0; i < count; ++i) data += "=\n";
    return data + "end\nUID:soft\nEND:VCARD\n";
}

// The head never reaches a colon, and each folded piece ends in = as a soft break would, though no
// quoted-printable is declared.
QByteArray foldedHead(int count) {
    QByteArray data = "BEGIN:VCARD\nNOTE";
    for (int i = 0; i < count; ++i) data += "\n =";
    return data + "\nUID:folded\nEND:VCARD\n";
}

// A megabyte of one logical line built from very many continuations: a reader that
// rescans the line at each continuation would take many minutes here.
TEST(VCardRobustness, LinesOfManyContinuationsAreReadInOnePass) {
    const LongLineCase cases[] = {{"soft", softBreaks(320000)}, {"folded", foldedHead(320000)}};
    for (const LongLineCase& c : cases) {
        const QList<platform::Contact> contacts = platform::readVCards(c.data).contacts;
        ASSERT_EQ(contacts.size(), 1) << c.name;
        // The UID comes after the long line, so finding it shows that the reader went on correctly
        // past it.
        EXPECT_EQ(contacts[0].uniqueId, c.name);
    }
}

}  // namespace
