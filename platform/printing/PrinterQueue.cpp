/*
 * Turns a printer's settings into CUPS options and submits a file with them. The work has two
 * stages: queueJobFor copies what it needs out of the QPrinter, and queueFile later works from
 * that copy alone. Options are layered, with the settings read from the printer first, then the
 * dialog's own, which replace those of the same name, and last the queue's defaults, which only
 * fill gaps.
 */
#include "platform/printing/PrinterQueue.h"
#include <QFile>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <cups/cups.h>

namespace platform {

namespace {

// Where Qt keeps the options the print dialog chose for the queue.
const auto kQueueOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Automatic duplex turns on the long edge for portrait and on the short edge for landscape.
// DuplexNone leaves the switch and is named outright as one-sided, so a two-sided default of the
// queue cannot take its place.
QByteArray sides(const QPrinter& printer) {
    switch (printer.duplex()) {
    case QPrinter::DuplexNone: break;
    case QPrinter::DuplexAuto:
        return printer.pageLayout().orientation() == QPageLayout::Portrait ? "two-sided-long-edge"
                                                                             : "two-sided-short-edge";
    case QPrinter::DuplexLongSide: return "two-sided-long-edge";
    case QPrinter::DuplexShortSide: return "two-sided-short-edge";
    }
    return "one-sided";
}

// The options of a cups_option_t array, freed with it.
class CupsOptions {
public:
    CupsOptions() = default;
    ~CupsOptions() { cupsFreeOptions(count_, options_); }
    // Not copyable, because two objects holding the same array would free it twice.
    CupsOptions(const CupsOptions&) = delete;
    CupsOptions& operator=(const CupsOptions&) = delete;

    // CUPS may move the array as it grows and returns the new count, so pointer and count are both
    // updated on each call. Adding a name already present replaces its value.
    void add(const char* name, const char* value) { count_ = cupsAddOption(name, value, count_, &options_); }
    bool has(const char* name) const { return cupsGetOption(name, count_, options_) != nullptr; }
    int count() const { return count_; }
    cups_option_t* options() const { return options_; }

private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

// The queue's own defaults (its lpoptions) for what the job leaves unsaid.
void addQueueDefaults(const QByteArray& queue, const QByteArray& instance, CupsOptions& options) {
    // CUPS takes a null instance for the plain queue, so an empty one is not passed as an empty
    // string.
    cups_dest_t* destination =
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!destination) return;
    for (int at = 0; at < destination->num_options; ++at)
        if (!options.has(destination->options[at].name))
            options.add(destination->options[at].name, destination->options[at].value);
    cupsFreeDests(1, destination);
}

}  // namespace

QueueJob queueJobFor(const QPrinter& printer) {
    QueueJob job{printer.printerName(), printer.docName(), {}};
    const auto option = [&job](const QByteArray& name, const QByteArray& value) { job.options.append({name, value}); };
    option("media", printer.pageLayout().pageSize().key().toUtf8());
    const int copies = printer.copyCount();
    if (copies > 1) option("copies", QByteArray::number(copies));
    if (copies > 1 && printer.collateCopies()) option("Collate", "True");
    option("sides", sides(printer));
    if (printer.pageLayout().orientation() == QPageLayout::Landscape) option("landscape", "true");
    const QStringList chosen = dialogQueueOptions(printer);
    // The list alternates names and values: four entries make two options. A last name without a
    // value is dropped. Appended at the end, these win over the options above when queueFile adds
    // them in order.
    for (qsizetype at = 0; at + 1 < chosen.size(); at += 2) option(chosen[at].toUtf8(), chosen[at + 1].toUtf8());
    return job;
}

QStringList dialogQueueOptions(const QPrinter& printer) {
    // A property that was never set gives an empty list, as does a printer without an engine.
    return printer.printEngine() ? printer.printEngine()->property(kQueueOptions).toStringList() : QStringList();
}

void setDialogQueueOptions(QPrinter& printer, const QStringList& options) {
    if (printer.printEngine()) printer.printEngine()->setProperty(kQueueOptions, options);
}

bool queueFile(const QueueJob& job, const QString& file) {
    const QByteArray name = job.printer.toUtf8();
    // A printer name may carry an instance after a slash: "office/draft" is split into the queue
    // "office" and the instance "draft", while "office" alone has no instance.
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray queue = slash < 0 ? name : name.left(slash);
    CupsOptions options;
    for (const auto& [option, value] : job.options) options.add(option.constData(), value.constData());
    addQueueDefaults(queue, slash < 0 ? QByteArray() : name.mid(slash + 1), options);
    // CUPS answers with the job's number, or 0 when it failed.
    return cupsPrintFile(queue.constData(), QFile::encodeName(file).constData(), job.title.toUtf8().constData(),
                         options.count(), options.options()) != 0;
}

}  // namespace platform
