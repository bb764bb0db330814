#pragma once
// A help page or text file longer than the viewer lays out at once is shown cut: its first
// part, ending after a whole tag or line, then a note that says so. The view lays out and
// lays out again (on every resize, on a jump to the end) all the text it holds, so only
// a bounded text keeps every click and scroll quick.
#include <QByteArray>
#include <QString>

class QIODevice;

namespace help {

// The most bytes of a file that the viewer shows.
constexpr qsizetype kLongestShownPart = 32 * 1024;

struct ShownPart {
    QByteArray bytes;
    bool cut = false;
};

// The whole file when it holds at most kLongestShownPart bytes. A longer one is cut there,
// after the last ">" or line feed of that part (in UTF-16 code units for a file that starts
// with a UTF-16 byte-order mark), or at the limit when the part holds neither.
ShownPart readShownPart(QIODevice& file);

// The note put after the text of a part that was cut.
QString cutNote();

}  // namespace help
