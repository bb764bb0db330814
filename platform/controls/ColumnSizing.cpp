#include "ColumnSizing.h"
#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {

namespace {

// What columns take together when none is wider than `level`, unless its low width is.
qint64 takenUpTo(qint64 level, const QList<int>& low, const QList<int>& high) {
    qint64 taken = 0;
    for (qsizetype place = 0; place < low.size(); ++place)
        taken += std::max<qint64>(low[place], std::min<qint64>(level, high[place]));
    return taken;
}

// Widths from `low` towards `high` that take `room` together: every column grows up to one level,
// the highest that the room allows, so the narrower show whole first, and the pixels left over go
// to the first columns still short.
QList<int> sharedUpTo(qint64 room, const QList<int>& low, const QList<int>& high) {
    qint64 reached = 0;
    qint64 highest = *std::max_element(high.cbegin(), high.cend());
    while (reached < highest) {
        const qint64 level = (reached + highest + 1) / 2;
        if (takenUpTo(level, low, high) <= room) reached = level;
        else highest = level - 1;
    }
    qint64 over = std::max<qint64>(0, room - takenUpTo(reached, low, high));
    QList<int> widths;
    for (qsizetype place = 0; place < low.size(); ++place) {
        int width = int(std::max<qint64>(low[place], std::min<qint64>(reached, high[place])));
        if (over > 0 && low[place] <= reached && reached < high[place]) {
            ++width;
            --over;
        }
        widths << width;
    }
    return widths;
}

// Where the shown columns are wider together than the list, the code columns give way, the
// widest first, down to their headings given way.
void codesGiveWay(const QList<ColumnSizing>& sizings, const ColumnNeeds& needs, int listWidth, QList<int>& widths) {
    qint64 shown = 0;
    QList<qsizetype> codes;
    QList<int> given;
    QList<int> whole;
    for (qsizetype column = 0; column < sizings.size(); ++column) {
        if (sizings[column].hidden()) continue;
        shown += widths[column];
        if (sizings[column].kind != ColumnSizing::Kind::Code) continue;
        codes << column;
        whole << widths[column];
        given << std::min(widths[column], needs.yieldedTo.value(column));
    }
    const qint64 over = shown - listWidth;
    if (over <= 0 || codes.isEmpty()) return;
    const qint64 codesWidth = std::accumulate(whole.cbegin(), whole.cend(), qint64(0));
    const QList<int> shared = sharedUpTo(std::max<qint64>(0, codesWidth - over), given, whole);
    for (qsizetype place = 0; place < codes.size(); ++place) widths[codes[place]] = shared[place];
}

}  // namespace

QList<ColumnSizing> columnSizings(const QString& widths) {
    QList<ColumnSizing> sizings;
    for (QString width : widths.split(QLatin1Char(','))) {
        width = width.trimmed();
        if (width == QLatin1String("fit")) {
            sizings.append({ColumnSizing::Kind::Fit});
        } else if (width == QLatin1String("code")) {
            sizings.append({ColumnSizing::Kind::Code});
        } else if (width == QLatin1String("rest")) {
            sizings.append({ColumnSizing::Kind::Rest});
        } else {
            width.remove(QLatin1Char('%'));
            sizings.append({ColumnSizing::Kind::Share, width.toDouble()});
        }
    }
    return sizings;
}

QString headingGivenWay(const QString& heading) {
    constexpr qsizetype kLettersKept = 4;
    const QString kept = heading.trimmed().section(QLatin1Char(' '), 0, 0).left(kLettersKept);
    return kept == heading ? heading : kept + QChar(0x2026);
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
    if (spare > 0 && wanted > 0) {
        for (qsizetype column = 0; column < sizings.size(); ++column)
            if (sizings[column].fitted())
                widths[column] +=
                    std::max(0, needs.wanted.value(column) - widths[column]) * std::min(spare, wanted) / wanted;
        giveTheRest(sizings, needs, listWidth, widths);
    }
    codesGiveWay(sizings, needs, listWidth, widths);
    return widths;
}

void giveTheRest(const QList<ColumnSizing>& sizings, const ColumnNeeds& needs, int listWidth, QList<int>& widths) {
    int taken = 0;
    QList<qsizetype> rests;
    QList<int> yieldedTo;
    QList<int> least;
    QList<int> wanted;
    for (qsizetype column = 0; column < sizings.size(); ++column) {
        if (sizings[column].kind == ColumnSizing::Kind::Rest) {
            rests << column;
            least << needs.least.value(column);
            yieldedTo << std::min(least.last(), needs.yieldedTo.value(column));
            wanted << std::max(least.last(), needs.wanted.value(column));
        } else if (!sizings[column].hidden()) {
            taken += widths.value(column);
        }
    }
    const qint64 left = std::max(0, listWidth - taken);
    const qint64 allWanted = std::accumulate(wanted.cbegin(), wanted.cend(), qint64(0));
    // With room for every text, each takes what it wants and an even part of the room beyond, cut
    // at rounded running totals.
    if (left >= allWanted) {
        qint64 given = 0;
        for (qsizetype place = 0; place < rests.size(); ++place) {
            const qint64 upTo = (left - allWanted) * (place + 1) / rests.size();
            widths[rests[place]] = wanted[place] + int(upTo - given);
            given = upTo;
        }
        return;
    }
    // Short of that, the shorter texts show whole first; short of room for the headings, the
    // longest heading gives way first.
    const bool headingsWhole = left >= std::accumulate(least.cbegin(), least.cend(), qint64(0));
    const QList<int> shared = headingsWhole ? sharedUpTo(left, least, wanted) : sharedUpTo(left, yieldedTo, least);
    for (qsizetype place = 0; place < rests.size(); ++place) widths[rests[place]] = shared[place];
}

}  // namespace platform
