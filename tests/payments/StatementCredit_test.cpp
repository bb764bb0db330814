// Money received on an invoice that is voided afterwards stays the customer's: an invoice of
// 1,328.80, 228.80 paid on it in the payments window, then set to Void and saved on the Invoice
// tab, shows on the customer's statement as their credit, taken off the Total Balance, on screen
// and in the printed PDF, against a balance added apart in whole cents; once its payments are
// deleted, the credit is gone.
#include "PaymentsFixture.h"
#include "PdfText.h"
#include "PrintClashes.h"
#include "app/TabPanel.h"
#include "platform/Conversions.h"
#include "platform/printjob/pages/RecordingCanvas.h"
#include "reports/ReportWindow.h"
#include <QApplication>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace payments_testing {
namespace {

using StatementCredit = PaymentsTest;

QString money(long long cents) { return platform::Format(cents / 100.0, "#,###,##0.00"); }

// The printed lines of a PDF, each its words from left to right.
QStringList printedLines(const QString& pdf) {
    QVector<testing_support::PdfWord> words = testing_support::pdfWords(pdf);
    std::sort(words.begin(), words.end(), [](const auto& a, const auto& b) {
        return std::tuple(a.page, std::round(a.yMax), a.xMin) < std::tuple(b.page, std::round(b.yMax), b.xMin);
    });
    QStringList lines;
    for (qsizetype index = 0; index < words.size(); ++index) {
        const bool sameLine = index > 0 && words[index].page == words[index - 1].page &&
                              std::round(words[index].yMax) == std::round(words[index - 1].yMax);
        if (sameLine) lines.last() += ' ' + words[index].text;
        else lines << words[index].text;
    }
    return lines;
}

// The Statement button of the Reports tab.
reports::ReportWindow* openStatement(mainwindow::MainWindow* window) {
    window->tabPanel(app::kTabPanelName)->setValue(app::ReportsPage);
    testing_support::click(window, "BevelButton32");
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown->objectName() == "reportStatement" && shown->isVisible())
            return qobject_cast<reports::ReportWindow*>(shown);
    return nullptr;
}

TEST_F(StatementCredit, WhatWasPaidOnAVoidedInvoiceIsTheCustomersCreditOnScreenAndPrinted) {
    const long long voided = showNewInvoice("1328.80");
    const long long paymentsCents[] = {20000, 2880};
    openPayments();
    ASSERT_TRUE(payments());
    for (long long cents : paymentsCents) pay(money(cents));
    click("PushButton2");
    settle();
    testing_support::choose(window->popup("popStatus"), "Void");
    testing_support::click(window, "invoiceSaveChanges");
    ASSERT_EQ(storedStatus(voided).value(0), "Void");
    ASSERT_EQ(paymentCount(), 2);
    newInvoice();
    const long long owed = saveInvoice("100");
    ASSERT_TRUE(shown().isEmpty()) << shown().join('|').toStdString();

    // Apart from the program: the void invoice owes nothing, its payments are credit.
    long long paidCents = 0;
    for (long long cents : paymentsCents) paidCents += cents;
    const long long balanceCents = 10000 - paidCents;
    const QString today = platform::ShortDate(QDate::currentDate());

    reports::ReportWindow* statement = openStatement(window);
    ASSERT_TRUE(statement);
    testing_support::choose(statement->popup("customer"), "Acme");
    testing_support::type(statement, "txtBeginDate", platform::ShortDate(QDate::currentDate().addDays(-1)));
    testing_support::type(statement, "txtEndDate", platform::ShortDate(QDate::currentDate().addDays(1)));
    testing_support::click(statement, "PushButton2");
    const platform::Listbox* list = statement->reportList();
    ASSERT_EQ(list->listCount(), 2);
    EXPECT_EQ(testing_support::listRow(list, 0),
              (QStringList{QString::number(voided), today, "Void: credit", money(paidCents), money(-paidCents)}));
    EXPECT_EQ(testing_support::listRow(list, 1),
              (QStringList{QString::number(owed), today, "100.00", "0.00", "100.00"}));

    platform::RecordingCanvas canvas;
    statement->printOn(canvas);
    const QString pdf = testing_support::dataHome() + "/statement.pdf";
    testing_support::recorder().printAnswers = QStringList{pdf};
    testing_support::click(statement, "checkPrint");
    const QStringList lines = printedLines(pdf);
    EXPECT_TRUE(lines.contains(QString::number(voided) + " " + today + " Void: credit " + money(paidCents) + " " +
                               money(-paidCents)))
        << lines.join('|').toStdString();
    EXPECT_TRUE(lines.contains(QString::number(owed) + " " + today + " 100.00 0.00 100.00"));
    // More paid than owed: the balance is the customer's credit, and says so.
    ASSERT_LT(balanceCents, 0);
    EXPECT_EQ(lines.last(), "Total Balance: " + money(-balanceCents) + " credit");
    EXPECT_FALSE(lines.join(' ').contains("1,328.80")) << "a void invoice's total is no bill";
    const QStringList clashes = testing_support::pdfClashes(pdf, canvas);
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join('\n').toStdString();

    // Paid back: its payments deleted in the payments window, the credit leaves the statement.
    arrowDown();
    arrowDown();
    ASSERT_EQ(window->label("txtInvoiceNumber")->text(), QString::number(voided));
    openPayments();
    ASSERT_TRUE(payments());
    deletePayment(0);
    deletePayment(0);
    EXPECT_EQ(paymentCount(), 0);
    testing_support::click(statement, "PushButton2");
    EXPECT_EQ(testing_support::column(list, 0), QStringList{QString::number(owed)});
}

}  // namespace
}  // namespace payments_testing
