#include "platform/printjob/QueueHandOver.h"
#include "platform/printjob/QueueConnection.h"
#include <QIODevice>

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
    bool has(const char* name) const { return cupsGetOption(name, count_, options_) != nullptr; }
    int count() const { return count_; }
    cups_option_t* options() const { return options_; }

private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

// The document goes to the server in blocks of this size, Cancel looked at between them.
constexpr qint64 kBlock = 64 * 1024;

// The queue's own defaults (its lpoptions) for what the job leaves unsaid.
void addQueueDefaults(http_t* http, const QByteArray& queue, const QByteArray& instance, CupsOptions& options) {
    cups_dest_t* destination =
        cupsGetNamedDest(http, queue.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!destination) return;
    for (int at = 0; at < destination->num_options; ++at)
        if (!options.has(destination->options[at].name))
            options.add(destination->options[at].name, destination->options[at].value);
    cupsFreeDests(1, destination);
}

HandOver stopped(const ApartWork& work, const QString& reason) {
    if (work.cancelled()) return {HandOver::Outcome::Cancelled, {}};
    return {HandOver::Outcome::Failed, reason};
}

// A step libcups refused, in the server's words.
HandOver refused(const ApartWork& work) { return stopped(work, QString::fromUtf8(cupsLastErrorString())); }

// The document, as the only one of job `id`.
HandOver sendDocument(http_t* http, const QueueJob& job, const char* queue, int id, QIODevice& document,
                      ApartWork& work) {
    const QByteArray title = job.title.toUtf8();
    if (cupsStartDocument(http, queue, id, title.constData(), CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE)
        return refused(work);
    if (!document.seek(0)) return stopped(work, document.errorString());
    QByteArray block(kBlock, Qt::Uninitialized);
    for (;;) {
        if (work.cancelled()) return stopped(work, {});
        const qint64 read = document.read(block.data(), block.size());
        if (read < 0) return stopped(work, document.errorString());
        if (read == 0) break;
        if (cupsWriteRequestData(http, block.constData(), size_t(read)) != HTTP_STATUS_CONTINUE) return refused(work);
    }
    if (cupsFinishDocument(http, queue) >= IPP_STATUS_REDIRECTION_OTHER_SITE) return refused(work);
    return {HandOver::Outcome::Queued, {}};
}

// Job and document over one connection, closed before a job it made is withdrawn, so that the
// server drops a document it has not read whole.
HandOver createAndSend(const QByteArray& server, const QueueJob& job, const QByteArray& queue,
                       const QByteArray& instance, QIODevice& document, ApartWork& work, int& id) {
    const QueueConnection connection(server, work);
    if (!connection.http()) return stopped(work, {});
    CupsOptions options;
    for (const auto& [option, value] : job.options) options.add(option.constData(), value.constData());
    addQueueDefaults(connection.http(), queue, instance, options);
    if (work.cancelled()) return stopped(work, {});
    id = cupsCreateJob(connection.http(), queue.constData(), job.title.toUtf8().constData(), options.count(),
                       options.options());
    if (id == 0) return refused(work);
    return sendDocument(connection.http(), job, queue.constData(), id, document, work);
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
