#pragma once
// Whether a printout reads cleanly, measured with the fonts it prints in and in the PDF file it
// was printed to: no text touches another text, comes near a line, runs out of the span of
// the page's lines or past the paper's edge.
#include "platform/printjob/pages/RecordingCanvas.h"
#include <QStringList>

namespace testing_support {

// One sentence for every clash on the recorded pages; empty when there is none.
QStringList printClashes(const platform::RecordingCanvas& canvas);

// The same read back from the PDF file the printout was printed to, where the room is seen:
// each text, as the boxes of its words (from the first letter's advance to the last one's, and
// the font's height), keeps 2 points from the rules' strokes and from the other texts beside
// it, and does not reach over or under them. `recorded` is the same printout on the recording
// canvas; it tells which words make one text.
QStringList pdfClashes(const QString& pdf, const platform::RecordingCanvas& recorded);

}  // namespace testing_support
