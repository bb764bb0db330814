#include "PageRenderer.h"
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace help {
namespace {

// The page text as the renderer cuts it: characters are only ever marked removed, so
// every recorded position can stay an index into the original text and be measured
// once at the end. A closing tag must be written whole; pieces left on both sides of a
// removed tag do not join into one.
class WorkingText {
public:
    explicit WorkingText(const QString& text) : text_(text), next_(size_t(text.size()) + 1) {
        for (size_t i = 0; i < next_.size(); ++i) next_[i] = qsizetype(i);
    }
    qsizetype size() const { return text_.size(); }

    // The first character at or after `index` that is still there; size() when none.
    qsizetype alive(qsizetype index) {
        qsizetype root = index;
        while (next_[size_t(root)] != root) root = next_[size_t(root)];
        while (next_[size_t(index)] != root) {
            const qsizetype following = next_[size_t(index)];
            next_[size_t(index)] = root;
            index = following;
        }
        return root;
    }
    bool isAlive(qsizetype index) { return alive(index) == index; }
    void remove(qsizetype from, qsizetype to) {
        for (qsizetype i = alive(from); i < to; i = alive(i + 1)) next_[size_t(i)] = i + 1;
    }
    qsizetype find(QChar character, qsizetype from) {
        qsizetype i = alive(from);
        while (i < size() && text_.at(i) != character) i = alive(i + 1);
        return i < size() ? i : -1;
    }
    QString between(qsizetype from, qsizetype to) {
        QString part;
        for (qsizetype i = alive(from); i < to; i = alive(i + 1)) part += text_.at(i);
        return part;
    }
    // 1-based position, in the final text, of the character at `index`.
    int finalPosition(qsizetype index) {
        if (kept_.empty()) {
            kept_.resize(size_t(size()) + 1, 0);
            for (qsizetype i = 0; i < size(); ++i) kept_[size_t(i) + 1] = kept_[size_t(i)] + (isAlive(i) ? 1 : 0);
        }
        return kept_[size_t(index)] + 1;
    }
    const QString& original() const { return text_; }

private:
    QString text_;
    std::vector<qsizetype> next_;
    std::vector<int> kept_;
};

// Every closing tag written in the page, found by the folded name it closes, so that a
// page of many tags is searched once rather than once for every tag.
class ClosingTags {
public:
    explicit ClosingTags(WorkingText& text) : text_(text) {
        const QString& source = text.original();
        // Prefix hashes of the folded text, so each closing tag's name is hashed at once.
        std::vector<quint64> hashes(size_t(source.size()) + 1, 0);
        std::vector<quint64> powers(size_t(source.size()) + 1, 1);
        for (qsizetype i = 0; i < source.size(); ++i) {
            hashes[size_t(i) + 1] = hashes[size_t(i)] + powers[size_t(i)] * folded(source.at(i));
            powers[size_t(i) + 1] = powers[size_t(i)] * kBase;
        }
        for (qsizetype lt = source.indexOf(QLatin1String("</")); lt >= 0; lt = source.indexOf(QLatin1String("</"), lt + 1)) {
            const qsizetype gt = source.indexOf(QLatin1Char('>'), lt + 2);
            if (gt < 0) break;
            // Moved to the offset a name gets in hashOf(): as if it began at index 0.
            const quint64 hash = (hashes[size_t(gt)] - hashes[size_t(lt) + 2]) * inverse(powers[size_t(lt) + 2]);
            byName_[Key{gt - lt - 2, hash}].positions.push_back(lt);
        }
    }

    // The first closing tag "</name>" at or after `from` whose characters are all still
    // there; -1 when none. Calls come with `from` never decreasing.
    qsizetype find(const QString& name, qsizetype from) {
        const auto found = byName_.find(Key{name.size(), hashOf(name)});
        if (found == byName_.end()) return -1;
        Candidates& candidates = found->second;
        const QString closing = QStringLiteral("</") + name + QLatin1Char('>');
        for (; candidates.next < candidates.positions.size(); ++candidates.next) {
            const qsizetype at = candidates.positions[candidates.next];
            if (at >= from && whole(at, closing.size())
                && QStringView(text_.original()).mid(at, closing.size()).compare(closing, Qt::CaseInsensitive) == 0)
                return at;
        }
        return -1;
    }

private:
    static constexpr quint64 kBase = 1000003;
    struct Key {
        qsizetype length;
        quint64 hash;
        bool operator<(const Key& other) const {
            return length != other.length ? length < other.length : hash < other.hash;
        }
    };
    struct Candidates {
        std::vector<qsizetype> positions;
        size_t next = 0;
    };
    static quint64 folded(QChar character) { return quint64(character.toCaseFolded().unicode()) + 1; }
    static quint64 hashOf(const QString& name) {
        quint64 hash = 0;
        quint64 power = 1;
        for (const QChar character : name) {
            hash += power * folded(character);
            power *= kBase;
        }
        return hash;
    }
    // Multiplicative inverse modulo 2^64 of an odd number.
    static quint64 inverse(quint64 value) {
        quint64 x = value;
        for (int i = 0; i < 6; ++i) x *= 2 - value * x;
        return x;
    }
    bool whole(qsizetype at, qsizetype length) {
        for (qsizetype i = at; i < at + length; ++i)
            if (!text_.isAlive(i)) return false;
        return true;
    }

    WorkingText& text_;
    std::map<Key, Candidates> byName_;
};

struct PendingRange {
    qsizetype start;
    qsizetype end;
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
    WorkingText text(prepared);
    ClosingTags closings(text);
    QList<PendingRange> styleRanges[7];
    QList<PendingRange> linkRanges;
    QList<qsizetype> anchorPositions;
    QStringList anchorNames;
    QStringList linkValues;

    qsizetype scan = 0;  // index in the original text where the next search starts
    for (;;) {
        const qsizetype lt = text.find(QLatin1Char('<'), scan);
        if (lt < 0) break;
        const qsizetype gt = text.find(QLatin1Char('>'), lt + 1);
        if (gt < 0) break;
        const QString tagText = text.between(lt + 1, gt);
        const qsizetype space = tagText.indexOf(QLatin1Char(' '));
        const QString name = space < 0 ? tagText : tagText.left(space);
        const qsizetype close = closings.find(name, gt + 1);
        const qsizetype closingLength = name.size() + 3;
        // Indexes in the original text: content from the character after ">" up to the closing tag.
        const qsizetype contentStart = gt + 1;
        const qsizetype contentEnd = close < 0 ? contentStart : close;

        const Recorded kind = recordedKind(name);
        switch (kind) {
        case Recorded::None:
            break;
        case Recorded::Anchor:
            anchorPositions << contentStart;
            anchorNames << text.between(contentStart, contentEnd);
            break;
        case Recorded::Link:
            if (const auto target = linkTarget(tagText)) {
                linkRanges << PendingRange{contentStart, contentEnd};
                linkValues << *target;
            }
            break;
        default:
            styleRanges[int(kind) - int(Recorded::Bold)] << PendingRange{contentStart, contentEnd};
            break;
        }

        if (close >= 0) text.remove(kind == Recorded::Anchor ? contentStart : close, close + closingLength);
        text.remove(lt, gt + 1);
        scan = lt;
    }

    RenderedPage page;
    page.text = text.between(0, text.size());
    const int limit = int(page.text.size()) + 1;
    const auto place = [&](qsizetype index) { return std::clamp(text.finalPosition(index), 1, limit); };
    const auto finish = [&](const QList<PendingRange>& pending) {
        QList<TextRange> ranges;
        for (const PendingRange& range : pending) ranges << TextRange{place(range.start), place(range.end)};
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
    for (const qsizetype position : anchorPositions) page.anchorPos << place(position);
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
