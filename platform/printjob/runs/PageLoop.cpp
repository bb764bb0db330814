#include "platform/printjob/runs/PageLoop.h"
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace platform {

Painted paintChosenPages(QPdfWriter& writer, QMarginsF unprintable, const QList<int>& pages, const Printout& printout,
                         const PrintTarget& target, ApartWork& work) {
    QPainter painter;
    if (!painter.begin(&writer)) return Painted::Failed;
    const Sheet sheet{painter, writer, double(writer.resolution()), writer.pageLayout().fullRect(QPageLayout::Point).size(),
                      unprintable};
    const std::function<void(int)> draw = printout.drawerOn(sheet);
    for (qsizetype index = 0; index < pages.size(); ++index) {
        if (!work.beginStep(int(index) + 1)) break;
        if (index > 0) writer.newPage();
        draw(pages[index]);
        // Nothing more reaches the file: the pages left would be drawn for nothing.
        if (target.writeFailed()) break;
    }
    // What was written goes with the file it was written to when cancelled.
    const bool ended = painter.end();
    if (work.cancelled()) return Painted::Cancelled;
    return ended && !target.writeFailed() ? Painted::Whole : Painted::Failed;
}

}  // namespace platform
