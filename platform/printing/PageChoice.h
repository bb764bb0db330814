#pragma once
// Which pages of a printout the print dialog asked for, and in what order.
#include <QList>

class QPrinter;

namespace platform {

// The pages, as indexes from 0 into a printout of `pageCount` pages: the range asked for (every
// page when none), the last first when asked, and each copy asked for where the printer does
// not make copies itself (a PDF file), collated or page by page.
QList<int> chosenPages(const QPrinter& printer, int pageCount);

}  // namespace platform
