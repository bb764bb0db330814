#pragma once
// What the pages of a printout are painted on: a painter begun on a paged device at its
// resolution, with its origin at the paper's corner, and the paper's measures.
#include <QMarginsF>
#include <QSizeF>

class QPagedPaintDevice;
class QPainter;

namespace platform {

struct Sheet {
    QPainter& painter;
    QPagedPaintDevice& device;
    double resolution;      // device pixels an inch
    QSizeF paper;           // in points
    QMarginsF unprintable;  // in points, on the page as turned: what the printer cannot print on; nothing for a file
};

}  // namespace platform
