#pragma once
// The one page loop of every printout: a sheet for each page chosen, in order, on a PDF writer,
// stopping at Cancel.
#include "platform/printjob/Printout.h"
#include "platform/printjob/ApartWork.h"
#include <QList>

class QPdfWriter;

namespace platform {

enum class Painted { Whole, Cancelled, Failed };

// On the print worker: paints `pages` of `printout` on `writer`, whose page layout puts the
// origin at the paper's corner, telling `work` each page's ordinal before it.
Painted paintChosenPages(QPdfWriter& writer, QMarginsF unprintable, const QList<int>& pages, const Printout& printout,
                   ApartWork& work);

}  // namespace platform
