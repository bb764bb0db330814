#pragma once
// What the floor of printed text and the layouts' narrowing hold of each text of a printout, read
// from the PDF file it was printed to and set against the same printout drawn on a recording
// canvas. Every text is printed at its place, its size (up the page) no smaller than the floor.
// Across the page, a text that fits its room is printed as wide as its face is at that size, so
// no narrower than the floor in that face; a text longer than its room is narrowed to fit it and
// no further, however narrow that makes it.
#include "platform/printjob/pages/PaperPlacement.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include <QStringList>

namespace testing_support {

// One sentence for every text `pdf` prints otherwise, or does not print, and for every text it
// prints that the printout did not draw. `canvas` holds the printout laid out for the page it was
// printed on, and `placement` puts that page on the paper.
QStringList printedSizeFaults(const QString& pdf, const platform::RecordingCanvas& canvas,
                              const platform::PagePlacement& placement);

}  // namespace testing_support
