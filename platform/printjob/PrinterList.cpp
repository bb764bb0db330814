/*
 * Asks the CUPS server for its queues and turns the IPP answer into a PrinterList sorted by name.
 * askForPrinters sends the request, readPrinters walks the answer one printer group at a time, and
 * readPrinter and paperOf fill in each description. The instances and the default named by the
 * environment and the lpoptions files are laid over the result afterwards, since they count only
 * where the server knows the queue. askWhetherServerAnswers sends a smaller question just to learn
 * whether an answer comes.
 */
#include "platform/printjob/PrinterList.h"
#include "platform/printjob/QueueAnswer.h"
#include "platform/printjob/QueueConnection.h"
#include <QDir>
#include <QFile>
#include <QSizeF>
#include <algorithm>
#include <array>
#include <optional>

namespace platform {

namespace {

// IPP gives lengths in hundredths of a millimetre.
double pointsOf(int hundredthsOfMm) { return hundredthsOfMm / 100.0 * 72.0 / 25.4; }

// An absent attribute, an absent collection or a value of another type reads as 0.
int integerIn(ipp_t* collection, const char* name) {
    return ippGetInteger(ippFindAttribute(collection, name, IPP_TAG_INTEGER), 0);
}

// A media-col collection: its size and margins; none where its size is a range (custom sizes).
std::optional<PrinterPaper> paperOf(ipp_t* media) {
    ipp_t* size = ippGetCollection(ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
    const int width = integerIn(size, "x-dimension");
    const int length = integerIn(size, "y-dimension");
    // A size given as a range is not found under the integer tag, so it arrives here as 0.
    if (width <= 0 || length <= 0) return std::nullopt;
    const QPageSize paper(QSizeF(width / 100.0, length / 100.0), QPageSize::Millimeter, QString(),
                          QPageSize::FuzzyMatch);
    // The margins go in as left, top, right, bottom, in points: 423 hundredths of a millimetre
    // become 4.23 * 72 / 25.4, about 12 points.
    return PrinterPaper{paper, QMarginsF(pointsOf(integerIn(media, "media-left-margin")),
                                         pointsOf(integerIn(media, "media-top-margin")),
                                         pointsOf(integerIn(media, "media-right-margin")),
                                         pointsOf(integerIn(media, "media-bottom-margin")))};
}

bool sameSize(const QPageSize& one, const QPageSize& other) {
    return one.isEquivalentTo(other) || one.sizePoints() == other.sizePoints();
}

// One printer's attributes, from `at` to the end of its group.
ipp_attribute_t* readPrinter(ipp_t* answer, ipp_attribute_t* at, PrinterDescription& printer, bool& isDefault) {
    // Held until the loop is over, since the default may come ahead of the papers it is looked up
    // among.
    std::optional<PrinterPaper> defaultPaper;
    // The place in the answer is kept by the answer itself. The look-ups in paperOf search the
    // collections, so they do not disturb it.
    for (; at && ippGetGroupTag(at) == IPP_TAG_PRINTER && ippGetName(at); at = ippNextAttribute(answer)) {
        const QByteArray name = ippGetName(at);
        if (name == "printer-name") printer.name = QString::fromUtf8(ippGetString(at, 0, nullptr));
        if (name == "printer-location") printer.location = QString::fromUtf8(ippGetString(at, 0, nullptr));
        if (name == "printer-make-and-model") printer.type = QString::fromUtf8(ippGetString(at, 0, nullptr));
        if (name == "printer-type") isDefault = (ippGetInteger(at, 0) & CUPS_PRINTER_DEFAULT) != 0;
        if (name == "sides-supported")
            for (int value = 0; value < ippGetCount(at); ++value)
                printer.twoSided = printer.twoSided || qstrcmp(ippGetString(at, value, nullptr), "one-sided") != 0;
        if (name == "media-col-default") defaultPaper = paperOf(ippGetCollection(at, 0));
        if (name == "media-col-database") {
            for (int value = 0; value < ippGetCount(at); ++value) {
                const std::optional<PrinterPaper> paper = paperOf(ippGetCollection(at, value));
                // The same size from another tray or of another kind is listed once.
                if (paper && std::none_of(printer.papers.begin(), printer.papers.end(), [&](const PrinterPaper& known) {
                        return sameSize(known.size, paper->size);
                    }))
                    printer.papers << *paper;
            }
        }
    }
    // The default is kept as an index, which still holds when the description is copied, as
    // addInstances does. Where no listed paper has the default's size, the index stays as it was.
    for (qsizetype index = 0; defaultPaper && index < printer.papers.size(); ++index)
        if (sameSize(printer.papers[index].size, defaultPaper->size)) printer.defaultPaper = int(index);
    return at;
}

// The user's own default and the instances of queues named in an lpoptions file, as libcups reads
// them: "Default queue[/instance] ..." and "Dest queue/instance ...".
void readOptionsFile(const QString& path, QString& userDefault, QStringList& instances) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    while (!file.atEnd()) {
        // simplified() drops the line's end and joins runs of blanks, so "Default  Office/draft
        // sides=one-sided" gives "Office/draft" as the second word, taken both as the default and
        // as an instance. The options after it are not used.
        const QStringList words = QString::fromUtf8(file.readLine()).simplified().split(' ');
        if (words.size() < 2) continue;
        const QString keyword = words[0].toLower();
        if (keyword == QLatin1String("default")) userDefault = words[1];
        if ((keyword == QLatin1String("default") || keyword == QLatin1String("dest")) && words[1].contains('/'))
            instances << words[1];
    }
}

// LPDEST, then PRINTER (but "lp", which means none), then the user's lpoptions, then the system's.
QString usersDefault(QStringList& instances) {
    QString fromFiles;
    // libcups's own folder, as it finds it.
    readOptionsFile(qEnvironmentVariable("CUPS_SERVERROOT", QStringLiteral("/etc/cups")) + QStringLiteral("/lpoptions"),
                    fromFiles, instances);
    // Read second, so that a default in the user's file replaces the system's; the instances of
    // both files are gathered.
    readOptionsFile(QDir::homePath() + QStringLiteral("/.cups/lpoptions"), fromFiles, instances);
    // The variables are looked at after the files because the instances are needed even where a
    // variable settles the default.
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty() && value != QLatin1String("lp")) return value;
    }
    return fromFiles;
}

// Each instance named is the queue's own description under its name.
void addInstances(PrinterList& list, const QStringList& instances) {
    for (const QString& instance : instances) {
        const PrinterDescription* queue = list.find(instance.section('/', 0, 0));
        // An instance whose queue the server did not list is left out, and one named in both files
        // is added once.
        if (!queue || list.find(instance)) continue;
        // Copied before the append, which may move the list's elements and leave `queue` pointing
        // nowhere.
        PrinterDescription described = *queue;
        described.name = instance;
        list.printers << described;
    }
}

// The order is by character code, so capitals come before small letters: "Zebra" before "alpha".
void sortByName(PrinterList& list) {
    std::sort(list.printers.begin(), list.printers.end(),
              [](const PrinterDescription& one, const PrinterDescription& other) { return one.name < other.name; });
}

// These are the names readPrinter looks for; one added there has to be asked for here too.
constexpr std::array kAsked{"printer-name",   "printer-type",       "printer-location", "printer-make-and-model",
                            "sides-supported", "media-col-default", "media-col-database"};

}  // namespace

// Falls back from the same size to the printer's default, then to its first paper, and gives null
// only when it has none. The pointer is into `papers` and holds while that list is unchanged.
const PrinterPaper* PrinterDescription::paperLike(const QPageSize& paper) const {
    for (const PrinterPaper& offered : papers)
        if (sameSize(offered.size, paper)) return &offered;
    if (defaultPaper >= 0) return &papers[defaultPaper];
    return papers.isEmpty() ? nullptr : &papers.front();
}

// The match is exact, case included. The pointer is into `printers`, so adding to the list or
// sorting it makes it stale.
const PrinterDescription* PrinterList::find(const QString& name) const {
    for (const PrinterDescription& printer : printers)
        if (printer.name == name) return &printer;
    return nullptr;
}

PrinterList readPrinters(ipp_t* answer) {
    PrinterList list;
    // The loop has no step of its own: either this skips an attribute outside a printer's group or
    // without a name, or readPrinter moves past at least one and returns where it stopped.
    for (ipp_attribute_t* at = ippFirstAttribute(answer); at;) {
        if (ippGetGroupTag(at) != IPP_TAG_PRINTER || !ippGetName(at)) {
            at = ippNextAttribute(answer);
            continue;
        }
        PrinterDescription printer;
        bool isDefault = false;
        at = readPrinter(answer, at, printer, isDefault);
        if (printer.name.isEmpty()) continue;
        if (isDefault) list.defaultPrinter = printer.name;
        list.printers << printer;
    }
    sortByName(list);
    return list;
}

ServerAnswer askForPrinters(ApartWork& work, PrinterList& list) {
    // A question libcups would ask again through a connection of its own would wait without end.
    const OwnConnectionsOnly only;
    QueueConnection connection(only.server(), work);
    // No connection counts as silence where the wait was cancelled, and otherwise as a server that
    // cannot be reached. `list` is untouched in both cases.
    if (!connection.http()) return work.cancelled() ? ServerAnswer::Silent : ServerAnswer::Unreachable;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(kAsked.size()), nullptr,
                  kAsked.data());
    const QueueAnswer answer = askServer(connection.http(), request, "/");
    ippDelete(request);
    if (!answer.isWhole()) return ServerAnswer::Silent;
    // A whole answer with another HTTP status still counts as answered, with no printers.
    list = answer.headStatus() == HTTP_STATUS_OK ? readPrinters(answer.message()) : PrinterList{};
    QStringList instances;
    const QString userDefault = usersDefault(instances);
    addInstances(list, instances);
    // Sorted again because the instances were appended at the end; "Office/draft" now follows
    // "Office".
    sortByName(list);
    // The user's default replaces the server's only where it is listed, so a name left over from a
    // removed queue changes nothing.
    if (list.find(userDefault)) list.defaultPrinter = userDefault;
    return ServerAnswer::Answered;
}

ServerAnswer askWhetherServerAnswers(ApartWork& work) {
    const OwnConnectionsOnly only;
    QueueConnection connection(only.server(), work);
    if (!connection.http()) return work.cancelled() ? ServerAnswer::Silent : ServerAnswer::Unreachable;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    const QueueAnswer answer = askServer(connection.http(), request, "/");
    ippDelete(request);
    // The status is not looked at: a refusal, too, shows that the server answers.
    return answer.isWhole() ? ServerAnswer::Answered : ServerAnswer::Silent;
}

}  // namespace platform
