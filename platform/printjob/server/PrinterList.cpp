#include "platform/printjob/server/PrinterList.h"
#include "platform/printjob/server/PrinterAttributes.h"
#include "platform/printjob/server/PrinterPpd.h"
#include "platform/printjob/server/QueueAnswer.h"
#include "platform/printjob/server/QueueConnection.h"
#include "platform/printjob/server/UsersPrinterDefaults.h"
#include <QSizeF>
#include <cups/pwg.h>
#include <optional>
#include <utility>

namespace platform {

namespace {

PrinterDescription describeAFile() {
    PrinterDescription file;
    for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
        if (QPageSize::PageSizeId(id) == QPageSize::Custom) continue;
        const QPageSize paper{QPageSize::PageSizeId(id)};
        file.papers << PrinterPaper{paper.name(), paper, {}, {}};
    }
    file.takesCustomPaper = true;
    return file;
}

// A queue's PPD, as the server holds it; empty where it has none; none where it sent none whole.
std::optional<QByteArray> askForPpd(http_t* http, const QString& queue) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                     queue.toUtf8().constData());
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PPD);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    const QueueAnswer answer = askServer(http, request, "/");
    ippDelete(request);
    if (!answer.isWhole()) return std::nullopt;
    if (answer.headStatus() != HTTP_STATUS_OK || answer.status() != IPP_STATUS_OK) return QByteArray();
    return answer.data();
}

// A step of the question's own done: the time it took is no silence of the server's.
bool goneOn(ApartWork& work) { return work.beginStep(work.step() + 1); }

// `printer`'s PPD taken into it, the user's own options shown through it. An instance is its
// queue's printer.
ServerAnswer describeByItsPpd(http_t* http, ApartWork& work, PrinterDescription& printer) {
    const std::optional<QByteArray> ppd = askForPpd(http, printer.name.section('/', 0, 0));
    if (!ppd || !goneOn(work)) return ServerAnswer::Silent;
    if (describeFromPpd(*ppd, printer)) showUsersOptions(printer);
    printer.ownDescriptionAsked = true;
    return ServerAnswer::Answered;
}

// Each queue the user set options for is described by its PPD: only it tells what the options
// set in its own words ("Duplex=DuplexNoTumble") choose.
ServerAnswer describeWhereTheUserSetOptions(http_t* http, ApartWork& work, PrinterList& list) {
    for (PrinterDescription& printer : list.printers) {
        if (printer.isClass || printer.usersOptions.isEmpty()) continue;
        if (const ServerAnswer answer = describeByItsPpd(http, work, printer); answer != ServerAnswer::Answered)
            return answer;
    }
    return ServerAnswer::Answered;
}

}  // namespace

bool isPaperKeyword(const QByteArray& keyword) {
    for (const char* paper : {"media", "PageSize", "PageRegion"})
        if (keyword.compare(paper, Qt::CaseInsensitive) == 0) return true;
    return false;
}

bool samePaper(const QPageSize& one, const QPageSize& other) {
    return one.isEquivalentTo(other) || one.sizePoints() == other.sizePoints();
}

void choosePaper(PrintSettings& settings, const PrinterPaper& paper) {
    settings.paper = paper.size;
    settings.unprintable = paper.unprintable;
    settings.media = paper.media;
}

int PrinterOption::indexOf(const QByteArray& value) const {
    for (qsizetype at = 0; at < choices.size(); ++at)
        if (choices[at].value == value) return int(at);
    return -1;
}

// Of two names for one size ("ANSI A", "US Letter"), the printer's own paper, else the one a job
// names as Qt keys the paper ("Letter").
const PrinterPaper* PrinterDescription::paperLike(const QPageSize& paper) const {
    const PrinterPaper* own = defaultPaper >= 0 ? &papers[defaultPaper] : nullptr;
    if (own && samePaper(own->size, paper)) return own;
    const PrinterPaper* like = nullptr;
    for (const PrinterPaper& offered : papers)
        if (samePaper(offered.size, paper) && (!like || offered.media == paper.key().toUtf8())) like = &offered;
    if (like) return like;
    return own ? own : papers.isEmpty() ? nullptr : &papers.front();
}

const PrinterPaper* PrinterDescription::usersPaper() const {
    // The last the user set, in IPP's words or the PPD's.
    const QByteArray* named = nullptr;
    for (const auto& [keyword, value] : usersOptions)
        if (isPaperKeyword(keyword)) named = &value;
    if (!named) return nullptr;
    for (const PrinterPaper& paper : papers)
        if (paper.media == *named) return &paper;
    // As libcups reads a paper's name: by its PWG name, its legacy name, or a PPD's.
    const pwg_media_t* media = pwgMediaForPWG(named->constData());
    if (!media) media = pwgMediaForLegacy(named->constData());
    if (!media) media = pwgMediaForPPD(named->constData());
    if (!media) return nullptr;
    const QPageSize size(QSizeF(media->width / 100.0, media->length / 100.0), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    const PrinterPaper* like = paperLike(size);
    return like && samePaper(like->size, size) ? like : nullptr;
}

const PrinterPaper* PrinterDescription::ownPaper() const {
    return defaultPaper >= 0 && defaultPaper < papers.size() ? &papers[defaultPaper] : nullptr;
}

const PrinterOption* PrinterDescription::jobOption(const QByteArray& keyword) const {
    for (const PrinterOption& option : jobOptions)
        if (option.keyword == keyword) return &option;
    return nullptr;
}

const PrinterDescription& aFile() {
    static const PrinterDescription file = describeAFile();
    return file;
}

const PrinterDescription* PrinterList::find(const QString& name) const {
    for (const PrinterDescription& printer : printers)
        if (printer.name == name) return &printer;
    return nullptr;
}

PrinterDescription* PrinterList::find(const QString& name) {
    return const_cast<PrinterDescription*>(std::as_const(*this).find(name));
}

ServerAnswer askForPrinters(ApartWork& work, PrinterList& list) {
    // Begun: the wait for the server starts now, not while the question waited for the thread.
    if (!goneOn(work)) return ServerAnswer::Silent;
    // A question libcups would ask again through a connection of its own would wait without end.
    const OwnConnectionsOnly only;
    QueueConnection connection(only.server(), work);
    if (!connection.http()) return work.cancelled() ? ServerAnswer::Silent : ServerAnswer::Unreachable;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(kPrinterAttributes.size()),
                  nullptr, kPrinterAttributes.data());
    const QueueAnswer answer = askServer(connection.http(), request, "/");
    ippDelete(request);
    if (!answer.isWhole() || !goneOn(work)) return ServerAnswer::Silent;
    PrinterList described = answer.headStatus() == HTTP_STATUS_OK ? readPrinters(answer.message()) : PrinterList{};
    applyUsersDefaults(readUsersPrinterDefaults(), described);
    if (const ServerAnswer answer = describeWhereTheUserSetOptions(connection.http(), work, described);
        answer != ServerAnswer::Answered)
        return answer;
    list = described;
    return ServerAnswer::Answered;
}

ServerAnswer askForOwnDescription(ApartWork& work, PrinterDescription& printer) {
    if (printer.isClass) {
        printer.ownDescriptionAsked = true;
        return ServerAnswer::Answered;
    }
    if (!goneOn(work)) return ServerAnswer::Silent;
    const OwnConnectionsOnly only;
    QueueConnection connection(only.server(), work);
    if (!connection.http()) return work.cancelled() ? ServerAnswer::Silent : ServerAnswer::Unreachable;
    return describeByItsPpd(connection.http(), work, printer);
}

ServerAnswer askWhetherServerAnswers(ApartWork& work) {
    if (!goneOn(work)) return ServerAnswer::Silent;
    const OwnConnectionsOnly only;
    QueueConnection connection(only.server(), work);
    if (!connection.http()) return work.cancelled() ? ServerAnswer::Silent : ServerAnswer::Unreachable;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    const QueueAnswer answer = askServer(connection.http(), request, "/");
    ippDelete(request);
    return answer.isWhole() ? ServerAnswer::Answered : ServerAnswer::Silent;
}

}  // namespace platform
