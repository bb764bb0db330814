#pragma once
// How a list's columns take their widths, as its control table writes them: "10%" is a share of
// the list's width ("0%" hides a column that keeps data), "fit" is as wide as the widest text the
// column holds now (a figure: a number, a date, an amount), "code" is fitted too but may give way
// (a code or a unit), "rest" takes what the others leave (several rest columns each take their
// widest text first and share the room beyond; short of room, the shorter texts show whole first
// and the longer share what is left). A fitted column is never narrower than the least width the
// list gives it (its heading and its widest text). A rest column keeps its heading whole while
// there is room for it; short of that, the rest columns give up their room, the longest heading
// first, down to a readable word of the heading, so that the figures stay whole and in view; short
// of room still, the code columns give way alike, their texts cut; only then does the list scroll
// sideways.
#include <QList>
#include <QString>

namespace platform {

struct ColumnSizing {
    enum class Kind { Share, Fit, Code, Rest };
    Kind kind = Kind::Share;
    double share = 0;  // percent of the list's width, for a share

    bool hidden() const { return kind == Kind::Share && share <= 0; }
    bool fitted() const { return kind == Kind::Fit || kind == Kind::Code; }
    bool givesWay() const { return kind == Kind::Code || kind == Kind::Rest; }
};

QList<ColumnSizing> columnSizings(const QString& widths);  // "10%,0%,fit,code,rest"

// What a heading that gives way still shows: its first word, cut to a few letters and an ellipsis
// where it is longer ("Description" shows "Desc…", "Item Code" "Item…", "Tax" stays whole).
QString headingGivenWay(const QString& heading);

// What the fitted and rest columns need, by column: the least width they take, the width they
// take when the list has room (a fitted text with some space beside it, a rest column's widest
// text), and the width a code or rest column gives way down to (its heading given way).
struct ColumnNeeds {
    QList<int> least;
    QList<int> wanted;
    QList<int> yieldedTo;

    bool operator==(const ColumnNeeds&) const = default;
};

// The width of each column in a list `listWidth` wide (0 for a hidden one). Shares are cut at
// rounded running totals, so shares of 100% fill the width exactly; the rest columns share what
// is left, and the code columns give way where that is too little.
QList<int> columnWidths(const QList<ColumnSizing>& sizings, const ColumnNeeds& needs, int listWidth);
// Sets the widths of the rest columns to what the other columns of `widths` leave.
void giveTheRest(const QList<ColumnSizing>& sizings, const ColumnNeeds& needs, int listWidth, QList<int>& widths);

}  // namespace platform
