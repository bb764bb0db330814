// Another copy of the program, in a process of its own, saves to the books while a long report is
// open in this one: the report shows and prints the books as they stood when it opened, and a
// save here waits for the other copy with its window, then goes through once the other commits.
#include "CustomersFixture.h"
#include "ChildProcess.h"
#include "app/AppState.h"
#include "app/TabPanel.h"
#include "app/BooksBusy.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include "reports/ReportWindow.h"
#include <QApplication>
#include <csignal>

namespace customers_testing {
namespace {

using testing_support::ChildProcess;

class AnotherCopyWriting : public CustomersTest {
protected:
    void SetUp() override {
        createCompany();
        // Far more invoices than the report shows at once, each of a customer and with a line.
        execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 30) "
                "insert into tblCustomers (customerID, companyName, active) select i, 'Customer ' || i, 'Yes' from n");
        execute("with recursive n(i) as (select 1 union all select i + 1 from n where i < 3000) "
                "insert into tblInvoices (invoiceNumber, invoiceDate, customerID, status, active) "
                "select 1000 + i, '2024-01-01 00:00:00', i % 30 + 1, 'Open', 'Yes' from n");
        execute("insert into tblInvoiceItems (invoiceNumber, itemID, description, price, quantity, discount, "
                "primaryTax, status) select invoiceNumber, 'ITEM', 'Item', invoiceNumber % 97 + 0.25, 1, 0, 0, 'Open' "
                "from tblInvoices where invoiceNumber > 1000");
        window_ = openMainWindow();
        app::showWhenSavesWait();
    }

    static reports::ReportWindow* registerWindow() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == "reportRegister" && window->isVisible())
                return qobject_cast<reports::ReportWindow*>(window);
        return nullptr;
    }

    // Every row shown, its cells joined, and the total.
    static QStringList shownReport(const reports::ReportWindow* report) {
        QStringList shown;
        const platform::Listbox* list = report->reportList();
        for (int row = 0; row < list->listCount(); ++row) shown << testing_support::listRow(list, row).join('|');
        return shown << report->totalText();
    }

    static QStringList printedTexts(const reports::ReportWindow* report) {
        platform::RecordingCanvas canvas;
        report->printOn(canvas);
        QStringList texts;
        for (const platform::RecordingCanvas::Text& text : canvas.texts) texts << text.text;
        return texts;
    }

    mainwindow::MainWindow* window_ = nullptr;
};

// The other copy holds the books for writing as the Register opens, and commits while its rows are
// read.
TEST_F(AnotherCopyWriting, TheReportKeepsItsOpeningAndASaveWaitsForTheOtherCopy) {
    ChildProcess otherCopy(OTHER_COPY_CHILD);
    ASSERT_TRUE(otherCopy.waitForOutput("holding", testing_support::kEventWaitMs)) << otherCopy.end().errors.data();
    ASSERT_TRUE(app::state().run(app::Command::ShowReportRegister));
    reports::ReportWindow* report = registerWindow();
    ASSERT_TRUE(report);

    // The other copy ends its save once the window says this one waits.
    const bool waitingShown =
        saveCustomerWaiting(window_, "Saved Meanwhile", [&] { otherCopy.sendSignal(SIGUSR1); });
    ASSERT_TRUE(otherCopy.waitForEnd(testing_support::kEventWaitMs));
    EXPECT_TRUE(otherCopy.end().succeeded()) << otherCopy.end().errors.data();
    EXPECT_TRUE(otherCopy.end().output.contains("committed"));
    EXPECT_TRUE(waitingShown);
    EXPECT_EQ(shown(), QStringList{kAdded});
    EXPECT_EQ(query("select * from tblCustomers where companyName = 'Saved Meanwhile'").rowCount(), 1);
    EXPECT_EQ(query("select * from tblInvoices where invoiceNumber > 1000 and status = 'Void'").rowCount(), 3000);

    // The report is the books as they stood as it opened, shown and printed.
    const QStringList opening = shownReport(report);
    ASSERT_EQ(opening.size(), 3001);
    EXPECT_TRUE(opening.filter("Void").isEmpty());
    EXPECT_TRUE(opening.filter("Other copy").isEmpty());
    EXPECT_EQ(opening.filter("|Open").size(), 3000);
    const QStringList printed = printedTexts(report);
    EXPECT_TRUE(printed.filter("Void").isEmpty());
    EXPECT_TRUE(printed.filter("Other copy").isEmpty());
    EXPECT_TRUE(printed.contains("4000"));
    EXPECT_FALSE(printed.contains("4001"));
    EXPECT_TRUE(printed.filter(opening.back()).size() > 0);
    report->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Opened again, it shows the other copy's save.
    ASSERT_TRUE(app::state().run(app::Command::ShowReportRegister));
    report = registerWindow();
    ASSERT_TRUE(report);
    const QStringList now = shownReport(report);
    EXPECT_EQ(now.size(), 3002);
    EXPECT_EQ(now.filter("|Void").size(), 3000);
    report->close();
}

}  // namespace
}  // namespace customers_testing
