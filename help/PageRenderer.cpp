#include "PageRenderer.h"
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace help {
namespace {

// Positions recorded so far, in the coordinates of the working text; every removal
// moves the ones behind it.
class PositionBook {
public:
    int* add(int position) {
        positions_.push_back(std::make_unique<int>(position));
        return positions_.back().get();
    }
    // Characters [at, at + count) (1-based) are cut from the working text.
    void removed(int at, int count) {
        for (auto& position : positions_) {
            if (*position > at) *position -= std::min(count, *position - at);
        }
    }
private:
    std::vector<std::unique_ptr<int>> positions_;
};

struct PendingRange {
    int* start;
    int* end;
};

enum class Recorded { None, Bold, Italic, Underline, H1, H2, H3, Small, Anchor, Link };

Recorded recordedKind(const QString& name) {
    static const std::pair<const char*, Recorded> names[] = {
        {"b", Recorded::Bold},   {"i", Recorded::Italic}, {"u", Recorded::Underline},
        {"h1", Recorded::H1},    {"h2", Recorded::H2},    {"h3", Recorded::H3},
        {"small", Recorded::Small}, {"anchor", Recorded::Anchor}, {"a", Recorded::Link},
    };
    for (const auto& [text, kind] : names)
        if (name.compare(QLatin1String(text), Qt::CaseInsensitive) == 0) return kind;
    return Recorded::None;
}

// Everything after the first "=", less one leading and one trailing double quote;
// empty when the tag has no "=".
std::optional<QString> linkTarget(const QString& tagText) {
    const qsizetype equals = tagText.indexOf(QLatin1Char('='));
    if (equals < 0) return std::nullopt;
    QString target = tagText.mid(equals + 1);
    if (target.startsWith(QLatin1Char('"'))) target.remove(0, 1);
    if (target.endsWith(QLatin1Char('"'))) target.chop(1);
    return target;
}

}  // namespace

RenderedPage renderPage(const QString& prepared) {
    PositionBook book;
    QList<PendingRange> styleRanges[7];
    QList<PendingRange> linkRanges;
    QList<int*> anchorPositions;
    QStringList anchorNames;
    QStringList linkValues;

    QString text = prepared;
    qsizetype scan = 0;  // 0-based index where the next search starts
    for (;;) {
        const qsizetype lt = text.indexOf(QLatin1Char('<'), scan);
        if (lt < 0) break;
        const qsizetype gt = text.indexOf(QLatin1Char('>'), lt + 1);
        if (gt < 0) break;
        const QString tagText = text.mid(lt + 1, gt - lt - 1);
        const qsizetype space = tagText.indexOf(QLatin1Char(' '));
        const QString name = space < 0 ? tagText : tagText.left(space);
        const QString closing = QStringLiteral("</") + name + QLatin1Char('>');
        const qsizetype close = text.indexOf(closing, gt + 1, Qt::CaseInsensitive);
        const qsizetype contentLength = close < 0 ? 0 : close - gt - 1;
        // In 1-based working-text positions: content from gt + 2, ending where the closing tag begins.
        const int contentStart = int(gt) + 2;
        const int contentEnd = contentStart + int(contentLength);

        const Recorded kind = recordedKind(name);
        switch (kind) {
        case Recorded::None:
            break;
        case Recorded::Anchor:
            anchorPositions << book.add(contentStart);
            anchorNames << text.mid(gt + 1, contentLength);
            break;
        case Recorded::Link:
            if (const auto target = linkTarget(tagText)) {
                linkRanges << PendingRange{book.add(contentStart), book.add(contentEnd)};
                linkValues << *target;
            }
            break;
        default:
            styleRanges[int(kind) - int(Recorded::Bold)]
                << PendingRange{book.add(contentStart), book.add(contentEnd)};
            break;
        }

        if (close >= 0) {
            if (kind == Recorded::Anchor) {
                const int count = int(close + closing.size() - (gt + 1));
                text.remove(gt + 1, count);
                book.removed(int(gt) + 2, count);
            } else {
                text.remove(close, closing.size());
                book.removed(int(close) + 1, int(closing.size()));
            }
        }
        const int tagLength = int(gt - lt + 1);
        text.remove(lt, tagLength);
        book.removed(int(lt) + 1, tagLength);
        scan = lt;
    }

    RenderedPage page;
    page.text = text;
    const int limit = int(text.size()) + 1;
    const auto clamp = [limit](int position) { return std::clamp(position, 1, limit); };
    const auto finish = [&](const QList<PendingRange>& pending) {
        QList<TextRange> ranges;
        for (const PendingRange& range : pending) ranges << TextRange{clamp(*range.start), clamp(*range.end)};
        return ranges;
    };
    page.bold = finish(styleRanges[0]);
    page.italic = finish(styleRanges[1]);
    page.underline = finish(styleRanges[2]);
    page.h1 = finish(styleRanges[3]);
    page.h2 = finish(styleRanges[4]);
    page.h3 = finish(styleRanges[5]);
    page.small = finish(styleRanges[6]);
    page.links << finish(linkRanges);
    page.linkValues << linkValues;
    page.anchorNames << anchorNames;
    for (int* position : anchorPositions) page.anchorPos << clamp(*position);
    return page;
}

namespace {

enum Switch { Off = 0, On = 1, Keep = 2 };

void applyPass(QTextEdit& view, const QList<TextRange>& ranges, const QColor& colour, Switch bold,
               Switch underline, Switch italic, int size, const PageStyle& style) {
    QTextCharFormat format;
    if (colour != QColor(255, 255, 255)) format.setForeground(colour);
    if (bold != Keep) format.setFontWeight(bold == On ? QFont::Bold : QFont::Normal);
    if (underline != Keep) format.setFontUnderline(underline == On);
    if (italic != Keep) format.setFontItalic(italic == On);
    if (size != style.sizeNormal) format.setFontPointSize(size);
    for (const TextRange& range : ranges) {
        QTextCursor cursor(view.document());
        cursor.setPosition(range.start - 1);
        cursor.setPosition(range.end - 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    }
}

}  // namespace

void showRenderedPage(QTextEdit& view, const RenderedPage& page, const PageStyle& style) {
    QFont base = style.font;
    base.setPointSize(style.sizeNormal);
    base.setBold(false);
    base.setItalic(false);
    view.document()->setDefaultFont(base);
    view.document()->setPlainText(page.text);
    const QList<TextRange> links = page.links.mid(1);
    applyPass(view, links, style.linkcolor, On, On, Keep, style.sizeNormal, style);
    applyPass(view, page.bold, style.txtcolor, On, Keep, Keep, style.sizeNormal, style);
    applyPass(view, page.italic, style.txtcolor, Keep, Keep, On, style.sizeNormal, style);
    applyPass(view, page.underline, style.txtcolor, Keep, On, Keep, style.sizeNormal, style);
    applyPass(view, page.h3, style.txtcolor, On, Keep, Keep, style.sizeH3, style);
    applyPass(view, page.small, style.txtcolor, Keep, Keep, Keep, style.sizeSmall, style);
    applyPass(view, page.h1, style.txtcolor, On, Keep, Keep, style.sizeH1, style);
    applyPass(view, page.h2, style.txtcolor, On, Keep, Keep, style.sizeH2, style);
    QTextCursor start(view.document());
    view.setTextCursor(start);
}

}  // namespace help
