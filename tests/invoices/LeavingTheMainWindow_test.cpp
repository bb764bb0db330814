// Closing the main window and quitting are ways out of both documents: each tab with unsaved
// work asks its own question first, in turn, and the answers carry the way out through.
#include "InvoiceFixture.h"
#include "app/Menu.h"
#include "app/TabPanel.h"
#include "estimates/ConfirmSaveEstimate.h"
#include "invoices/ConfirmSaveInvoice.h"
#include <QPointer>

namespace invoices_testing {
namespace {

using estimates::confirmSaveEstimate;
using invoices::confirmSaveInvoice;

// Both documents share one main window, and closing it or choosing Quit runs through the same
// chain: the invoice's question, then the estimate's, then the way out. Each answer either moves
// the chain on or stops it.
class Leaving : public InvoiceTest {
protected:
    void SetUp() override {
        InvoiceTest::SetUp();
        // Counting the calls replaces really quitting, so a test can go on and see whether, and
        // how often, the way out was reached.
        app::Menu().setQuitAction([this] { ++quits; });
    }

    // An added line on the new invoice and on the new estimate, seen from the Customers page.
    void leaveBothUnsaved() {
        chooseCustomer("Alpha");
        addLine("Invoice line", "1", "1");
        showPage(app::EstimatePage);
        testing_support::choose(window->popup("estCustomer"), "Beta");
        type("estDescription", "Estimate line");
        type("estQuantity", "1");
        click("estimateAddItem");
        showPage(app::CustomersPage);
    }
    // A failed ASSERT here leaves this helper, not the test that called it. The null check comes
    // before the click because the question exists only while its window is open.
    void answer(const platform::ControlWindow* question, const char* button) {
        ASSERT_NE(question, nullptr);
        testing_support::click(question, button);
        settle();
    }
    int page() const { return window->tabPanel(app::kTabPanelName)->value(); }
    // A table name cannot be bound as an SQL parameter, so it is put into the text; callers pass
    // literals.
    static int stored(const char* table) {
        return scalar(QStringLiteral("select COUNT(*) from %1").arg(table)).toInt();
    }

    int quits = 0;
};

TEST_F(Leaving, ClosingAsksEachTabInTurnAndClosingAQuestionStays) {
    leaveBothUnsaved();
    // The guarded pointer turns null when the window is destroyed, which lets the test ask about
    // that without touching the window through its plain pointer.
    const QPointer<mainwindow::MainWindow> main(window);

    // The close is refused while a question is open. The estimate's question must not be there
    // yet, since the tabs are asked one after the other.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(page(), app::InvoicePage) << "the document asked about is in front";
    EXPECT_EQ(confirmSaveEstimate::ifOpen(), nullptr);
    answer(confirmSaveInvoice::ifOpen(), "saveYes");
    EXPECT_EQ(stored("tblInvoiceItems"), 1);
    EXPECT_EQ(page(), app::EstimatePage);
    // Closing the question gives no answer and calls off the whole way out. The invoice saved a
    // moment before stays saved; only the estimate is still unsaved.
    confirmSaveEstimate::ifOpen()->close();
    settle();
    EXPECT_FALSE(main.isNull()) << "closing the question stays";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(stored("tblEstimateItems"), 0);

    EXPECT_FALSE(window->close());
    EXPECT_EQ(confirmSaveInvoice::ifOpen(), nullptr) << "the saved invoice has nothing left to ask";
    // No on the last question lets the close refused earlier go through without a further call to
    // close(), and the estimate line is never written.
    answer(confirmSaveEstimate::ifOpen(), "saveNo");
    EXPECT_TRUE(main.isNull());
    EXPECT_EQ(stored("tblEstimateItems"), 0);
    EXPECT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();
}

TEST_F(Leaving, ClosingWithNothingUnsavedAsksNothing) {
    saveDocument("Alpha", {{"Line", "1", "1"}});
    arrowDown();  // a stored invoice, unchanged
    const QPointer<mainwindow::MainWindow> main(window);
    EXPECT_TRUE(window->close());
    settle();
    EXPECT_TRUE(main.isNull());
    EXPECT_EQ(confirmSaveInvoice::ifOpen(), nullptr);
    EXPECT_EQ(confirmSaveEstimate::ifOpen(), nullptr);
}

TEST_F(Leaving, QuitAsksFirstAndQuitsOnlyOnceTheWayIsClear) {
    leaveBothUnsaved();
    ASSERT_TRUE(platform::MenuRouter::instance().choose("FileQuit"));
    EXPECT_EQ(quits, 0);
    // No lets the chain go on but does not clear the invoice: it is asked about again at the
    // second Quit below.
    answer(confirmSaveInvoice::ifOpen(), "saveNo");
    EXPECT_EQ(quits, 0) << "the estimate is asked about next";
    // The customer is taken away while the question is already open, so Yes runs into the save's
    // own check and the way out ends there.
    testing_support::choose(window->popup("estCustomer"), "Select...");
    answer(confirmSaveEstimate::ifOpen(), "saveYes");
    EXPECT_EQ(shown(), QStringList{"Please select a customer for this estimate."});
    EXPECT_EQ(quits, 0) << "a refused save stops the way out";

    testing_support::choose(window->popup("estCustomer"), "Beta");
    ASSERT_TRUE(platform::MenuRouter::instance().choose("FileQuit"));
    answer(confirmSaveInvoice::ifOpen(), "saveNo");
    answer(confirmSaveEstimate::ifOpen(), "saveYes");
    // One in total: the first attempt must not fire late once the second succeeds. The dropped
    // invoice line was not stored, the estimate line was.
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(stored("tblEstimateItems"), 1);
    EXPECT_EQ(stored("tblInvoiceItems"), 0);
}

}  // namespace
}  // namespace invoices_testing
