/*
 * Stores drawing calls as a flat list of steps and plays them back page by page on another canvas.
 * Texts, font names and pictures lie in side stores that the steps refer to by position. Each page
 * keeps its first step and the state in force when it began, so it can be replayed without the
 * pages before it. Recording stops on cancel by throwing out of the drawing code, whereas replay
 * returns false.
 */
#include "platform/printing/RecordedPages.h"

namespace platform {

namespace {

// How many calls a page replays or the drawing records between two looks at Cancel: a
// report's page holds a few hundred.
constexpr std::size_t kStepsBetweenLooks = 64;

}  // namespace

RecordedPages::RecordedPages(QSizeF paper, const std::atomic<bool>& cancelled)
    : paper_(paper), cancelled_(cancelled) {
    // The first page exists before anything is drawn, so an empty drawing still counts one page.
    pages_.push_back({0, state_});
}

void RecordedPages::add(const Step& step) {
    // Looks at the flag at steps 0, 64, 128 and so on, and throws before the step is stored.
    if (steps_.size() % kStepsBetweenLooks == 0 && cancelled_.load(std::memory_order_relaxed)) throw Cancelled{};
    steps_.push_back(step);
}

void RecordedPages::setTextFont(const QString& name) {
    // Each name is stored once and steps carry its index. Index 0 is "System", which the initial
    // state refers to.
    qsizetype at = fonts_.indexOf(name);
    if (at < 0) {
        at = fonts_.size();
        fonts_ << name;
    }
    state_.font = qint32(at);
    // The cached measuring font no longer matches the state; stringWidth makes a new one when next
    // asked. The size, bold and italic setters do the same.
    measured_.reset();
    add({Kind::Font, state_.font});
}

void RecordedPages::setTextSize(int points) {
    state_.size = points;
    measured_.reset();
    add({Kind::Size, points});
}

void RecordedPages::setBold(bool on) {
    state_.bold = on;
    measured_.reset();
    add({Kind::Bold, on});
}

void RecordedPages::setItalic(bool on) {
    state_.italic = on;
    measured_.reset();
    add({Kind::Italic, on});
}

double RecordedPages::stringWidth(const QString& text) const {
    if (!measured_) measured_.emplace(fonts_.at(state_.font), state_.size, state_.bold, state_.italic);
    return measured_->width(text);
}

void RecordedPages::setPenWidth(double points) {
    state_.penWidth = points;
    add({Kind::PenWidth, 0, 0, points});
}

void RecordedPages::setPenHeight(double points) {
    state_.penHeight = points;
    add({Kind::PenHeight, 0, 0, points});
}

void RecordedPages::drawString(const QString& text, double x, double baseline, double maxWidth) {
    // The text's position is the length of the store before appending: with 10 characters kept,
    // "Invoice" gets position 10 and length 7. Appending first would make the step point past its
    // own text.
    add({Kind::Text, qint32(texts_.size()), qint32(text.size()), x, baseline, maxWidth});
    texts_ += text;
}

void RecordedPages::drawLine(double x1, double y1, double x2, double y2) { add({Kind::Line, 0, 0, x1, y1, x2, y2}); }

void RecordedPages::drawPicture(const QImage& picture, double x, double y) {
    drawPicture(picture, x, y, picture.width(), picture.height());
}

void RecordedPages::drawPicture(const QImage& picture, double x, double y, double width, double height) {
    add({Kind::Picture, qint32(pictures_.size()), 0, x, y, width, height});
    pictures_ << picture;
}

void RecordedPages::nextPage() {
    // Looked at on every new page, whatever the step count, so pages with few calls also stop
    // soon.
    if (cancelled_.load(std::memory_order_relaxed)) throw Cancelled{};
    // The state carries over from the page before, as no setter need be called again on a new
    // page.
    pages_.push_back({steps_.size(), state_});
    begun_.store(int(pages_.size()), std::memory_order_relaxed);
}

void RecordedPages::apply(const State& state, const QStringList& fonts, PageCanvas& canvas) {
    canvas.setTextFont(fonts.at(state.font));
    canvas.setTextSize(state.size);
    canvas.setBold(state.bold);
    canvas.setItalic(state.italic);
    canvas.setPenWidth(state.penWidth);
    canvas.setPenHeight(state.penHeight);
}

bool RecordedPages::replay(int page, PageCanvas& canvas, const std::atomic<bool>& cancelled) const {
    // A page number out of range throws std::out_of_range here.
    const Page& begun = pages_.at(std::size_t(page));
    // A page ends where the next begins, and the last one at the end of the steps. With first
    // steps 0, 120 and 300, page 1 replays steps 120 to 299.
    const std::size_t end = std::size_t(page) + 1 < pages_.size() ? pages_[std::size_t(page) + 1].firstStep : steps_.size();
    apply(begun.state, fonts_, canvas);
    for (std::size_t index = begun.firstStep; index < end; ++index) {
        // Counted from the page's own start, so a page with steps looks at the flag before its
        // first one. A page without steps never looks and returns true.
        if ((index - begun.firstStep) % kStepsBetweenLooks == 0 && cancelled.load(std::memory_order_relaxed))
            return false;
        const Step& step = steps_[index];
        switch (step.kind) {
        case Kind::Font: canvas.setTextFont(fonts_.at(step.at)); break;
        case Kind::Size: canvas.setTextSize(step.at); break;
        case Kind::Bold: canvas.setBold(step.at); break;
        case Kind::Italic: canvas.setItalic(step.at); break;
        case Kind::PenWidth: canvas.setPenWidth(step.a); break;
        case Kind::PenHeight: canvas.setPenHeight(step.a); break;
        case Kind::Text: canvas.drawString(texts_.mid(step.at, step.length), step.a, step.b, step.c); break;
        case Kind::Line: canvas.drawLine(step.a, step.b, step.c, step.d); break;
        case Kind::Picture: canvas.drawPicture(pictures_.at(step.at), step.a, step.b, step.c, step.d); break;
        }
    }
    return true;
}

}  // namespace platform
