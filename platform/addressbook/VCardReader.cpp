#include "VCardReader.h"
#include <QCryptographicHash>
#include <QStringDecoder>
#include <optional>

namespace platform {
namespace {

bool equalsIgnoringCase(QByteArrayView a, const char* b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool isCardBoundary(QByteArrayView line) {
    const QByteArrayView trimmed = line.trimmed();
    return equalsIgnoringCase(trimmed, "BEGIN:VCARD") || equalsIgnoringCase(trimmed, "END:VCARD");
}

// The part of a content line before its value: "item1.TEL;TYPE=work" of "item1.TEL;TYPE=work:...".
QByteArrayView headOf(QByteArrayView line) {
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        else if (line[i] == ':' && !quoted) return line.first(i);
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

// Hands each logical line to `visit` as soon as it is whole, until `visit` answers false. Folded
// lines (a line starting with a blank continues the one before) and the soft line breaks of
// quoted-printable values (a value line ending in "=") are joined. Only the line being joined is
// held, so a file of very many short lines costs no more memory than one of a few long ones.
template <class Visit> void forEachLogicalLine(QByteArray data, Visit&& visit) {
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    data.replace("\r\n", "\n");
    data.replace('\r', '\n');
    QByteArray line;
    bool started = false;
    HeadScanner head;
    bool softBreak = false;
    for (qsizetype from = 0; from <= data.size();) {
        qsizetype end = data.indexOf('\n', from);
        if (end < 0) end = data.size();
        const QByteArrayView raw(data.constData() + from, end - from);
        if (softBreak && !isCardBoundary(raw)) {
            line.chop(1);
            line.append(raw);
        } else if (started && (raw.startsWith(' ') || raw.startsWith('\t'))) {
            line.append(raw.sliced(1));
        } else {
            if (started && !visit(line)) return;
            line = raw.toByteArray();
            started = true;
            head.restart();
        }
        head.advance(line);
        softBreak = line.endsWith('=') && head.quotedPrintable();
        from = end + 1;
    }
    if (started) visit(line);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "=XX" is one byte; an "=" that starts no such pair is kept as it stands.
QByteArray decodeQuotedPrintable(QByteArrayView value) {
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

QList<QByteArray> splitOutsideQuotes(QByteArrayView text, char separator) {
    QList<QByteArray> parts{QByteArray()};
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (c == separator && !quoted) parts.append(QByteArray());
        else parts.last().append(c);
    }
    return parts;
}

// A content line: its name (upper case, without its group prefix), its parameters and its
// value as it stands in the line. The name is empty when the line is not a content line.
struct Property {
    QByteArray name;
    QList<QByteArray> parameters;
    QByteArrayView rawValue;
};

Property contentLine(const QByteArray& line) {
    const QByteArrayView head = headOf(line);
    if (head.isEmpty()) return {};
    QList<QByteArray> parts = splitOutsideQuotes(head, ';');
    QByteArray name = parts.takeFirst().trimmed().toUpper();
    name = name.mid(name.lastIndexOf('.') + 1);
    return {name, parts, QByteArrayView(line).sliced(head.size() + 1)};
}

// The value decoded as its parameters say; only the values used are decoded, so a large
// photo costs one pass to find its end.
QString valueText(const Property& property) {
    bool quotedPrintable = false;
    bool base64 = false;
    QByteArray charset;
    for (const QByteArray& parameter : property.parameters) {
        const QByteArray param = parameter.trimmed().toUpper();
        const qsizetype equals = param.indexOf('=');
        const QByteArray key = equals < 0 ? QByteArray() : param.left(equals);
        QByteArray value = equals < 0 ? param : param.mid(equals + 1);
        value.replace('"', "");
        if (key == "CHARSET") charset = value;
        else if (value == "QUOTED-PRINTABLE") quotedPrintable = true;
        else if (key == "ENCODING" && (value == "B" || value == "BASE64")) base64 = true;
    }
    const QByteArray bytes = quotedPrintable ? decodeQuotedPrintable(property.rawValue)
                             : base64        ? QByteArray::fromBase64(property.rawValue.toByteArray())
                                             : property.rawValue.toByteArray();
    return decodeText(bytes, charset);
}

// Appends value[i] to `text`, resolving a backslash escape; `i` ends on the last character used.
void appendResolved(QString& text, const QString& value, qsizetype& i) {
    const QChar c = value[i];
    if (c != u'\\' || i + 1 == value.size()) {
        text += c;
        return;
    }
    const QChar next = value[++i];
    if (next == u'n' || next == u'N') {
        text += u'\n';
    } else if (next == u'\\' || next == u';' || next == u',' || next == u':') {
        text += next;
    } else {
        text += c;
        text += next;
    }
}

// The first `count` parts of a structured value, split at its unescaped semicolons; the parts
// after them are not read.
QStringList components(const QString& value, qsizetype count) {
    QStringList parts{QString()};
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != u';') appendResolved(parts.last(), value, i);
        else if (parts.size() == count) break;
        else parts.append(QString());
    }
    return parts;
}

QString component(const QStringList& parts, int index) {
    return index < parts.size() ? parts[index].trimmed().left(kMaxFieldLength) : QString();
}

QString textValue(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) appendResolved(text, value, i);
    return text.trimmed().left(kMaxFieldLength);
}

// "tel:+1-555-0100" and "mailto:ann@example.com" are URIs: the number or address is kept.
QString withoutScheme(const QString& text, QLatin1String scheme) {
    return text.startsWith(scheme, Qt::CaseInsensitive) ? text.mid(scheme.size()).trimmed() : text;
}

// Builds one card's contact from its lines as they come; the lines themselves are not kept.
class CardReader {
public:
    void add(const QByteArray& line) {
        if (!first_) hash_.addData("\n");
        first_ = false;
        hash_.addData(line);

        const Property property = contentLine(line);
        if (property.name == "ORG" && !seenOrg_) {
            seenOrg_ = true;
            contact_.companyName = component(components(valueText(property), 1), 0);
        } else if (property.name == "N" && !seenName_) {
            seenName_ = true;
            const QStringList parts = components(valueText(property), 2);
            contact_.lastName = component(parts, 0);
            contact_.firstName = component(parts, 1);
        } else if (property.name == "UID" && !seenUid_) {
            seenUid_ = true;
            contact_.uniqueId = textValue(valueText(property));
        } else if (property.name == "TEL" && contact_.phone.isEmpty()) {
            contact_.phone = withoutScheme(textValue(valueText(property)), QLatin1String("tel:"));
        } else if (property.name == "EMAIL" && contact_.email.isEmpty()) {
            contact_.email = withoutScheme(textValue(valueText(property)), QLatin1String("mailto:"));
        } else if (property.name == "ADR" && !contact_.hasAddress) {
            const QStringList parts = components(valueText(property), 7);
            contact_.hasAddress = true;
            contact_.address = {component(parts, 2), component(parts, 3), component(parts, 4),
                                component(parts, 5), component(parts, 6)};
        }
    }

    // The contact; without a UID, the hash of the card's lines joined by line breaks.
    Contact contact() const {
        Contact contact = contact_;
        if (contact.uniqueId.isEmpty()) contact.uniqueId = QString::fromLatin1(hash_.result().toHex());
        return contact;
    }

private:
    Contact contact_;
    bool seenOrg_ = false, seenName_ = false, seenUid_ = false;
    bool first_ = true;
    QCryptographicHash hash_{QCryptographicHash::Sha256};
};

}  // namespace

VCardReading readVCards(const QByteArray& data, qsizetype limit) {
    VCardReading reading;
    std::optional<CardReader> card;
    forEachLogicalLine(data, [&](const QByteArray& line) {
        const QByteArrayView trimmed = QByteArrayView(line).trimmed();
        if (equalsIgnoringCase(trimmed, "BEGIN:VCARD")) {
            // A card interrupted by the next one is incomplete and dropped.
            card.emplace();
        } else if (card && equalsIgnoringCase(trimmed, "END:VCARD")) {
            if (reading.contacts.size() == limit) {
                reading.cut = true;
                return false;
            }
            reading.contacts.append(card->contact());
            card.reset();
        } else if (card) {
            card->add(line);
        }
        return true;
    });
    return reading;
}

}  // namespace platform
