// The preferences window's entries, the hidden ledger-product entry and its form, the about
// box, and the captions of every window of the preferences.
#include "PreferencesFixture.h"
#include "app/AppState.h"
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "preferences/AboutBox.h"
#include "preferences/DataWindows.h"
#include "preferences/GeneralPrefs.h"
#include "preferences/PreferenceWindows.h"
#include "preferences/PrefWindow.h"
#include "preferences/ProductsPrefs.h"
#include <QFile>
#include <QScreen>
#include <QTest>
#include <gmock/gmock.h>

namespace preferences_tests {
namespace {

using preferences::aboutBox;
using preferences::generalPrefs;
using preferences::prefWindow;
using preferences::productsPrefs;
using ::testing::ElementsAre;

// Opens the preferences window for each test and counts how often the layouts command is run.
class Chooser : public PreferencesTest {
protected:
    void SetUp() override {
        PreferencesTest::SetUp();
        // The command is replaced by a counter, so a click on the layout entry can be checked
        // without opening the window it normally leads to.
        app::state().setCommand(app::Command::ShowInvoiceLayouts, [this] { ++layoutsShown; });
        preferences::showPrefWindow();
        chooser = prefWindow::ifOpen();
        ASSERT_NE(chooser, nullptr);
    }
    prefWindow* chooser = nullptr;
    int layoutsShown = 0;
};

TEST_F(Chooser, IconAndLabelOfAnEntryOpenTheSameWindowAndTheChooserStays) {
    for (const char* control : {"Canvas1", "StaticText2"}) {
        click(chooser, control);
        EXPECT_NE(generalPrefs::ifOpen(), nullptr) << control;
        EXPECT_EQ(prefWindow::ifOpen(), chooser);
        // Closed and settled within the loop, so the second pass shows that the label opens the
        // window itself and does not just find the one the icon opened.
        generalPrefs::closeIfOpen();
        settle();
    }
    for (const char* control : {"Canvas3", "StaticText4"}) click(chooser, control);
    // Two clicks, one on the icon and one on the label, make two runs of the command.
    EXPECT_EQ(layoutsShown, 2);
    EXPECT_EQ(prefWindow::ifOpen(), chooser);
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(Chooser, TheLedgerProductsEntryCanBeNeitherSeenNorClicked) {
    for (const char* control : {"Canvas2", "StaticText3"}) {
        EXPECT_FALSE(chooser->control(control)->isVisible()) << control;
        EXPECT_FALSE(chooser->control(control)->isEnabled()) << control;
    }
    // Where the hidden entry lies, between "General" and "Layout Options".
    QTest::mouseClick(chooser->content(), Qt::LeftButton, {}, QPoint(243, 78));
    // Both neighbours are checked as well as the hidden entry, since a click in the gap must not
    // be taken by the entry above or below.
    QTest::mouseClick(chooser->content(), Qt::LeftButton, {}, QPoint(245, 105));
    EXPECT_EQ(productsPrefs::ifOpen(), nullptr);
    EXPECT_EQ(generalPrefs::ifOpen(), nullptr);
    EXPECT_EQ(layoutsShown, 0);
}

TEST_F(Chooser, ClosingOneLeavesTheOtherAndChoosingAgainReusesTheChooser) {
    click(chooser, "StaticText2");
    generalPrefs* form = generalPrefs::ifOpen();
    ASSERT_NE(form, nullptr);
    chooser->close();
    settle();
    // The same pointer shows that closing the chooser neither closed nor replaced the form it had
    // opened.
    EXPECT_EQ(generalPrefs::ifOpen(), form);

    preferences::showPrefWindow();
    prefWindow* second = prefWindow::ifOpen();
    // The first call after the close makes a new chooser; this one must find it and not make
    // another.
    preferences::showPrefWindow();
    EXPECT_EQ(prefWindow::ifOpen(), second);
    form->close();
    settle();
    EXPECT_EQ(prefWindow::ifOpen(), second);
}

// The form is opened directly, because its entry in the chooser is hidden and cannot be clicked.
class LedgerProducts : public PreferencesTest {
protected:
    void SetUp() override {
        PreferencesTest::SetUp();
        platform::showInFront(productsPrefs::instance());
        form = productsPrefs::ifOpen();
    }
    void add(const QString& name) {
        type(form, "categoryName", name);
        click(form, "addCategory");
    }
    static QVariantList products() {
        // Each row is joined into one text, so key, name and state are compared together: key 0,
        // name Fuel and state Yes give "0|Fuel|Yes". Rows with negative keys are left out.
        return query("select productID || '|' || productName || '|' || active from tblLedgerProducts "
                     "where productID >= 0 order by productID");
    }
    productsPrefs* form = nullptr;
};

TEST_F(LedgerProducts, EachNameIsStoredAsTypedUnderTheNextKey) {
    // Covers an apostrophe, which would end an SQL text if not escaped or bound, a name of spaces
    // only, and a repeated name. All four are stored, under keys 0 to 3.
    for (const QString& name : {QString("Office Supplies"), QString("O'Brien's Paper"), QString("   "),
                                QString("Office Supplies")})
        add(name);
    EXPECT_EQ(products(), (QVariantList{"0|Office Supplies|Yes", "1|O'Brien's Paper|Yes", "2|   |Yes",
                                        "3|Office Supplies|Yes"}));
    EXPECT_EQ(shown().value(0), "Office Supplies product has been successfully created.");
    // Four spaces stand before "product": the three of the name and the one that follows any name
    // in the message.
    EXPECT_EQ(shown().value(2), "    product has been successfully created.");
    EXPECT_EQ(form->edit("categoryName")->text(), "");
    EXPECT_EQ(productsPrefs::ifOpen(), form);
}

TEST_F(LedgerProducts, AnEmptyNameIsRefusedAndReturnAdds) {
    EXPECT_EQ(form->focusWidget(), form->edit("categoryName"));
    click(form, "addCategory");
    EXPECT_THAT(shown(), ElementsAre(productsPrefs::kNameRequired));
    type(form, "categoryName", "Fuel");
    testing_support::press(form->edit("categoryName"), Qt::Key_Return);
    // Fuel under key 0 as the only row shows that the refused click before it stored nothing and
    // used up no key.
    EXPECT_EQ(products(), QVariantList{"0|Fuel|Yes"});
}

TEST_F(LedgerProducts, AFailedInsertIsReportedAndTheNameKept) {
    // The trigger makes the database itself refuse the row, so the connection succeeds and only
    // the insert fails.
    execute("create trigger refuse before insert on tblLedgerProducts begin select raise(abort, 'refused'); end");
    add("Fuel");
    EXPECT_THAT(shown(), ElementsAre(productsPrefs::kNotSaved));
    EXPECT_EQ(form->edit("categoryName")->text(), "Fuel");
    EXPECT_TRUE(products().isEmpty());
}

TEST_F(LedgerProducts, AFailedConnectionKeepsTheName) {
    // With the file moved away the connection fails before any insert is tried, so a different
    // message is due than for a refused row.
    ASSERT_TRUE(QFile::rename(db::databaseFilePath(), db::databaseFilePath() + ".away"));
    add("Fuel");
    EXPECT_THAT(shown(), ElementsAre(app::kConnectIssue));
    EXPECT_EQ(form->edit("categoryName")->text(), "Fuel");
}

// Every label of every window shows its whole text in its box.
TEST_F(PreferencesTest, NoCaptionIsClipped) {
    // Each entry makes its window if it is not open yet. A new window of the preferences has to be
    // added here to be checked.
    const std::function<platform::ControlWindow*()> windows[] = {
        [] { return prefWindow::instance(); },          [] { return generalPrefs::instance(); },
        [] { return productsPrefs::instance(); },       [] { return aboutBox::instance(); },
        [] { return preferences::backupWindow::instance(); }, [] { return preferences::restoreWindow::instance(); },
    };
    for (const auto& open : windows) {
        platform::ControlWindow* window = open();
        for (const QString& name : window->controlNames()) {
            auto* label = qobject_cast<platform::Label*>(window->control(name));
            if (!label) continue;
            const QString where = window->objectName() + "." + name;
            // A wrapped label is measured by the height its text needs at the label's width, any
            // other by the width of its text on one line.
            if (label->wordWrap())
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << where.toStdString();
            else
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << where.toStdString();
        }
    }
}

// Uses no company and no main window, as the box is opened on its own.
TEST(AboutBox, OpensCentredOnceAndIsNotCentredAgain) {
    preferences::showAboutBox();
    aboutBox* about = aboutBox::ifOpen();
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle(), "About Marovane Cobaltquill");
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // The centring takes only sizes, so the screen's top left corner is added for a primary screen
    // that does not begin at 0, 0.
    EXPECT_EQ(about->pos(), QGuiApplication::primaryScreen()->geometry().topLeft() +
                                platform::ControlWindow::centredPosition(screen, QSize(401, 355)));
    // Moved 30 right and 20 down, the box is off centre, so centring it again on the second call
    // would change its position and be noticed.
    about->move(about->pos() + QPoint(30, 20));
    const QPoint moved = about->pos();
    preferences::showAboutBox();
    EXPECT_EQ(aboutBox::ifOpen(), about);
    EXPECT_EQ(about->pos(), moved);
}

}  // namespace
}  // namespace preferences_tests
