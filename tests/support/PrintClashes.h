#pragma once
// Whether a printout reads cleanly, measured with the fonts it prints in: no text touches
// another text, crosses a line, runs out of the span of the page's lines or past the paper's
// edge.
#include "platform/printing/RecordingCanvas.h"
#include <QStringList>

namespace testing_support {

// One sentence for every clash on the recorded pages; empty when there is none.
QStringList printClashes(const platform::RecordingCanvas& canvas);

}  // namespace testing_support
