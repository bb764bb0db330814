#pragma once
// The floor of printing to a PDF file: the texts and rules of a printout written straight to a
// QPdfWriter on this thread, with nothing measured, narrowed or handed between threads.
#include "platform/printjob/pages/PageCanvas.h"
#include <QString>
#include <functional>

namespace bench {

// Writes what `draw` draws into `file`; returns the seconds taken.
double writeStraight(const std::function<void(platform::PageCanvas&)>& draw, const QString& file);

}  // namespace bench
