/*
 * Turns the print server's IPP answer into a PrinterList. readPrinters() walks the flat sequence
 * of attributes, gathers one printer's run at a time into a hash by name, and passes that hash to
 * the readers of papers, job options and the server's own options, which fill one
 * PrinterDescription. The hash holds pointers into the answer, so the answer must stay alive until
 * reading ends; the description gets converted values of its own. Missing attributes give empty
 * lists or zeros, from which the readers take their fallbacks.
 */
#include "platform/printjob/server/PrinterAttributes.h"
#include "platform/printjob/server/PrinterQueue.h"
#include <QHash>
#include <QSizeF>
#include <algorithm>
#include <cups/cups.h>
#include <optional>

namespace platform {

namespace {

// IPP gives lengths in hundredths of a millimetre.
double pointsOf(int hundredthsOfMm) { return hundredthsOfMm / 100.0 * 72.0 / 25.4; }

// Gives 0 where the collection is null, the member is missing or it is not a plain integer:
// ippFindAttribute() then returns null, for which ippGetInteger() gives 0.
int integerIn(ipp_t* collection, const char* name) {
    return ippGetInteger(ippFindAttribute(collection, name, IPP_TAG_INTEGER), 0);
}

// A media-col collection: its size and margins; none where its size is a range (custom sizes).
std::optional<PrinterPaper> paperOf(ipp_t* media) {
    // Null where the media has no size, which the checks below turn into no paper.
    ipp_t* size = ippGetCollection(ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
    const int width = integerIn(size, "x-dimension");
    const int length = integerIn(size, "y-dimension");
    // A dimension given as a range does not match the integer tag and is read as 0, so custom
    // sizes leave here.
    if (width <= 0 || length <= 0) return std::nullopt;
    // 21000 by 29700 becomes 210 by 297 mm. The fuzzy match lets a size slightly off a standard
    // one still be taken, and named, as that standard size.
    const QPageSize paper(QSizeF(width / 100.0, length / 100.0), QPageSize::Millimeter, QString(),
                          QPageSize::FuzzyMatch);
    // Margins are converted to points: 635 is 6.35 mm, a quarter of an inch, so 18 points. A
    // margin the server leaves out counts as 0.
    return PrinterPaper{paper.name(), paper,
                        QMarginsF(pointsOf(integerIn(media, "media-left-margin")),
                                  pointsOf(integerIn(media, "media-top-margin")),
                                  pointsOf(integerIn(media, "media-right-margin")),
                                  pointsOf(integerIn(media, "media-bottom-margin"))),
                        {}};
}

// One printer's attributes, by name.
using Attributes = QHash<QByteArray, ipp_attribute_t*>;

// Reads the first value; an attribute the printer lacks gives an empty string.
QString text(const Attributes& attributes, const char* name) {
    ipp_attribute_t* attribute = attributes.value(name);
    return attribute ? QString::fromUtf8(ippGetString(attribute, 0, nullptr)) : QString();
}

// A null attribute gives an empty list, so callers can write keywords(...).value(0, fallback)
// without checking first. Values that hold no string are left out.
QByteArrayList keywords(ipp_attribute_t* attribute) {
    QByteArrayList values;
    for (int at = 0; attribute && at < ippGetCount(attribute); ++at)
        if (const char* value = ippGetString(attribute, at, nullptr)) values << value;
    return values;
}

// Like keywords(), takes a null attribute as an empty list.
QList<int> integers(ipp_attribute_t* attribute) {
    QList<int> values;
    for (int at = 0; attribute && at < ippGetCount(attribute); ++at) values << ippGetInteger(attribute, at);
    return values;
}

// Each paper once: the same size from another tray or of another kind is listed once.
void readPapers(const Attributes& attributes, PrinterDescription& printer) {
    // The first entry of a size wins, along with its margins; a later one of the same size is
    // dropped even where its margins differ.
    ipp_attribute_t* database = attributes.value("media-col-database");
    for (int at = 0; database && at < ippGetCount(database); ++at) {
        const std::optional<PrinterPaper> paper = paperOf(ippGetCollection(database, at));
        if (paper && std::none_of(printer.papers.begin(), printer.papers.end(), [&](const PrinterPaper& known) {
                return samePaper(known.size, paper->size);
            }))
            printer.papers << *paper;
    }
    // Matched by size once the list is complete, because defaultPaper is an index into it. A
    // default that is missing, has no fixed size or is not among the papers leaves the index as it
    // was.
    ipp_attribute_t* own = attributes.value("media-col-default");
    const std::optional<PrinterPaper> defaultPaper = own ? paperOf(ippGetCollection(own, 0)) : std::nullopt;
    for (qsizetype index = 0; defaultPaper && index < printer.papers.size(); ++index)
        if (samePaper(printer.papers[index].size, defaultPaper->size)) printer.defaultPaper = int(index);
}

// The words for the keywords a job option takes, in the order offered; a keyword without words
// is offered as the server says it.
struct Words {
    const char* keyword;
    const char* text;
};

QString wordsFor(const char* keyword, std::initializer_list<Words> words) {
    for (const Words& word : words)
        if (qstrcmp(word.keyword, keyword) == 0) return QString::fromLatin1(word.text);
    return QString::fromUtf8(keyword);
}

// The option with the choices the server names, in the order of `words` and then its own.
PrinterOption keywordOption(const char* keyword, const char* text, const QByteArrayList& supported,
                            std::initializer_list<Words> words, const QByteArray& chosen) {
    // Two passes set the order: supported "x", "auto", "color" with the colour words gives
    // "Color", "Automatic", then "x". `chosen` is stored as given, without being looked up among
    // the choices.
    PrinterOption option{keyword, QString::fromLatin1(text), {}, {}, chosen};
    for (const Words& word : words)
        if (supported.contains(word.keyword))
            option.choices << PrinterChoice{word.keyword, QString::fromLatin1(word.text)};
    for (const QByteArray& value : supported)
        if (option.indexOf(value) < 0) option.choices << PrinterChoice{value, wordsFor(value.constData(), words)};
    return option;
}

// The order of these tables is the order the choices are shown in. The array behind a
// namespace-scope initializer_list lives as long as the list, so the tables can be passed around
// by value.
const std::initializer_list<Words> kLayouts{
    {"lrtb", "Left to Right, Top to Bottom"}, {"lrbt", "Left to Right, Bottom to Top"},
    {"rlbt", "Right to Left, Bottom to Top"}, {"rltb", "Right to Left, Top to Bottom"},
    {"btlr", "Bottom to Top, Left to Right"}, {"btrl", "Bottom to Top, Right to Left"},
    {"tblr", "Top to Bottom, Left to Right"}, {"tbrl", "Top to Bottom, Right to Left"}};

const std::initializer_list<Words> kHolds{{"no-hold", "Print Immediately"},
                                          {"indefinite", "Hold Indefinitely"},
                                          {"day-time", "Day (06:00 to 17:59)"},
                                          {"evening", "Evening (18:00 to 05:59)"},
                                          {"night", "Night (18:00 to 05:59)"},
                                          {"second-shift", "Second Shift (16:00 to 23:59)"},
                                          {"third-shift", "Third Shift (00:00 to 07:59)"},
                                          {"weekend", "Weekend (Saturday to Sunday)"}};

const std::initializer_list<Words> kBanners{{"none", "None"},          {"standard", "Standard"},
                                            {"unclassified", "Unclassified"}, {"confidential", "Confidential"},
                                            {"classified", "Classified"}, {"secret", "Secret"},
                                            {"topsecret", "Top Secret"}, {"form", "Form"}};

const std::initializer_list<Words> kColorModes{{"monochrome", "Grayscale"},
                                               {"color", "Color"},
                                               {"auto", "Automatic"},
                                               {"bi-level", "Black and White"},
                                               {"process-monochrome", "Process Grayscale"}};

// The server gives qualities as numbers; numbers() writes them as decimal text, which is what
// these keywords are compared with.
const std::initializer_list<Words> kQualities{{"3", "Draft"}, {"4", "Normal"}, {"5", "High"}};

QByteArrayList numbers(const QList<int>& values) {
    QByteArrayList texts;
    for (int value : values) texts << QByteArray::number(value);
    return texts;
}

// An option is added only where the server lists supported values for it, even if there is just
// one. Where the server names no default, the fallback leaves the job plain: one page per sheet,
// no hold, no banners.
void readJobOptions(const Attributes& attributes, PrinterDescription& printer) {
    if (const QList<int> perSheet = integers(attributes.value("number-up-supported")); !perSheet.isEmpty()) {
        const QByteArrayList values = numbers(perSheet);
        PrinterOption option{"number-up", QStringLiteral("Pages per sheet"), {}, {},
                             numbers(integers(attributes.value("number-up-default"))).value(0, "1")};
        for (const QByteArray& value : values) option.choices << PrinterChoice{value, QString::fromLatin1(value)};
        printer.jobOptions << option;
    }
    // No default is read from the server for the layout; "lrtb" is the choice it starts with.
    if (const QByteArrayList layouts = keywords(attributes.value("number-up-layout-supported")); !layouts.isEmpty())
        printer.jobOptions << keywordOption("number-up-layout", "Page order", layouts, kLayouts, "lrtb");
    if (const QByteArrayList holds = keywords(attributes.value("job-hold-until-supported")); !holds.isEmpty())
        printer.jobOptions << keywordOption("job-hold-until", "Scheduled printing", holds, kHolds,
                                            keywords(attributes.value("job-hold-until-default")).value(0, "no-hold"));
    if (const QByteArrayList banners = keywords(attributes.value("job-sheets-supported")); !banners.isEmpty()) {
        // The chosen value is two banner names joined by a comma, though each choice is a single
        // name. "standard" alone becomes "standard,none", no default becomes "none,none", and
        // names past the second are cut off.
        QByteArrayList chosen = keywords(attributes.value("job-sheets-default"));
        while (chosen.size() < 2) chosen << "none";
        printer.jobOptions << keywordOption("job-sheets", "Banner Pages", banners, kBanners,
                                            chosen.mid(0, 2).join(','));
    }
    // A server that takes priorities but names no default gets 50, and a default outside 1 to 100
    // is pulled to the nearer end, so 0 becomes 1. Without support the field keeps its initial
    // value.
    if (attributes.contains("job-priority-supported"))
        printer.defaultPriority = std::clamp(integers(attributes.value("job-priority-default")).value(0, 50), 1, 100);
}

// Colour and quality as the server takes them for a job; a printer's PPD may word them itself.
void readServersOwnOptions(const Attributes& attributes, PrinterDescription& printer) {
    const QByteArrayList modes = keywords(attributes.value("print-color-mode-supported"));
    // A single mode leaves nothing to choose, so at least two are needed here, unlike for the job
    // options. A missing default leaves the chosen value empty.
    if (modes.size() > 1)
        printer.ownOptions << keywordOption("print-color-mode", "Color Mode", modes, kColorModes,
                                            keywords(attributes.value("print-color-mode-default")).value(0));
    const QByteArrayList qualities = numbers(integers(attributes.value("print-quality-supported")));
    if (qualities.size() > 1)
        printer.ownOptions << keywordOption("print-quality", "Print Quality", qualities, kQualities,
                                            numbers(integers(attributes.value("print-quality-default"))).value(0));
    // Labels whatever ownOptions holds by now, so an option added earlier with a group of its own
    // would lose it.
    for (PrinterOption& option : printer.ownOptions) option.group = QStringLiteral("General");
}

// QString's < compares code units, not the user's locale, so capital letters sort before small
// ones.
void sortByName(PrinterList& list) {
    std::sort(list.printers.begin(), list.printers.end(),
              [](const PrinterDescription& one, const PrinterDescription& other) { return one.name < other.name; });
}

}  // namespace

PrinterList readPrinters(ipp_t* answer) {
    PrinterList list;
    // Null for a null or empty answer, which then gives an empty list.
    ipp_attribute_t* at = ippFirstAttribute(answer);
    while (at) {
        // Skips attributes of other groups, and the nameless separators libcups keeps between one
        // printer's attributes and the next.
        if (ippGetGroupTag(at) != IPP_TAG_PRINTER || !ippGetName(at)) {
            at = ippNextAttribute(answer);
            continue;
        }
        Attributes attributes;
        // Stops at the first attribute that is not this printer's and leaves `at` there, or null
        // at the end, so the outer loop must not advance again. If a name comes twice, the later
        // attribute replaces the earlier one.
        for (; at && ippGetGroupTag(at) == IPP_TAG_PRINTER && ippGetName(at); at = ippNextAttribute(answer))
            attributes.insert(ippGetName(at), at);
        PrinterDescription printer;
        printer.name = text(attributes, "printer-name");
        // Skipping is safe for the loop, as `at` is already past this printer's attributes.
        if (printer.name.isEmpty()) continue;
        printer.location = text(attributes, "printer-location");
        printer.type = text(attributes, "printer-make-and-model");
        // A missing type counts as 0: neither a class nor the default printer.
        const int type = integers(attributes.value("printer-type")).value(0);
        printer.isClass = (type & CUPS_PRINTER_CLASS) != 0;
        // One value other than "one-sided" is enough; a printer that lists just that, or nothing,
        // is left as it was.
        for (const QByteArray& sides : keywords(attributes.value("sides-supported")))
            printer.twoSided = printer.twoSided || sides != "one-sided";
        // Must follow the loop above, which sets twoSided. A default that sidesNamed() does not
        // recognise, or one on a printer without two-sided printing, leaves both fields at their
        // initial values.
        if (const std::optional<PrintSettings::Sides> sides = sidesNamed(keywords(attributes.value("sides-default")).value(0));
            sides && printer.twoSided)
            printer.sides = printer.queueSides = *sides;
        readPapers(attributes, printer);
        readJobOptions(attributes, printer);
        readServersOwnOptions(attributes, printer);
        // Kept by name rather than by index, so the sorting below does not disturb it.
        if (type & CUPS_PRINTER_DEFAULT) list.defaultPrinter = printer.name;
        list.printers << printer;
    }
    sortByName(list);
    return list;
}

}  // namespace platform
