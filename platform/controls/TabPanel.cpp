/*
 * A tab bar over a stack of pages, with the frame drawn by the widget style. A change of tab, by
 * click or through setValue, comes back through currentChanged, which shows the page before
 * raising Change. Pages and tabs share their index, and arrange() places both whenever the size,
 * the panel rectangle or the captions change.
 */
#include "Controls.h"
#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

namespace platform {

TabPanel::TabPanel(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setObjectName(QStringLiteral("tabs"));
    bar_->setFocusPolicy(Qt::NoFocus);
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    connect(bar_, &QTabBar::currentChanged, this, [this](int index) {
        showPage(index);
        raiseEvent({.kind = EventKind::Change});
    });
}

void TabPanel::setCaptions(const QString& joinedByReturn) {
    const QStringList captions = joinedByReturn.split(QLatin1Char('\r'));
    for (const QString& caption : captions) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("page%1").arg(pages_.size()));
        // The first tab added to an empty bar becomes current and emits currentChanged at once, so
        // its page must already be in the list.
        pages_ << page;
        bar_->addTab(caption);
    }
    arrange();
    showPage(bar_->currentIndex());
}

int TabPanel::value() const { return bar_->currentIndex(); }

void TabPanel::setValue(int page) { bar_->setCurrentIndex(page); }

int TabPanel::pageCount() const { return static_cast<int>(pages_.size()); }

// An index out of range gives null.
QWidget* TabPanel::page(int index) const { return pages_.value(index); }

void TabPanel::setPanelRect(const QRect& rect) {
    panelRect_ = rect;
    arrange();
}

void TabPanel::arrange() {
    for (QWidget* page : pages_) page->setGeometry(rect());
    const QSize hint = bar_->sizeHint();
    const int width = std::min(hint.width(), panelRect_.width());
    // Centres the bar in the panel: a 200 wide bar in a panel 300 wide at 10 starts at 60.
    bar_->setGeometry(panelRect_.left() + (panelRect_.width() - width) / 2, panelRect_.top(), width, hint.height());
    // The pages cover the whole widget and are created after the bar, so they would otherwise lie
    // over it.
    bar_->raise();
    update();
}

void TabPanel::showPage(int index) {
    for (qsizetype i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(i == index);
}

void TabPanel::resizeEvent(QResizeEvent*) { arrange(); }

void TabPanel::paintEvent(QPaintEvent*) {
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // One less than the bar's height, so the frame's top edge lies under the bar's last pixel row.
    const int barHeight = bar_->height() - 1;
    frame.rect = panelRect_.adjusted(0, barHeight, 0, 0);
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = bar_->size();
    frame.tabBarRect = bar_->geometry().translated(-panelRect_.left(), -panelRect_.top());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

}  // namespace platform
