/*
 * Builds a QueueJob from the print settings as name and value pairs, without asking a server. One
 * copy and any orientation but landscape go unsaid, while media and sides are named for each job.
 */
#include "platform/printjob/PrinterQueue.h"

namespace platform {

namespace {

QByteArray sides(PrintSettings::Sides sides) {
    switch (sides) {
    case PrintSettings::Sides::OneSided: break;
    case PrintSettings::Sides::LongEdge: return "two-sided-long-edge";
    case PrintSettings::Sides::ShortEdge: return "two-sided-short-edge";
    }
    return "one-sided";
}

}  // namespace

QueueJob queueJobFor(const PrintSettings& settings) {
    QueueJob job{settings.printer, settings.docName, {}};
    const auto option = [&job](const QByteArray& name, const QByteArray& value) { job.options.append({name, value}); };
    option("media", settings.media.isEmpty() ? settings.paper.key().toUtf8() : settings.media);
    if (settings.copies > 1) option("copies", QByteArray::number(settings.copies));
    if (settings.copies > 1 && settings.collate) option("Collate", "True");
    // Said even when one-sided, since the hand-over fills in the queue's own default for any name
    // left out.
    option("sides", sides(settings.sides));
    if (settings.orientation == QPageLayout::Landscape) option("landscape", "true");
    for (const auto& [name, value] : settings.queueOptions) option(name, value);
    return job;
}

}  // namespace platform
