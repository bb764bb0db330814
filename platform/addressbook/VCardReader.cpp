#include "VCardReader.h"
#include <QCryptographicHash>
#include <QStringDecoder>

namespace platform {
namespace {

bool equalsIgnoringCase(const QByteArray& a, const char* b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool isCardBoundary(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    return equalsIgnoringCase(trimmed, "BEGIN:VCARD") || equalsIgnoringCase(trimmed, "END:VCARD");
}

// The part of a content line before its value: "item1.TEL;TYPE=work" of "item1.TEL;TYPE=work:...".
QByteArray headOf(const QByteArray& line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        else if (line[i] == ':' && !quoted) return line.left(i);
    }
    return {};
}

// Finds the head of a logical line while it grows, looking at each byte once: rescanning the
// whole line at every continuation would take quadratic time on a crafted file.
class HeadScanner {
public:
    void restart() { *this = {}; }
    void advance(const QByteArray& line) {
        for (; !found_ && scanned_ < line.size(); ++scanned_) {
            if (line[scanned_] == '"') {
                quoted_ = !quoted_;
            } else if (line[scanned_] == ':' && !quoted_) {
                found_ = true;
                quotedPrintable_ = line.left(scanned_).toUpper().contains("QUOTED-PRINTABLE");
            }
        }
    }
    bool quotedPrintable() const { return quotedPrintable_; }
private:
    qsizetype scanned_ = 0;
    bool quoted_ = false;
    bool found_ = false;
    bool quotedPrintable_ = false;
};

// Joins folded lines (a line starting with a blank continues the one before) and the soft line
// breaks of quoted-printable values (a value line ending in "=").
QList<QByteArray> logicalLines(QByteArray data) {
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    data.replace("\r\n", "\n");
    data.replace('\r', '\n');
    QList<QByteArray> lines;
    HeadScanner head;
    bool softBreak = false;
    for (const QByteArray& raw : data.split('\n')) {
        if (softBreak && !isCardBoundary(raw)) {
            lines.last().chop(1);
            lines.last() += raw;
        } else if (!lines.isEmpty() && (raw.startsWith(' ') || raw.startsWith('\t'))) {
            lines.last() += raw.mid(1);
        } else {
            lines.append(raw);
            head.restart();
        }
        head.advance(lines.last());
        softBreak = lines.last().endsWith('=') && head.quotedPrintable();
    }
    return lines;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "=XX" is one byte; an "=" that starts no such pair is kept as it stands.
QByteArray decodeQuotedPrintable(const QByteArray& value) {
    QByteArray bytes;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == '=' && i + 2 < value.size()) {
            const int high = hexDigit(value[i + 1]), low = hexDigit(value[i + 2]);
            if (high >= 0 && low >= 0) {
                bytes.append(char(high * 16 + low));
                i += 2;
                continue;
            }
        }
        bytes.append(value[i]);
    }
    return bytes;
}

// UTF-8 unless the property names its charset; bytes that do not fit are read as Latin-1.
QString decodeText(const QByteArray& bytes, const QByteArray& charset) {
    QStringDecoder decoder(charset.isEmpty() ? "UTF-8" : charset.constData());
    if (!decoder.isValid()) decoder = QStringDecoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) text = QString::fromLatin1(bytes);
    return text;
}

QList<QByteArray> splitOutsideQuotes(const QByteArray& text, char separator) {
    QList<QByteArray> parts{QByteArray()};
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (c == separator && !quoted) parts.append(QByteArray());
        else parts.last().append(c);
    }
    return parts;
}

// A content line's name (without its group prefix) and its value as text, or no name when
// the line is not a content line.
struct Property {
    QByteArray name;
    QString value;
};

Property parseProperty(const QByteArray& line) {
    const QByteArray head = headOf(line);
    if (head.isEmpty()) return {};
    const QList<QByteArray> parts = splitOutsideQuotes(head, ';');
    QByteArray name = parts.first().trimmed().toUpper();
    name = name.mid(name.lastIndexOf('.') + 1);

    bool quotedPrintable = false;
    bool base64 = false;
    QByteArray charset;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray param = parts[i].trimmed().toUpper();
        const qsizetype equals = param.indexOf('=');
        const QByteArray key = equals < 0 ? QByteArray() : param.left(equals);
        QByteArray value = equals < 0 ? param : param.mid(equals + 1);
        value.replace('"', "");
        if (key == "CHARSET") charset = value;
        else if (value == "QUOTED-PRINTABLE") quotedPrintable = true;
        else if (key == "ENCODING" && (value == "B" || value == "BASE64")) base64 = true;
    }
    const QByteArray raw = line.mid(head.size() + 1);
    const QByteArray bytes = quotedPrintable ? decodeQuotedPrintable(raw)
                             : base64        ? QByteArray::fromBase64(raw)
                                             : raw;
    return {name, decodeText(bytes, charset)};
}

// Splits a structured value at its unescaped semicolons and resolves the backslash escapes.
QStringList components(const QString& value) {
    QStringList parts{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        if (c == u';') {
            parts.append(QString());
        } else if (c == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            if (next == u'n' || next == u'N') parts.last() += u'\n';
            else if (next == u'\\' || next == u';' || next == u',' || next == u':') parts.last() += next;
            else parts.last() += QString(c) + next;
        } else {
            parts.last() += c;
        }
    }
    return parts;
}

QString component(const QStringList& parts, int index) {
    return index < parts.size() ? parts[index].trimmed().left(kMaxFieldLength) : QString();
}

QString textValue(const QString& value) { return components(value).join(u';').trimmed().left(kMaxFieldLength); }

Contact contactFrom(const QList<QByteArray>& card) {
    Contact contact;
    bool seenOrg = false, seenName = false, seenUid = false;
    for (const QByteArray& line : card) {
        const Property property = parseProperty(line);
        if (property.name == "ORG" && !seenOrg) {
            seenOrg = true;
            contact.companyName = component(components(property.value), 0);
        } else if (property.name == "N" && !seenName) {
            seenName = true;
            const QStringList parts = components(property.value);
            contact.lastName = component(parts, 0);
            contact.firstName = component(parts, 1);
        } else if (property.name == "UID" && !seenUid) {
            seenUid = true;
            contact.uniqueId = textValue(property.value);
        } else if (property.name == "TEL" && contact.phone.isEmpty()) {
            QString phone = textValue(property.value);
            if (phone.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive)) phone = phone.mid(4).trimmed();
            contact.phone = phone;
        } else if (property.name == "EMAIL" && contact.email.isEmpty()) {
            contact.email = textValue(property.value);
        } else if (property.name == "ADR" && !contact.hasAddress) {
            const QStringList parts = components(property.value);
            contact.hasAddress = true;
            contact.address = {component(parts, 2), component(parts, 3), component(parts, 4),
                               component(parts, 5), component(parts, 6)};
        }
    }
    if (contact.uniqueId.isEmpty())
        contact.uniqueId = QString::fromLatin1(
            QCryptographicHash::hash(card.join('\n'), QCryptographicHash::Sha256).toHex());
    return contact;
}

}  // namespace

QList<Contact> readVCards(const QByteArray& data) {
    QList<Contact> contacts;
    QList<QByteArray> card;
    bool inCard = false;
    for (const QByteArray& line : logicalLines(data)) {
        const QByteArray trimmed = line.trimmed();
        if (equalsIgnoringCase(trimmed, "BEGIN:VCARD")) {
            // A card interrupted by the next one is incomplete and dropped.
            card.clear();
            inCard = true;
        } else if (!inCard) {
            continue;
        } else if (equalsIgnoringCase(trimmed, "END:VCARD")) {
            inCard = false;
            contacts.append(contactFrom(card));
            if (contacts.size() == kMaxCardsPerFile) break;
        } else {
            card.append(line);
        }
    }
    return contacts;
}

}  // namespace platform
