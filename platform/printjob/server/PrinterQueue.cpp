/*
 * Turns the dialog's settings into the options of a CUPS job. One table names two-sided printing
 * in both directions, so that a keyword and its value always match.
 */
#include "platform/printjob/server/PrinterQueue.h"
#include <utility>

namespace platform {

namespace {

constexpr std::pair<PrintSettings::Sides, const char*> kSides[] = {
    {PrintSettings::Sides::OneSided, "one-sided"},
    {PrintSettings::Sides::LongEdge, "two-sided-long-edge"},
    {PrintSettings::Sides::ShortEdge, "two-sided-short-edge"}};

}  // namespace

QByteArray sidesKeyword(PrintSettings::Sides sides) {
    for (const auto& [named, keyword] : kSides)
        if (named == sides) return keyword;
    return {};
}

std::optional<PrintSettings::Sides> sidesNamed(const QByteArray& keyword) {
    for (const auto& [named, name] : kSides)
        if (keyword == name) return named;
    return std::nullopt;
}

QueueJob queueJobFor(const PrintSettings& settings) {
    QueueJob job{settings.printer, settings.docName, {}};
    const auto option = [&job](const QByteArray& name, const QByteArray& value) { job.options.append({name, value}); };
    // The media name in the settings goes first; the paper's key stands in only where that name is
    // empty.
    option("media", settings.media.isEmpty() ? settings.paper.key().toUtf8() : settings.media);
    if (settings.copies > 1) option("copies", QByteArray::number(settings.copies));
    // Collating matters only among several copies: 3 collated copies send copies=3 and
    // Collate=True, while 1 copy sends neither.
    if (settings.copies > 1 && settings.collate) option("Collate", "True");
    // Where no choice was made, the job says nothing of sides here.
    if (settings.sides) option("sides", sidesKeyword(*settings.sides));
    if (settings.orientation == QPageLayout::Landscape) option("landscape", "true");
    for (const auto& [name, value] : settings.queueOptions) option(name, value);
    return job;
}

}  // namespace platform
