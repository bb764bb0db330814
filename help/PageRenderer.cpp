#include "PageRenderer.h"
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace help {
namespace {

// The page text as the renderer cuts it: characters are only ever marked removed, so
// every recorded position can stay an index into the original text and be measured
// once at the end. A closing tag must be written whole; fragments left on both sides of a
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
        part.reserve(to - from);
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
        // Read from the end, so the hash of the text from here up to the next ">" is at hand
        // at every "</" and each closing tag's name is hashed at once.
        qsizetype gt = -1;
        quint64 hash = 0;
        std::vector<std::pair<Key, qsizetype>> found;
        found.reserve(size_t(source.count(QLatin1String("</"))));
        for (qsizetype i = source.size() - 1; i >= 0; --i) {
            if (source.at(i) == QLatin1Char('>')) {
                gt = i;
                hash = 0;
            } else {
                hash = hash * kBase + folded(source.at(i));
            }
            // `hash` covers the text from i up to the ">" at gt: the name, when "</" comes before i.
            if (gt >= 0 && i >= 2 && source.at(i - 2) == QLatin1Char('<') && source.at(i - 1) == QLatin1Char('/'))
                found.emplace_back(Key{gt - i, hash}, i - 2);
        }
        for (auto it = found.rbegin(); it != found.rend(); ++it) byName_[it->first].positions.push_back(it->second);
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

// One style pass: its ranges and what it sets. A later pass wins for what both set.
struct Pass {
    const QList<TextRange>& ranges;
    QTextCharFormat format;
};

QTextCharFormat passFormat(const QColor& colour, Switch bold, Switch underline, Switch italic, int size,
                           const PageStyle& style) {
    QTextCharFormat format;
    if (colour != QColor(255, 255, 255)) format.setForeground(colour);
    if (bold != Keep) format.setFontWeight(bold == On ? QFont::Bold : QFont::Normal);
    if (underline != Keep) format.setFontUnderline(underline == On);
    if (italic != Keep) format.setFontItalic(italic == On);
    if (size != style.sizeNormal) format.setFontPointSize(size);
    return format;
}

// Where a range of a pass begins (+1) or ends (-1), at a 0-based text position.
struct Edge {
    int position;
    int pass;
    int step;
};

// The passes met in one reading of the text: each stretch between two range edges gets the
// formats of the passes covering it merged in pass order, and is styled once.
void applyPasses(QTextCursor& cursor, const std::vector<Pass>& passes) {
    std::vector<Edge> edges;
    for (int pass = 0; pass < int(passes.size()); ++pass) {
        for (const TextRange& range : passes[size_t(pass)].ranges) {
            if (range.end <= range.start) continue;
            edges.push_back({range.start - 1, pass, 1});
            edges.push_back({range.end - 1, pass, -1});
        }
    }
    std::stable_sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.position < b.position; });
    std::vector<int> covering(passes.size(), 0);
    std::map<quint32, QTextCharFormat> formats;  // by the set of passes covering a stretch
    for (size_t i = 0; i < edges.size();) {
        const int from = edges[i].position;
        for (; i < edges.size() && edges[i].position == from; ++i) covering[size_t(edges[i].pass)] += edges[i].step;
        if (i == edges.size()) break;
        quint32 active = 0;
        for (size_t pass = 0; pass < passes.size(); ++pass)
            if (covering[pass] > 0) active |= 1u << pass;
        if (active == 0) continue;
        auto known = formats.find(active);
        if (known == formats.end()) {
            QTextCharFormat format;
            for (size_t pass = 0; pass < passes.size(); ++pass)
                if (active & (1u << pass)) format.merge(passes[pass].format);
            known = formats.emplace(active, format).first;
        }
        cursor.setPosition(from);
        cursor.setPosition(edges[i].position, QTextCursor::KeepAnchor);
        cursor.setCharFormat(known->second);
    }
}

}  // namespace

// The page is styled in a document of its own and shown once, when it is complete: a
// document on show would be laid out again after every range.
void showRenderedPage(QTextEdit& view, const RenderedPage& page, const PageStyle& style) {
    QFont base = style.font;
    base.setPointSize(style.sizeNormal);
    base.setBold(false);
    base.setItalic(false);
    auto* document = new QTextDocument(&view);
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(base);
    document->setPlainText(page.text);
    const QList<TextRange> links = page.links.mid(1);
    const QColor& text = style.txtcolor;
    const std::vector<Pass> passes{
        {links, passFormat(style.linkcolor, On, On, Keep, style.sizeNormal, style)},
        {page.bold, passFormat(text, On, Keep, Keep, style.sizeNormal, style)},
        {page.italic, passFormat(text, Keep, Keep, On, style.sizeNormal, style)},
        {page.underline, passFormat(text, Keep, On, Keep, style.sizeNormal, style)},
        {page.h3, passFormat(text, On, Keep, Keep, style.sizeH3, style)},
        {page.small, passFormat(text, Keep, Keep, Keep, style.sizeSmall, style)},
        {page.h1, passFormat(text, On, Keep, Keep, style.sizeH1, style)},
        {page.h2, passFormat(text, On, Keep, Keep, style.sizeH2, style)},
    };
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    applyPasses(cursor, passes);
    cursor.endEditBlock();
    // The view deletes the page it showed before, which it owns.
    view.setDocument(document);
    view.setTextCursor(QTextCursor(document));
}

}  // namespace help
