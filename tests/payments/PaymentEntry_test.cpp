// Applying, listing, loading and changing payments in the "Apply Payments" window, as a person
// does it, checked against the database.
#include "ExactDecimal.h"
#include "FigureCases.h"
#include "PaymentsFixture.h"
#include "app/AppState.h"
#include "platform/Conversions.h"
#include <QTest>

namespace payments_testing {
namespace {

using PaymentEntry = PaymentsTest;
using testing_support::amountCases;
using testing_support::ExactDecimal;
using testing_support::FigureCase;
using testing_support::FigureOutcome;

// The button is disabled on a new invoice, so the command is run directly to show that the window
// itself also stays closed. The rest needs a stored invoice, whose number and figures the window
// must repeat.
TEST_F(PaymentEntry, OpensForTheStoredInvoiceOnTheInvoiceTab) {
    EXPECT_FALSE(tabEnabled("paymentButton"));
    app::state().run(app::Command::ShowPayments);
    EXPECT_EQ(payments(), nullptr) << "a new invoice takes no payments";

    const long long invoice = showNewInvoice("1234.5");
    openPayments();
    // Must stop here on null, since the checks below reach their controls through this pointer.
    ASSERT_NE(payments(), nullptr);
    EXPECT_EQ(payments()->windowTitle(), "Apply Payments");
    EXPECT_EQ(text("txtInvoiceNumber"), QString::number(invoice));
    EXPECT_EQ(text("txtInvoiceAmount"), "1,234.50");
    EXPECT_EQ(text("txtPaymentTotal"), "0.00");
    EXPECT_EQ(text("txtRemaining"), "1,234.50");
    EXPECT_EQ(text("txtDate"), platform::ShortDate(QDate::currentDate()));
    EXPECT_TRUE(enabled("applyPayment"));
    EXPECT_FALSE(visible("saveChanges"));
}

// Each button is checked against the whole set of detail controls, so fields left over from the
// previous choice fail too. Cash comes last for that reason: the four credit controls shown just
// before it must disappear again.
TEST_F(PaymentEntry, EachTypeShowsItsOwnFields) {
    struct Case {
        const char* button;
        QStringList shown;
    };
    const Case cases[] = {
        {"checkButton", {"txtCheck", "stCheck"}},
        {"creditButton", {"txtCard", "stCard", "txtExp", "stExp"}},
        {"cashButton", {}},
    };
    showNewInvoice("100");
    openPayments();
    for (const char* detail : {"txtCheck", "stCheck", "txtCard", "stCard", "txtExp", "stExp"})
        EXPECT_FALSE(visible(detail)) << detail << " before a type is chosen";
    for (const Case& c : cases) {
        click(c.button);
        for (const char* detail : {"txtCheck", "stCheck", "txtCard", "stCard", "txtExp", "stExp"})
            EXPECT_EQ(visible(detail), c.shown.contains(detail)) << c.button << ": " << detail;
    }
}

// The form is filled by hand because pay() would choose a type. Comparing the whole list of
// messages also proves that no second one about the amount follows.
TEST_F(PaymentEntry, WithoutATypeOnlyTheMessageShows) {
    showNewInvoice("100");
    openPayments();
    type("txtAmount", "10");
    click("applyPayment");
    EXPECT_EQ(shown(), QStringList{payments::kSelectPaymentType});
    EXPECT_EQ(paymentCount(), 0);
    EXPECT_EQ(text("txtAmount"), "10");
}

TEST_F(PaymentEntry, AnAmountOfNothingIsRefused) {
    showNewInvoice("100");
    openPayments();
    for (const QString amount : {"", "0", "0.00", "."}) {
        // Messages pile up in the recorder, so it is emptied before each amount; otherwise the
        // second pass would compare two messages with one.
        shown().clear();
        pay(amount);
        EXPECT_EQ(shown(), QStringList{payments::kAmountNotValid}) << amount.toStdString();
        EXPECT_EQ(paymentCount(), 0) << amount.toStdString();
        EXPECT_EQ(text("txtAmount"), amount) << "the form keeps what was typed";
    }
}

// Takes its text by value because remove() changes it, dropping the grouping commas before the
// parse. The amount is cut to cents and built up again, and equals itself only if nothing lay
// beyond the second decimal: "12.500" comes back as 12.5, while "1.005" can match neither 1.00 nor
// 1.01.
bool inWholeCents(QString typed) {
    const ExactDecimal amount = ExactDecimal::parse(typed.remove(u','));
    return amount == ExactDecimal::ofCents(amount.cents());
}

// The amount reads the table of typed texts as every figure field does, and refuses in the same
// words what the field marks red ("12,5", "1e3", "nan", "-1", "0,500") or what is past the
// largest; a payment is also more than 0, in whole cents.
TEST_F(PaymentEntry, TheAmountReadsEachTypedTextAsEveryFigureFieldDoes) {
    // The invoice is as large as the largest amount allowed, so no text in the table can be
    // refused for exceeding the balance, and every message comes from reading the amount.
    showNewInvoice("999999999.99");
    openPayments();
    for (const FigureCase& c : amountCases()) {
        SCOPED_TRACE("\"" + c.typed.left(30).toStdString() + "\"");
        // The order of the branches matters. A value too small to store is reported as not in
        // whole cents, other refusals use the field's own words, and only a stored value is then
        // tested for zero and for cents. An empty list means the payment is taken.
        QStringList said;
        if (c.outcome == FigureOutcome::TooSmall) said = {payments::kWholeCents};
        else if (c.outcome != FigureOutcome::Stored) said = {testing_support::refusalOf(c.outcome, "payment amount")};
        else if (c.stored == 0) said = {payments::kAmountNotValid};
        else if (!inWholeCents(c.typed)) said = {payments::kWholeCents};
        shown().clear();
        pay(c.typed);
        EXPECT_EQ(shown(), said);
        EXPECT_EQ(query("select paymentAmount from tblPayments"), said.isEmpty() ? QVariantList{c.stored} : QVariantList());
        // Gives the full balance back and empties the table, so the query above finds at most the
        // payment of its own case.
        if (paymentCount() > 0) deletePayment(0);
    }
}

// As every amount is shown, and as every other figure field reads it.
TEST_F(PaymentEntry, AnAmountGroupedInThreesIsReadAsShown) {
    showNewInvoice("2000");
    openPayments();
    // The first payment leaves 800.00, so the second must be refused. Were reading to stop at the
    // comma, the two would count as 1 and 2 and both would fit.
    pay("1,200.00");
    pay("2,000.00");
    EXPECT_EQ(shown(), QStringList{payments::kAmountOverBalance});
    EXPECT_EQ(listed(3), QStringList{"1,200.00"});
}

// The exact text has to decide: "10.0000000000000001" becomes the double 10, so a check made after
// conversion would let it through.
TEST_F(PaymentEntry, APaymentIsInWholeCents) {
    showNewInvoice("100");
    openPayments();
    // Judged as typed, even where the double nearest is a whole number of cents.
    for (const QString amount : {"0.005", "0.001", "1.005", "12.3456", "99.999", "10.0000000000000001",
                                 "0.0100000000000000001", "0.00000000001"}) {
        shown().clear();
        pay(amount);
        EXPECT_EQ(shown(), QStringList{payments::kWholeCents}) << amount.toStdString();
        EXPECT_EQ(paymentCount(), 0) << amount.toStdString();
        EXPECT_EQ(text("txtAmount"), amount) << "the form keeps what was typed";
    }
    shown().clear();
    pay("12.500");
    EXPECT_TRUE(shown().isEmpty()) << "trailing zeros are whole cents";
    EXPECT_EQ(listed(3), QStringList{"12.50"});
}

TEST_F(PaymentEntry, AnAmountBeyondTheLargestIsRefusedAsSuch) {
    showNewInvoice("100");
    openPayments();
    // These amounts also exceed the balance of 100, yet the message about the largest amount must
    // be the only one. The last is over by less than a double can hold at that size, and it has
    // more than two decimals, so the limit must be compared exactly and ahead of the cents.
    for (const QString& amount : {QString("1000000000"), QString(400, u'9'), QString("999999999.990000000001")}) {
        shown().clear();
        pay(amount);
        EXPECT_EQ(shown(), QStringList{"Please enter a payment amount of at most 999,999,999.99."});
        EXPECT_EQ(paymentCount(), 0);
    }
}

TEST_F(PaymentEntry, APaymentTakesAtMostTheRemainingBalance) {
    struct Case {
        QStringList earlier;  // stored before the window opens
        QString amount;
        bool taken;
    };
    // The limit is tested from both sides: with 60 paid of 100, 40 is taken and 40.01 is not. The
    // last case adds amounts with no exact binary form, whose sum must still leave nothing to pay.
    const Case cases[] = {
        {{}, "100", true},
        {{}, "100.01", false},
        {{"60"}, "40", true},
        {{"60"}, "40.01", false},
        {{"0.1", "0.2", "99.7"}, "0.01", false},  // 0.00 remaining
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount.toStdString() + " after " + c.earlier.join('+').toStdString());
        const long long invoice = showNewInvoice("100");
        // Written before the window opens, so the balance it works with already includes them.
        storePayments(invoice, c.earlier);
        openPayments();
        shown().clear();
        pay(c.amount);
        // This local hides the fixture's payments() for the rest of the loop body. The payments::
        // below still names the namespace, because a name before :: is looked up only among
        // namespaces and types.
        const int payments = query("select paymentID from tblPayments where invoiceNumber = ?", {invoice}).size();
        EXPECT_EQ(payments, c.earlier.size() + (c.taken ? 1 : 0));
        EXPECT_EQ(shown(), c.taken ? QStringList() : QStringList{payments::kAmountOverBalance});
        EXPECT_EQ(text("txtAmount"), c.taken ? "" : c.amount);
        // The window is closed and really deleted before the tab returns to a new invoice, so the
        // next case starts from a fresh window and its own balance.
        click("PushButton2");
        settle();
        newInvoice();
    }
}

TEST_F(PaymentEntry, APaymentKeepsOnlyTheDetailsOfItsType) {
    struct Case {
        const char* button;
        QStringList stored;  // type, check, card, expiry
    };
    const Case cases[] = {
        {"cashButton", {"Cash", "", "", ""}},
        {"checkButton", {"Check", "0042", "", ""}},
        {"creditButton", {"Credit", "", "1111", "12/27"}},
    };
    showNewInvoice("100");
    openPayments();
    // Check and card details are both typed before the final type is chosen, so every pass has
    // leftovers that must not be stored with the wrong type.
    for (const Case& c : cases) {
        type("txtAmount", "5");
        click("checkButton");
        type("txtCheck", "0042");
        click("creditButton");
        type("txtCard", "4111111111111111");
        type("txtExp", "12/27");
        click(c.button);
        click("applyPayment");
        // Payments add up over the passes, so the newest is put first and the fields are read from
        // that row.
        const db::RecordSet row = testing_support::records(
            "select paymentType, paymentCheck, paymentCredit, paymentCreditExp from tblPayments"
            " order by paymentID desc");
        EXPECT_EQ((QStringList{row.field("paymentType").stringValue(), row.field("paymentCheck").stringValue(),
                               row.field("paymentCredit").stringValue(), row.field("paymentCreditExp").stringValue()}),
                  c.stored)
            << c.button;
        for (const char* field : {"txtAmount", "txtCheck", "txtCard", "txtExp"}) EXPECT_EQ(text(field), "") << field;
        for (const char* button : {"cashButton", "checkButton", "creditButton"})
            EXPECT_FALSE(payments()->radio(button)->value()) << button;
    }
    // "4111" occurs in the full number but not in its stored last four digits, "1111", so a match
    // would mean that more than those four were kept.
    EXPECT_EQ(scalar("select COUNT(*) from tblPayments where paymentCredit like '%4111%'"), 0);
}

TEST_F(PaymentEntry, ACardNumberIsShownMaskedAndNeverInFull) {
    const long long invoice = showNewInvoice("100");
    // A full number kept by older data.
    execute("insert into tblPayments values (1, ?, '2024-03-01 00:00:00', 20, 'Credit', '', '5500000000000004', '01/26')",
            {invoice});
    openPayments();
    loadPayment(0);
    EXPECT_EQ(text("txtCard"), "\u2022\u2022\u2022\u2022 0004");
    EXPECT_EQ(text("txtExp"), "01/26");
    EXPECT_EQ(payments()->edit("txtCard")->backColor(), QColor(255, 255, 255));
    EXPECT_TRUE(visible("txtCard"));

    // Saving the masked text untouched must store the four digits, neither the bullets nor the old
    // full number. A full number typed afterwards is shortened the same way, from 4012888888881881
    // to 1881.
    click("saveChanges");
    EXPECT_EQ(scalar("select paymentCredit from tblPayments where paymentID = 1"), "0004");
    EXPECT_EQ(scalar("select paymentCreditExp from tblPayments where paymentID = 1"), "01/26");

    loadPayment(0);
    type("txtCard", "4012888888881881");
    click("saveChanges");
    EXPECT_EQ(scalar("select paymentCredit from tblPayments where paymentID = 1"), "1881");
}

TEST_F(PaymentEntry, PaymentsAreNumberedAfterTheHighestOfAnyInvoice) {
    const long long first = saveInvoice("100");
    const long long second = showNewInvoice("100");
    openPayments();
    pay("10");
    // Added while the window is open, so the next number has to be worked out when the payment is
    // applied. The highest is then 7, which gives 8; a number remembered from the first payment
    // would be 2 and already in use.
    storePayments(first, {"1", "1", "1", "1", "1", "1"});  // 2 to 7
    pay("10");
    EXPECT_EQ(query("select paymentID from tblPayments where invoiceNumber = ? order by paymentID", {second}),
              (QVariantList{1, 8}));
    EXPECT_EQ(listed(0), (QStringList{"1", "8"}));
    EXPECT_EQ(listed(2), (QStringList{"Cash", "Cash"}));
    EXPECT_EQ(listed(3), (QStringList{"10.00", "10.00"}));
    EXPECT_EQ(text("txtPaymentTotal"), "20.00");
    EXPECT_EQ(text("txtRemaining"), "80.00");
}

TEST_F(PaymentEntry, ALoadedPaymentIsChangedInPlace) {
    const long long invoice = showNewInvoice("100");
    openPayments();
    type("txtDate", "3/4/2024");
    pay("25", "checkButton");
    pay("30");
    loadPayment(0);
    // The amount loads in its plain form, "25", although the list shows two decimals.
    EXPECT_EQ(text("txtAmount"), "25");
    EXPECT_EQ(text("txtDate"), "3/4/2024");
    EXPECT_TRUE(payments()->radio("checkButton")->value());
    EXPECT_FALSE(visible("applyPayment"));
    EXPECT_TRUE(visible("saveChanges"));

    type("txtAmount", "12.5");
    click("creditButton");
    click("saveChanges");
    // The same two numbers show that saving updated the row and neither added nor replaced one.
    // The remaining 57.50 is 100 less 12.50 and 30.
    EXPECT_EQ(query("select paymentID from tblPayments where invoiceNumber = ?", {invoice}), (QVariantList{1, 2}));
    EXPECT_EQ(scalar("select paymentAmount from tblPayments where paymentID = 1"), 12.5);
    EXPECT_EQ(scalar("select paymentType from tblPayments where paymentID = 1"), "Credit");
    EXPECT_EQ(scalar("select paymentDate from tblPayments where paymentID = 1"), "2024-03-04 00:00:00");
    EXPECT_EQ(listed(3), (QStringList{"12.50", "30.00"}));
    EXPECT_EQ(text("txtRemaining"), "57.50");
    EXPECT_TRUE(visible("applyPayment"));
    EXPECT_FALSE(visible("saveChanges"));
    EXPECT_EQ(text("txtLineID"), "");
}

// With 60 and 30 paid, 10 remains. The loaded 30 is given back before the check, so the change may
// go up to 40, and 40.01 is refused.
TEST_F(PaymentEntry, AChangedPaymentTakesAtMostWhatItPaidAndTheRemainingBalance) {
    for (const auto& [amount, taken] : {std::pair{"40", true}, std::pair{"40.01", false}}) {
        SCOPED_TRACE(amount);
        const long long invoice = showNewInvoice("100");
        storePayments(invoice, {"60", "30"});
        openPayments();
        loadPayment(1);
        shown().clear();
        type("txtAmount", amount);
        click("saveChanges");
        EXPECT_EQ(shown(), taken ? QStringList() : QStringList{payments::kAmountOverBalance});
        // One query tells the outcomes apart: 60 - 40 is 20 once the change is stored, and 60 - 30
        // stays 30 if it was refused.
        const double stored = scalar("select MAX(paymentAmount) - MIN(paymentAmount) from tblPayments where "
                                     "invoiceNumber = ?", {invoice}).toDouble();
        EXPECT_DOUBLE_EQ(stored, taken ? 20 : 30);
        EXPECT_EQ(visible("saveChanges"), !taken);
        click("PushButton2");
        settle();
        newInvoice();
    }
}

TEST_F(PaymentEntry, OpeningForAnotherInvoiceDropsTheLoadedPayment) {
    const long long first = saveInvoice("100");
    const long long second = saveInvoice("200");
    arrowDown();
    arrowDown();  // the first
    openPayments();
    pay("10");
    // The window is left open with this payment loaded, so opening it for the second invoice has
    // to clear the form and return to entry mode by itself.
    loadPayment(0);

    arrowUp();  // the second
    openPayments();
    EXPECT_EQ(text("txtInvoiceNumber"), QString::number(second));
    EXPECT_EQ(text("txtLineID"), "");
    EXPECT_EQ(text("txtAmount"), "");
    EXPECT_TRUE(visible("applyPayment"));
    EXPECT_TRUE(enabled("applyPayment"));
    EXPECT_FALSE(visible("saveChanges"));
    EXPECT_TRUE(listed(0).isEmpty());
    EXPECT_EQ(scalar("select paymentAmount from tblPayments where invoiceNumber = ?", {first}), 10.0);
}

TEST_F(PaymentEntry, ReturnAppliesAPaymentOnlyInEntryMode) {
    showNewInvoice("100");
    openPayments();
    type("txtAmount", "15");
    click("cashButton");
    testing_support::press(payments()->edit("txtAmount"), Qt::Key_Return);
    EXPECT_EQ(paymentCount(), 1);

    // With a payment loaded, Return must neither save the 16 nor add a second payment, so the
    // stored amount stays 15.
    loadPayment(0);
    type("txtAmount", "16");
    testing_support::press(payments()->edit("txtAmount"), Qt::Key_Return);
    EXPECT_EQ(scalar("select paymentAmount from tblPayments"), 15.0);
    EXPECT_EQ(paymentCount(), 1);
}

TEST_F(PaymentEntry, TheCardFieldTakesDigitsOrAMaskedNumber) {
    showNewInvoice("100");
    openPayments();
    click("creditButton");
    const QColor white(255, 255, 255), red(255, 0, 0);
    // Digits of any count pass, and so does an empty field; a dash or a space among digits turns
    // it red. Bullets and a space are accepted in the masked form, since a loaded card is shown
    // that way.
    for (const auto& [typed, colour] : {std::pair{QString("0042"), white}, {QString(""), white},
                                        {QString("42-1"), red}, {QString("4 2"), red},
                                        {QString("\u2022\u2022\u2022\u2022 1234"), white}}) {
        payments()->edit("txtCard")->setText(typed);
        EXPECT_EQ(payments()->edit("txtCard")->backColor(), colour) << typed.toStdString();
    }
}

}  // namespace
}  // namespace payments_testing
