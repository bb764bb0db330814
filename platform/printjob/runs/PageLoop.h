#pragma once
// The one page loop of every printout: a sheet for each page chosen, in order, on a PDF writer,
// stopping at Cancel and at the first write that fails.
#include "platform/printjob/runs/Printout.h"
#include "platform/printjob/apart/ApartWork.h"
#include "platform/printjob/runs/PrintTarget.h"
#include <QList>

class QPdfWriter;

namespace platform {

enum class Painted { Whole, Cancelled, Failed };

// On the print worker: paints `pages` of `printout` on `writer`, whose page layout puts the
// origin at the paper's corner and which writes to `target`, telling `work` each page's ordinal
// before it.
Painted paintChosenPages(QPdfWriter& writer, QMarginsF unprintable, const QList<int>& pages, const Printout& printout,
                         const PrintTarget& target, ApartWork& work);

}  // namespace platform
