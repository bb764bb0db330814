#include "platform/printjob/server/QueueHandOver.h"
#include "platform/printjob/server/QueueAnswer.h"
#include "platform/printjob/server/QueueConnection.h"
#include "platform/printjob/server/QueueFailure.h"
#include "platform/printjob/server/QueueLateJobs.h"
#include <QIODevice>
#include <cstdio>

namespace platform {

namespace {

// The options of a cups_option_t array, freed with it.
class CupsOptions {
public:
    CupsOptions() = default;
    ~CupsOptions() { cupsFreeOptions(count_, options_); }
    CupsOptions(const CupsOptions&) = delete;
    CupsOptions& operator=(const CupsOptions&) = delete;

    void add(const char* name, const char* value) { count_ = cupsAddOption(name, value, count_, &options_); }
    int count() const { return count_; }
    cups_option_t* options() const { return options_; }

private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

// The queue as the server describes it; freed with it. libcups asks and reads the answer itself, so
// the connection waits without end meanwhile. Its options are not the job's: the server applies the
// queue's own defaults, and the job carries the user's (lpoptions) as the dialog read and showed
// them, where libcups would read them again from the home its thread first saw.
class QueueDestination {
public:
    QueueDestination(QueueConnection& connection, const QByteArray& queue, const QByteArray& instance)
        : destination_(lookUp(connection, queue, instance)) {}
    ~QueueDestination() {
        if (destination_) cupsFreeDests(1, destination_);
    }
    QueueDestination(const QueueDestination&) = delete;
    QueueDestination& operator=(const QueueDestination&) = delete;

    // False: the server did not describe the queue.
    bool isDescribed() const { return destination_ != nullptr; }

private:
    static cups_dest_t* lookUp(QueueConnection& connection, const QByteArray& queue, const QByteArray& instance) {
        const WaitsWithoutEnd withoutEnd(connection);
        const char* instanceName = instance.isEmpty() ? nullptr : instance.constData();
        return cupsGetNamedDest(connection.http(), queue.constData(), instanceName);
    }

    cups_dest_t* destination_;
};

// The queue's address and resource on the server, as cupsStartDocument names them.
struct QueueAddress {
    explicit QueueAddress(const QByteArray& queue) {
        httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                         queue.constData());
        std::snprintf(resource, sizeof resource, "/printers/%s", queue.constData());
    }
    char uri[HTTP_MAX_URI];
    char resource[HTTP_MAX_URI];
};

// Asks the server to make the job, as cupsCreateDestJob asks, and reads its answer.
QueueAnswer createJob(http_t* http, const QByteArray& queue, const QByteArray& title, const CupsOptions& options) {
    const QueueAddress address(queue);
    ipp_t* request = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, address.uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    for (const ipp_tag_t group : {IPP_TAG_OPERATION, IPP_TAG_JOB, IPP_TAG_SUBSCRIPTION})
        cupsEncodeOptions2(request, options.count(), options.options(), group);
    QueueAnswer answer = askServer(http, request, address.resource);
    ippDelete(request);
    return answer;
}

// The document goes to the server in blocks of this size, Cancel looked at between them.
constexpr qint64 kBlock = 64 * 1024;

HandOver stopped(const ApartWork& work, const QString& reason) {
    if (work.cancelled()) return {HandOver::Outcome::Cancelled, {}};
    return {HandOver::Outcome::Failed, reason};
}

// A step of libcups's on `http` that failed, told as what happened.
HandOver refused(const ApartWork& work, http_t* http, const QueueJob& job) {
    if (work.cancelled()) return {HandOver::Outcome::Cancelled, {}};
    return {HandOver::Outcome::Failed, failureReason(http, job.printer)};
}

// A request whose answer refused it or never came whole.
HandOver refused(const ApartWork& work, http_t* http, const QueueAnswer& answer, const QueueJob& job) {
    if (work.cancelled()) return {HandOver::Outcome::Cancelled, {}};
    return {HandOver::Outcome::Failed, failureReason(http, answer, job.printer)};
}

// The server's answer to the document, once its last block has been sent: the request ends with
// an empty block.
QueueAnswer documentAnswer(http_t* http) {
    const bool ended = httpWrite2(http, "", 0) >= 0;
    QueueAnswer answer(http, ended ? HTTP_STATUS_CONTINUE : HTTP_STATUS_ERROR);
    answer.read();
    return answer;
}

// The document, as the only one of job `id`.
HandOver sendDocument(http_t* http, const QueueJob& job, const char* queue, int id, QIODevice& document,
                      ApartWork& work) {
    const QByteArray title = job.title.toUtf8();
    if (cupsStartDocument(http, queue, id, title.constData(), CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return refused(work, http, job);
    if (!document.seek(0)) return stopped(work, document.errorString());
    QByteArray block(kBlock, Qt::Uninitialized);
    for (;;) {
        if (work.cancelled()) return stopped(work, {});
        const qint64 read = document.read(block.data(), block.size());
        if (read < 0) return stopped(work, document.errorString());
        if (read == 0) break;
        if (cupsWriteRequestData(http, block.constData(), size_t(read)) != HTTP_STATUS_CONTINUE) {
            // A server that stops reading a document part-way says why before it closes the
            // connection: its answer waits behind the write that failed.
            if (!work.cancelled() && httpError(http) != 0) return refused(work, http, documentAnswer(http), job);
            return refused(work, http, job);
        }
    }
    const QueueAnswer answer = documentAnswer(http);
    if (answer.headStatus() != HTTP_STATUS_OK || answer.status() >= IPP_STATUS_REDIRECTION_OTHER_SITE)
        return refused(work, http, answer, job);
    return {HandOver::Outcome::Queued, {}};
}

// Job and document over one connection, closed before a job it made is withdrawn, so that the
// server drops a document it has not read whole.
HandOver createAndSend(const QByteArray& server, const QueueJob& job, const QByteArray& queue,
                       const QByteArray& instance, QIODevice& document, ApartWork& work, int& id) {
    QueueConnection connection(server, work);
    http_t* http = connection.http();
    if (!http) return stopped(work, serverNotAnswering());
    const QueueDestination destination(connection, queue, instance);
    if (!destination.isDescribed()) return refused(work, http, job);
    CupsOptions options;
    for (const auto& [option, value] : job.options) options.add(option.constData(), value.constData());
    if (work.cancelled()) return stopped(work, {});
    QueueAnswer created = createJob(http, queue, job.title.toUtf8(), options);
    id = created.integer("job-id");
    if (created.headStatus() == HTTP_STATUS_OK && created.status() < IPP_STATUS_REDIRECTION_OTHER_SITE && id > 0)
        return sendDocument(http, job, queue.constData(), id, document, work);
    if (!work.cancelled()) return refused(work, http, created, job);
    // Cancelled while the server had not answered yet: it makes the job once it reads the request.
    if (!created.isWhole() && httpGetState(http) != HTTP_STATE_WAITING)
        withdrawOnceMade(std::move(connection), std::move(created), queue);
    return stopped(work, {});
}

// Cancels job `id` and takes it out of the queue's history. A server that does not answer now
// finds the request when it comes back.
void withdraw(const QByteArray& server, const QByteArray& queue, int id, ApartWork& work) {
    QueueConnection connection = QueueConnection::forWithdrawal(server, work);
    if (!connection.http()) return;
    cupsCancelJob2(connection.http(), queue.constData(), id, 1);
    if (httpGetState(connection.http()) != HTTP_STATE_WAITING) connection.keepOpen();
}

}  // namespace

HandOver queueDocument(const QueueJob& job, QIODevice& document, ApartWork& work) {
    const QByteArray name = job.printer.toUtf8();
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray queue = slash < 0 ? name : name.left(slash);
    const QByteArray instance = slash < 0 ? QByteArray() : name.mid(slash + 1);
    const OwnConnectionsOnly only;
    int id = 0;
    const HandOver handOver = createAndSend(only.server(), job, queue, instance, document, work, id);
    if (handOver.outcome != HandOver::Outcome::Queued && id != 0) withdraw(only.server(), queue, id, work);
    return handOver;
}

}  // namespace platform
