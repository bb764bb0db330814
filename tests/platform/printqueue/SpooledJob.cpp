/*
 * Turns a print job's control file and document into the list of pages the queue would print. The
 * constructor parses the control file once, as an IPP message, into a map from attribute name to
 * value texts, and the page methods look their settings up there. Page numbers are read from the
 * document's own words, then picked, reversed if asked and repeated for the copies. A control file
 * that cannot be opened leaves the map empty, which gives the document's pages once, in order.
 */
#include "SpooledJob.h"
#include "PdfText.h"
#include <QFile>
#include <algorithm>

namespace print_queue {

namespace {

// The IPP value tags this reads; the others are kept as their raw text.
constexpr quint8 kInteger = 0x21;
constexpr quint8 kEnum = 0x23;
constexpr quint8 kBoolean = 0x22;
constexpr quint8 kRange = 0x33;
constexpr quint8 kLastGroupTag = 0x0f;
// Version, operation and request id.
constexpr int kHeader = 8;

// Bytes go through quint8 first, as a char of 0x80 or more may be negative and would spread its
// sign over the higher bits. The caller makes sure that four bytes are there.
qint32 bigEndian32(const QByteArray& bytes, int at) {
    return qint32((quint32(quint8(bytes[at])) << 24) | (quint32(quint8(bytes[at + 1])) << 16) |
                  (quint32(quint8(bytes[at + 2])) << 8) | quint32(quint8(bytes[at + 3])));
}

int bigEndian16(const QByteArray& bytes, int at) { return (quint8(bytes[at]) << 8) | quint8(bytes[at + 1]); }

// A value whose length does not fit its tag falls through to plain text.
QString valueText(quint8 tag, const QByteArray& value) {
    if ((tag == kInteger || tag == kEnum) && value.size() == 4) return QString::number(bigEndian32(value, 0));
    if (tag == kBoolean && value.size() == 1) return value[0] ? "true" : "false";
    if (tag == kRange && value.size() == 8)
        return QStringLiteral("%1-%2").arg(bigEndian32(value, 0)).arg(bigEndian32(value, 4));
    return QString::fromUtf8(value);
}

// The attributes of an IPP message: tag, name, value, with a nameless value adding to the one
// before.
QMap<QString, QStringList> readAttributes(const QByteArray& message) {
    QMap<QString, QStringList> attributes;
    QString name;
    int at = kHeader;
    while (at < message.size()) {
        const quint8 tag = quint8(message[at++]);
        // A group tag is a single byte with neither name nor value, so nothing more is skipped.
        if (tag <= kLastGroupTag) continue;
        if (at + 2 > message.size()) break;
        const int nameLength = bigEndian16(message, at);
        if (at + 2 + nameLength + 2 > message.size()) break;
        if (nameLength > 0) name = QString::fromUtf8(message.mid(at + 2, nameLength));
        at += 2 + nameLength;
        const int valueLength = bigEndian16(message, at);
        // A length beyond the end is harmless to mid(), which cuts the value short; the step after
        // it then ends the loop.
        attributes[name] << valueText(tag, message.mid(at + 2, valueLength));
        at += 2 + valueLength;
    }
    return attributes;
}

bool inRanges(int page, const QStringList& ranges) {
    if (ranges.isEmpty()) return true;
    return std::any_of(ranges.begin(), ranges.end(), [page](const QString& range) {
        return page >= range.section('-', 0, 0).toInt() && page <= range.section('-', 1, 1).toInt();
    });
}

bool inSet(int page, const QString& set) {
    if (set == "odd") return page % 2 == 1;
    if (set == "even") return page % 2 == 0;
    return true;
}

}  // namespace

SpooledJob::SpooledJob(const QString& controlFile, const QString& document) : document_(document) {
    QFile control(controlFile);
    if (control.open(QIODevice::ReadOnly)) attributes_ = readAttributes(control.readAll());
}

QList<int> SpooledJob::documentPages() const {
    QList<int> pages(testing_support::pdfPageCount(document_), 0);
    // A later "Page" word on the same page replaces an earlier one, and one without a number after
    // it gives 0.
    for (const testing_support::PdfWord& word : testing_support::pdfWords(document_))
        if (word.text.startsWith("Page") && word.page < pages.size()) pages[word.page] = word.text.mid(4).toInt();
    return pages;
}

QList<int> SpooledJob::printedPages() const {
    const QList<int> document = documentPages();
    QList<int> picked;
    // Ranges and set go by a page's place in the document, not by the number in its text.
    for (int sheet = 1; sheet <= document.size(); ++sheet)
        if (inRanges(sheet, attribute("page-ranges")) && inSet(sheet, attribute("page-set").value(0)))
            picked << document[sheet - 1];
    if (attribute("outputorder").value(0) == "reverse") std::reverse(picked.begin(), picked.end());
    const int copies = std::max(attribute("copies").value(0, "1").toInt(), 1);
    const bool collated = attribute("Collate").value(0).compare("true", Qt::CaseInsensitive) == 0 ||
                          attribute("multiple-document-handling").value(0) == "separate-documents-collated-copies";
    QList<int> printed;
    // For picked pages 4, 2 and two copies: collated gives 4, 2, 4, 2, otherwise 4, 4, 2, 2.
    if (collated) {
        for (int copy = 0; copy < copies; ++copy) printed << picked;
    } else {
        for (int page : picked) printed << QList<int>(copies, page);
    }
    return printed;
}

}  // namespace print_queue
