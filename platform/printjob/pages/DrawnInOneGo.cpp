#include "platform/printjob/pages/DrawnInOneGo.h"
#include "platform/printjob/pages/PrintFonts.h"
#include <optional>

namespace platform {

namespace {

// How many calls the count takes between two looks at Cancel: a report's page holds a few hundred.
constexpr int kCallsBetweenLooks = 64;

// Follows a drawing of every page: keeps its font, size, style and pen, and hands the calls of
// one page only (none while counting) to the canvas painted on, which begins that page in the
// state the drawing had reached.
class PageSkipper : public PageCanvas {
public:
    // Thrown out of the drawing once the page wanted is drawn, or once the count is cancelled.
    struct Stop {};

    PageSkipper(QSizeF page, int wanted, PageCanvas* target, ApartWork* counting)
        : pageSize_(page), wanted_(wanted), target_(target), counting_(counting) {
        if (wanted_ == 0) applyState();
    }

    int pagesBegun() const { return page_ + 1; }

    void setTextFont(const QString& name) override {
        state_.font = name;
        styleChanged();
        if (painting()) target_->setTextFont(name);
    }
    void setTextSize(int points) override {
        state_.size = points;
        styleChanged();
        if (painting()) target_->setTextSize(points);
    }
    void setBold(bool on) override {
        state_.bold = on;
        styleChanged();
        if (painting()) target_->setBold(on);
    }
    void setItalic(bool on) override {
        state_.italic = on;
        styleChanged();
        if (painting()) target_->setItalic(on);
    }
    void setPenWidth(double points) override {
        state_.penWidth = points;
        if (painting()) target_->setPenWidth(points);
    }
    void setPenHeight(double points) override {
        state_.penHeight = points;
        if (painting()) target_->setPenHeight(points);
    }
    using PageCanvas::drawString;
    void drawString(const QString& text, double x, double baseline, double maxWidth) override {
        if (painting()) target_->drawString(text, x, baseline, maxWidth);
        else look();
    }
    double stringWidth(const QString& text) const override {
        if (painting()) return target_->stringWidth(text);
        if (!measured_) measured_.emplace(state_.font, state_.size, state_.bold, state_.italic);
        return measured_->width(text);
    }
    void drawLine(double x1, double y1, double x2, double y2) override {
        if (painting()) target_->drawLine(x1, y1, x2, y2);
        else look();
    }
    void drawPicture(const QImage& picture, double x, double y) override {
        if (painting()) target_->drawPicture(picture, x, y);
        else look();
    }
    void drawPicture(const QImage& picture, double x, double y, double width, double height) override {
        if (painting()) target_->drawPicture(picture, x, y, width, height);
        else look();
    }
    void nextPage() override {
        if (painting()) throw Stop{};
        ++page_;
        if (counting_ && !counting_->beginStep(pagesBegun())) throw Stop{};
        if (painting()) applyState();
    }
    QSizeF pageSize() const override { return pageSize_; }

private:
    struct State {
        QString font = QStringLiteral("System");
        int size = 12;
        bool bold = false;
        bool italic = false;
        double penWidth = 1;
        double penHeight = 1;
    };

    bool painting() const { return page_ == wanted_; }
    void styleChanged() { measured_.reset(); }
    void look() {
        if (counting_ && ++calls_ % kCallsBetweenLooks == 0 && counting_->cancelled()) throw Stop{};
    }
    void applyState() {
        target_->setTextFont(state_.font);
        target_->setTextSize(state_.size);
        target_->setBold(state_.bold);
        target_->setItalic(state_.italic);
        target_->setPenWidth(state_.penWidth);
        target_->setPenHeight(state_.penHeight);
    }

    QSizeF pageSize_;
    int wanted_;
    PageCanvas* target_;
    ApartWork* counting_;
    int page_ = 0;
    long long calls_ = 0;
    State state_;
    // The font of the state, made only when a skipped text is measured: most printouts never measure.
    mutable std::optional<PrintedFont> measured_;
};

}  // namespace

int DrawnInOneGo::countPages(QSizeF page, ApartWork& work) const {
    PageSkipper counter(page, -1, nullptr, &work);
    work.beginStep(1);
    try {
        draw_(counter);
    } catch (const PageSkipper::Stop&) {
    }
    return counter.pagesBegun();
}

void DrawnInOneGo::drawPage(int page, PageCanvas& canvas) const {
    PageSkipper skipper(canvas.pageSize(), page, &canvas, nullptr);
    try {
        draw_(skipper);
    } catch (const PageSkipper::Stop&) {
    }
}

}  // namespace platform
