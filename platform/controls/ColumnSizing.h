#pragma once
// How a list's columns take their widths, as its control table writes them: "10%" is a share of
// the list's width ("0%" hides a column that keeps data), "fit" is as wide as the widest text the
// column holds now, "rest" takes what the others leave (several rest columns each take their
// widest text first and share the room beyond; short of room, the shorter texts show whole first
// and the longer share what is left). A fitted column is never narrower than the least width the
// list gives it (its heading and its widest text). A rest column keeps its heading whole while
// there is room for it; short of that, the rest columns give up their room, the longest heading
// first, down to the heading's first letter, so that what the fitted columns show stays whole and
// in view; only then does the list scroll sideways.
#include <QList>
#include <QString>

namespace platform {

struct ColumnSizing {
    enum class Kind { Share, Fit, Rest };
    Kind kind = Kind::Share;
    double share = 0;  // percent of the list's width, for a share

    bool hidden() const { return kind == Kind::Share && share <= 0; }
    bool fitted() const { return kind == Kind::Fit; }
};

QList<ColumnSizing> columnSizings(const QString& widths);  // "10%,0%,fit,rest"

// What the fitted and rest columns need, by column: the least width they take, the width they
// take when the list has room (a fitted text with some space beside it, a rest column's widest
// text), and the width a rest column gives way down to (its heading's first letter and an ellipsis).
struct ColumnNeeds {
    QList<int> least;
    QList<int> wanted;
    QList<int> yieldedTo;

    bool operator==(const ColumnNeeds&) const = default;
};

// The width of each column in a list `listWidth` wide (0 for a hidden one). Shares are cut at
// rounded running totals, so shares of 100% fill the width exactly; the rest columns share what
// is left.
QList<int> columnWidths(const QList<ColumnSizing>& sizings, const ColumnNeeds& needs, int listWidth);
// Sets the widths of the rest columns to what the other columns of `widths` leave.
void giveTheRest(const QList<ColumnSizing>& sizings, const ColumnNeeds& needs, int listWidth, QList<int>& widths);

}  // namespace platform
