// The main window's pages as a person meets them, checked against the control tables the
// window was built from: every bound handler fires from its control, Tab walks each page in
// table order, lists hide exactly their 0% columns, no control lies on another unless a frame
// draws around it, no caption is cut, and every control takes the mouse where it stands.
#include "Gestures.h"
#include "TestEnvironment.h"
#include "Waits.h"
#include "app/TabPanel.h"
#include "mainwindow/MainWindow.h"
#include <QApplication>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::ControlKind;
using platform::EventKind;

std::string rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()).toStdString();
}

class MainWindowPages : public ::testing::Test {
protected:
    void SetUp() override {
        window = mainwindow::MainWindow::instance();
        platform::showInFront(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing_support::kEventWaitMs));
    }

    platform::TabPanel* panel() const { return window->tabPanel(app::kTabPanelName); }
    void bringToFront(int page) { panel()->setValue(page); }

    int pageOf(const QWidget* w) const {
        for (int page = 0; page < panel()->pageCount(); ++page)
            if (panel()->page(page)->isAncestorOf(w)) return page;
        return -1;
    }

    // In table order.
    QStringList namesOnPage(int page) const {
        QStringList names;
        for (const QString& name : window->controlNames())
            if (pageOf(window->control(name)) == page) names << name;
        return names;
    }

    QRect windowRect(const QWidget* w) const { return QRect(w->mapTo(window->content(), QPoint(0, 0)), w->size()); }

    // What a person sees of a control: of a label its text, nothing when it has none.
    QRect drawnRect(const QWidget* w) const {
        const auto* label = qobject_cast<const QLabel*>(w);
        if (!label) return windowRect(w);
        if (label->text().isEmpty()) return {};
        const int flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect text = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
        return text.translated(windowRect(w).topLeft());
    }

    // The named control that is `w` or holds it.
    QString controlHolding(QWidget* w) const {
        for (; w && w != window->content(); w = w->parentWidget())
            if (window->rowOf(w->objectName()) && window->control(w->objectName()) == w) return w->objectName();
        return {};
    }

    // Replaces every handler the tables bind by one that notes its name.
    void recordHandlers() {
        for (const QString& name : window->controlNames())
            for (const platform::EventBinding& binding : window->rowOf(name)->events)
                if (binding.handler) {
                    const QString handler = QString::fromUtf8(binding.handler);
                    window->on(handler, [this, handler] { fired << handler; });
                }
    }

    // What a person does to raise `kind` on the control; false when a person cannot.
    bool act(QWidget* w, EventKind kind) {
        if (!w->isVisibleTo(window->content()) || !w->isEnabled()) return false;
        switch (kind) {
        case EventKind::Action:
            testing_support::click(w);
            return true;
        case EventKind::TextChange:
            testing_support::type(w, QStringLiteral("1"));
            return true;
        case EventKind::Change: {
            auto* popup = qobject_cast<platform::PopupMenu*>(w);
            if (!popup || popup->listCount() < 2) return false;
            testing_support::choose(popup, popup->list(popup->listIndex() == 0 ? 1 : 0));
            return true;
        }
        case EventKind::Up:
        case EventKind::Down:
            testing_support::click(w->findChild<QWidget*>(kind == EventKind::Up ? "up" : "down"));
            return true;
        case EventKind::DoubleClick: {
            auto* list = qobject_cast<platform::Listbox*>(w);
            list->addRow(QStringLiteral("row"));
            testing_support::doubleClickRow(list, 0);
            return true;
        }
        case EventKind::CellBackgroundPaint: {
            // What a list asks before it draws a cell.
            auto* list = qobject_cast<platform::Listbox*>(w);
            list->addRow(QStringLiteral("row"));
            list->cellBackground(0, 0);
            return true;
        }
        default: return false;
        }
    }

    mainwindow::MainWindow* window = nullptr;
    QStringList fired;
};

TEST_F(MainWindowPages, EveryBoundHandlerFiresFromItsControl) {
    recordHandlers();
    QSet<EventKind> reached;
    for (int page = 0; page < panel()->pageCount(); ++page) {
        bringToFront(page);
        for (const QString& name : namesOnPage(page)) {
            QWidget* w = window->control(name);
            for (const platform::EventBinding& binding : window->rowOf(name)->events) {
                if (!binding.handler) continue;
                SCOPED_TRACE(binding.handler);
                fired.clear();
                if (!act(w, binding.kind)) continue;
                reached << binding.kind;
                EXPECT_TRUE(fired.contains(QString::fromUtf8(binding.handler))) << fired.join(',').toStdString();
                for (const QString& other : fired) EXPECT_EQ(other.toStdString(), binding.handler);
                // Rows added to reach a list's handlers would be painted, and so asked for, later.
                if (auto* list = qobject_cast<platform::Listbox*>(w)) list->deleteAllRows();
            }
        }
    }
    // Every kind of event a person raises was raised; Open handlers ran when the pages were
    // built, and the only focus-lost handler belongs to a field that starts disabled.
    EXPECT_EQ(reached, (QSet<EventKind>{EventKind::Action, EventKind::TextChange, EventKind::Change, EventKind::Up,
                                        EventKind::Down, EventKind::DoubleClick, EventKind::CellBackgroundPaint}));
}

TEST_F(MainWindowPages, TabWalksEachPageInTableOrder) {
    for (int page = 0; page < panel()->pageCount(); ++page) {
        SCOPED_TRACE(page);
        bringToFront(page);
        QStringList expected;
        for (const QString& name : namesOnPage(page)) {
            QWidget* w = window->control(name);
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled()) expected << name;
        }
        if (expected.isEmpty()) continue;
        window->control(expected.first())->setFocus(Qt::TabFocusReason);
        QStringList walked{expected.first()};
        for (int press = 0; press < 4 * expected.size() && walked.size() < expected.size(); ++press) {
            testing_support::press(QApplication::focusWidget(), Qt::Key_Tab);
            const QString reached = controlHolding(QApplication::focusWidget());
            if (expected.contains(reached) && !walked.contains(reached)) walked << reached;
            else if (reached == expected.first()) break;
        }
        EXPECT_EQ(walked.join(',').toStdString(), expected.join(',').toStdString());
    }
}

TEST_F(MainWindowPages, ListsHideExactlyTheirZeroWidthColumnsAndShareTheirWidth) {
    for (const QString& name : window->controlNames()) {
        const platform::ControlRow* row = window->rowOf(name);
        if (row->kind != ControlKind::Listbox) continue;
        SCOPED_TRACE(name.toStdString());
        bringToFront(row->page >= 0 ? row->page : pageOf(window->control(name)));
        platform::Listbox* list = window->list(name);
        const QStringList widths = QString::fromUtf8(row->props.columnWidths).split(',');
        ASSERT_EQ(list->columnCount(), widths.size());
        EXPECT_EQ(list->columnCount(), QString::fromUtf8(row->text).split('\t').size());
        int shownWidth = 0;
        double shares = 0;
        for (int column = 0; column < list->columnCount(); ++column) {
            const bool zero = widths[column].trimmed() == "0%";
            EXPECT_EQ(list->isColumnHidden(column), zero) << "column " << column;
            if (!zero) shownWidth += list->columnWidth(column);
            shares += widths[column].trimmed().chopped(1).toDouble();
        }
        if (QString::fromUtf8(row->props.columnWidths).contains("rest"))
            EXPECT_EQ(shownWidth, list->viewport()->width());  // a column takes what the others leave
        else
            EXPECT_NEAR(shownWidth, list->viewport()->width() * shares / 100, list->columnCount());
    }
}

// A frame may draw around controls; a label may lie wholly under a control made after it,
// which hides it (the Customers page keeps such a label from its original layout).
TEST_F(MainWindowPages, ShownControlsLieApartUnlessAFrameDrawsAroundOne) {
    for (int page = 0; page < panel()->pageCount(); ++page) {
        bringToFront(page);
        QList<QWidget*> shown;  // in table order, so later ones are drawn over earlier ones
        for (const QString& name : namesOnPage(page))
            if (window->control(name)->isVisible()) shown << window->control(name);
        for (qsizetype i = 0; i < shown.size(); ++i)
            for (qsizetype j = i + 1; j < shown.size(); ++j) {
                const QRect earlier = drawnRect(shown[i]);
                const QRect later = drawnRect(shown[j]);
                // Edges that share one row or column of pixels only touch.
                const QRect common = earlier.intersected(later);
                if (common.width() <= 1 || common.height() <= 1) continue;
                const bool framed = (qobject_cast<QGroupBox*>(shown[i]) && earlier.contains(later)) ||
                                    (qobject_cast<QGroupBox*>(shown[j]) && later.contains(earlier));
                const bool hidden = qobject_cast<QLabel*>(shown[i]) && later.contains(earlier);
                EXPECT_TRUE(framed || hidden) << shown[i]->objectName().toStdString() << " " << rectText(earlier)
                                              << " and " << shown[j]->objectName().toStdString() << " "
                                              << rectText(later);
            }
    }
}

TEST_F(MainWindowPages, NoCaptionIsCut) {
    for (int page = 0; page < panel()->pageCount(); ++page) {
        bringToFront(page);
        for (const QString& name : namesOnPage(page)) {
            QWidget* w = window->control(name);
            if (!w->isVisible()) continue;
            SCOPED_TRACE(name.toStdString());
            if (auto* label = qobject_cast<platform::Label*>(w); label && !label->wordWrap()) {
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width());
            } else if (auto* button = qobject_cast<platform::PushButton*>(w)) {
                const int margins = 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
                EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width() - margins);
            } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QGroupBox*>(w)) {
                EXPECT_LE(w->minimumSizeHint().width(), w->width());
            }
        }
    }
}

// A frame drawn around controls created before it must not swallow their clicks.
TEST_F(MainWindowPages, EveryShownControlTakesTheMouseWhereItStands) {
    for (int page = 0; page < panel()->pageCount(); ++page) {
        bringToFront(page);
        for (const QString& name : namesOnPage(page)) {
            QWidget* w = window->control(name);
            const ControlKind kind = window->rowOf(name)->kind;
            if (!w->isVisible() || kind == ControlKind::Label || kind == ControlKind::GroupBox) continue;
            QWidget* hit = window->content()->childAt(windowRect(w).center());
            EXPECT_TRUE(hit == w || w->isAncestorOf(hit))
                << name.toStdString() << " is covered by " << (hit ? hit->objectName().toStdString() : "nothing");
        }
    }
}

TEST_F(MainWindowPages, EachControlLivesOnOnePageUnderItsOwnName) {
    const QStringList names = window->controlNames();
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    EXPECT_EQ(names.first().toStdString(), app::kTabPanelName);
    for (const QString& name : names.mid(1)) {
        EXPECT_EQ(window->control(name)->objectName(), name);
        EXPECT_GE(pageOf(window->control(name)), 0) << name.toStdString();
    }
    QStringList captions;
    for (int i = 0; i < panel()->tabBar()->count(); ++i) captions << panel()->tabBar()->tabText(i);
    EXPECT_EQ(captions.join(',').toStdString(), "Estimate,Invoice,Projects,Customers,Inventory,Services,Reports");

    bringToFront(app::InventoryPage);
    EXPECT_TRUE(window->control("itemAdd")->isVisible());
    EXPECT_FALSE(window->control("invoiceAddItem")->isVisible());
    EXPECT_FALSE(window->control("BevelButton23")->isVisible());
}

// The text fields of the editors, in the order their users fill them in.
TEST_F(MainWindowPages, EditorFieldsFollowTheOrderOfEntry) {
    struct Case {
        int page;
        QStringList inOrder;
    };
    const Case cases[] = {
        {app::InvoicePage,
         {"txtCode", "txtPO", "txtDescription", "txtPrice", "txtQuantity", "txtDiscount", "txtComments", "txtTerms",
          "txtDate", "txtTaxRate"}},
        {app::EstimatePage,
         {"estCode", "estDescription", "estPrice", "estQuantity", "estDiscount", "estComments", "estDate", "estTerms",
          "estTaxRate", "estCustomer"}},
        {app::ProjectsPage,
         {"ttCode", "ttRate", "projectCustomer", "ttProjectID", "projectStatus", "ttJobList", "ttDescription",
          "ttStartDate", "ttEndDate", "ttStartTime", "ttEndTime", "ttStartButton", "ttPauseButton", "ttClearFields"}},
    };
    for (const Case& c : cases) {
        QStringList order;
        for (const QString& name : namesOnPage(c.page))
            if (c.inOrder.contains(name)) order << name;
        EXPECT_EQ(order.join(',').toStdString(), c.inOrder.join(',').toStdString());
    }
    // Invoice fields are exactly those ten, so Tab meets no other text field on the way.
    QStringList fields;
    for (const QString& name : namesOnPage(app::InvoicePage))
        if (qobject_cast<platform::EditField*>(window->control(name))) fields << name;
    EXPECT_EQ(fields.join(',').toStdString(), cases[0].inOrder.join(',').toStdString());
}

}  // namespace
