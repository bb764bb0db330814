#include "ColumnSizing.h"
#include <algorithm>
#include <cmath>

namespace platform {

QList<ColumnSizing> columnSizings(const QString& widths) {
    QList<ColumnSizing> sizings;
    for (QString width : widths.split(QLatin1Char(','))) {
        width = width.trimmed();
        if (width == QLatin1String("fit")) {
            sizings.append({ColumnSizing::Kind::Fit});
        } else if (width == QLatin1String("rest")) {
            sizings.append({ColumnSizing::Kind::Rest});
        } else {
            width.remove(QLatin1Char('%'));
            sizings.append({ColumnSizing::Kind::Share, width.toDouble()});
        }
    }
    return sizings;
}

QList<int> columnWidths(const QList<ColumnSizing>& sizings, const ColumnNeeds& needs, int listWidth) {
    QList<int> widths(sizings.size(), 0);
    double sum = 0;
    for (qsizetype column = 0; column < sizings.size(); ++column) {
        const ColumnSizing& sizing = sizings[column];
        if (sizing.fitted()) {
            widths[column] = needs.least.value(column);
        } else if (sizing.kind == ColumnSizing::Kind::Share && !sizing.hidden()) {
            const int start = qRound(listWidth * sum / 100);
            sum += sizing.share;
            widths[column] = qRound(listWidth * sum / 100) - start;
        }
    }
    giveTheRest(sizings, needs, listWidth, widths);

    // The fitted columns grow towards the width they want from what the rest columns do not need.
    int spare = 0;
    int wanted = 0;
    for (qsizetype column = 0; column < sizings.size(); ++column) {
        const int more = needs.wanted.value(column) - widths[column];
        if (sizings[column].kind == ColumnSizing::Kind::Rest) spare -= std::min(0, more);
        else if (sizings[column].fitted()) wanted += std::max(0, more);
    }
    if (spare <= 0 || wanted <= 0) return widths;
    for (qsizetype column = 0; column < sizings.size(); ++column)
        if (sizings[column].fitted())
            widths[column] += std::max(0, needs.wanted.value(column) - widths[column]) * std::min(spare, wanted) / wanted;
    giveTheRest(sizings, needs, listWidth, widths);
    return widths;
}

void giveTheRest(const QList<ColumnSizing>& sizings, const ColumnNeeds& needs, int listWidth, QList<int>& widths) {
    int taken = 0;
    qint64 least = 0;
    qint64 wanted = 0;
    QList<qsizetype> rests;
    for (qsizetype column = 0; column < sizings.size(); ++column) {
        if (sizings[column].kind == ColumnSizing::Kind::Rest) {
            rests << column;
            least += needs.least.value(column);
            wanted += std::max(needs.least.value(column), needs.wanted.value(column));
        } else if (!sizings[column].hidden()) {
            taken += widths.value(column);
        }
    }
    // Each takes its least width. With room for more, each takes what it wants and an even part
    // of the room beyond; short of that, a part of the room above the least widths in proportion
    // to what it wants above its own. Parts are cut at rounded running totals.
    const qint64 left = std::max(0, listWidth - taken);
    qint64 given = 0;
    qint64 wantedBefore = 0;
    for (qsizetype place = 0; place < rests.size(); ++place) {
        const qsizetype column = rests[place];
        const int own = needs.least.value(column);
        wantedBefore += std::max(own, needs.wanted.value(column)) - own;
        qint64 upTo = 0;  // the room above the least widths given up to this column
        if (left >= wanted) upTo = wantedBefore + (left - wanted) * (place + 1) / rests.size();
        else if (left > least) upTo = (left - least) * wantedBefore / (wanted - least);
        widths[column] = own + int(upTo - given);
        given = upTo;
    }
}

}  // namespace platform
