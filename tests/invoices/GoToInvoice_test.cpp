// The "Go To Invoice" window: what it accepts, what it refuses, and the load it makes.
#include "InvoiceFixture.h"
#include "Waits.h"
#include "app/TabPanel.h"
#include "invoices/ConfirmSaveInvoice.h"
#include "invoices/GoToInvoice.h"
#include <QTest>

namespace invoices_testing {
namespace {

struct GoToCase {
    const char* typed;
    const char* message;  // nullptr: invoice `typed` is loaded
};

// Starts each case with invoices 1001 and 1002 stored and 1003 being written with one unsaved
// line. A refused number must leave that line alone, and an accepted one must ask about it first.
class GoTo : public InvoiceTest, public ::testing::WithParamInterface<GoToCase> {
protected:
    void SetUp() override {
        InvoiceTest::SetUp();
        saveDocument("Alpha", {{"First", "1", "1"}});
        saveDocument("Beta", {{"Second", "2", "1"}});
        chooseCustomer("Alpha");
        addLine("Unsaved", "3", "1");
        // Leaves the Invoice page, so that finding it in front later shows that the request itself
        // brought it there.
        showPage(app::CustomersPage);
        shown().clear();
    }
};

// One body serves both outcomes: cases with a message end at the return, the others go on through
// the question about the unsaved invoice to the loaded one.
TEST_P(GoTo, ChecksTheTextThenTheRangeThenTheInvoice) {
    // Ctrl+G is sent as a key press, and the shortcut needs an active window to be matched.
    platform::showInFront(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, testing_support::kEventWaitMs));
    testing_support::press(window, Qt::Key_G, Qt::ControlModifier);
    invoices::goToInvoice* goTo = invoices::goToInvoice::ifOpen();
    ASSERT_NE(goTo, nullptr);
    testing_support::type(goTo, "txtInvoiceNumber", GetParam().typed);
    testing_support::click(goTo, "PushButton1");

    if (GetParam().message) {
        EXPECT_EQ(shown(), QStringList{GetParam().message});
        // After a refusal the same window stays open with the typed text, so it can be corrected
        // instead of typed again.
        EXPECT_EQ(invoices::goToInvoice::ifOpen(), goTo);
        EXPECT_EQ(goTo->edit("txtInvoiceNumber")->text(), GetParam().typed);
        EXPECT_EQ(text("txtInvoiceNumber"), "1003");
        EXPECT_EQ(row(0)[3], "Unsaved");
        // Two invoices were saved, yet three rows are expected: the table has one more while the
        // third is being written.
        EXPECT_EQ(scalar("select COUNT(*) from tblInvoices"), 3);
        EXPECT_EQ(invoices::confirmSaveInvoice::ifOpen(), nullptr) << "nothing to ask about a refused number";
        return;
    }
    // The unsaved invoice is asked about before it is left; "No" gives it up.
    ASSERT_NE(invoices::confirmSaveInvoice::ifOpen(), nullptr);
    // Checked before the question is answered: the invoice it asks about must already be in view.
    EXPECT_EQ(window->tabPanel(app::kTabPanelName)->value(), app::InvoicePage);
    testing_support::click(invoices::confirmSaveInvoice::ifOpen(), "saveNo");
    settle();
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    EXPECT_EQ(invoices::goToInvoice::ifOpen(), nullptr);
    EXPECT_EQ(window->tabPanel(app::kTabPanelName)->value(), app::InvoicePage);
    EXPECT_EQ(text("txtInvoiceNumber"), GetParam().typed);
    EXPECT_EQ(rowCount(), 1);
    // A loaded invoice offers this button, while a new one offers "invoiceSave".
    EXPECT_TRUE(visible("invoiceSaveChanges"));
    EXPECT_TRUE(enabled("popStatus"));
}

// The first invoice is 1001, so 7 and 1000 get this message. "-5" is lower still but gets the
// other one, because the text is checked before the range.
constexpr const char* kBefore = "You have entered an invoice number prior to your first invoice.";
constexpr const char* kUnknown = "You have entered an invoice number that does not exist.";

INSTANTIATE_TEST_SUITE_P(
    Typed, GoTo,
    ::testing::Values(GoToCase{"", kUnknown}, GoToCase{"abc", kUnknown}, GoToCase{"1001.5", kUnknown},
                      GoToCase{"-5", kUnknown}, GoToCase{"1001; drop table tblInvoices", kUnknown},
                      GoToCase{"99999999999999999999", kUnknown}, GoToCase{"7", kBefore},
                      GoToCase{"1000", kBefore}, GoToCase{"1003", kUnknown}, GoToCase{"1001", nullptr},
                      GoToCase{"1002", nullptr}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

using GoToWindow = InvoiceTest;

// With 1001 no longer active the lowest live invoice is 1002, yet 1001 is answered as unknown and
// not as prior to the first: the range check does not move up to the live ones.
TEST_F(GoToWindow, RefusesAnInvoiceThatIsNotLiveAndOpensEmptyAgain) {
    saveDocument("Alpha", {{"Line", "1", "1"}});
    saveDocument("Alpha", {{"Line", "1", "1"}});
    execute("update tblInvoices set active = 'No' where invoiceNumber = 1001");
    invoices::showGoToInvoice();
    invoices::goToInvoice* goTo = invoices::goToInvoice::ifOpen();
    testing_support::type(goTo, "txtInvoiceNumber", "1001");
    testing_support::click(goTo, "PushButton1");
    EXPECT_EQ(shown(), QStringList{kUnknown});
    EXPECT_EQ(text("txtInvoiceNumber"), "1003");

    testing_support::click(goTo, "PushButton2");
    settle();
    EXPECT_EQ(invoices::goToInvoice::ifOpen(), nullptr);
    // The number typed before closing must not come back when the window is opened again.
    invoices::showGoToInvoice();
    EXPECT_TRUE(invoices::goToInvoice::ifOpen()->edit("txtInvoiceNumber")->text().isEmpty());
}

// Takes the same request through two answers in turn: closing the question abandons the move and
// keeps everything, and "saveYes" stores the invoice before the move goes ahead.
TEST_F(GoToWindow, TheQuestionsAnswersCarryTheWayOutThrough) {
    saveDocument("Alpha", {{"Stored", "1", "1"}});
    chooseCustomer("Beta");
    addLine("Unsaved", "3", "1");
    invoices::showGoToInvoice();
    invoices::goToInvoice* goTo = invoices::goToInvoice::ifOpen();
    testing_support::type(goTo, "txtInvoiceNumber", "1001");

    testing_support::click(goTo, "PushButton1");
    ASSERT_NE(invoices::confirmSaveInvoice::ifOpen(), nullptr);
    invoices::confirmSaveInvoice::ifOpen()->close();  // stays
    settle();
    EXPECT_EQ(invoices::goToInvoice::ifOpen(), goTo);
    EXPECT_EQ(text("txtInvoiceNumber"), "1002");
    EXPECT_EQ(row(0)[3], "Unsaved");
    EXPECT_TRUE(unsaved());

    // The window still holds 1001 from the first attempt, so a second click repeats the request
    // without typing.
    testing_support::click(goTo, "PushButton1");
    testing_support::click(invoices::confirmSaveInvoice::ifOpen(), "saveYes");
    settle();
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
    // The line is stored under 1002, the invoice being left, and not under 1001, the one being
    // opened.
    EXPECT_EQ(query("select description from tblInvoiceItems where invoiceNumber = 1002"), QVariantList{"Unsaved"});
    EXPECT_EQ(invoices::goToInvoice::ifOpen(), nullptr);
    EXPECT_EQ(text("txtInvoiceNumber"), "1001");
    EXPECT_EQ(row(0)[3], "Stored");
    EXPECT_FALSE(unsaved());
}

}  // namespace
}  // namespace invoices_testing
