/*
 * Checks the text validators against tables of typed strings, then checks how a field is coloured
 * and focused once a validator has judged it. The table tests call the validators directly and
 * need no window. The colouring tests share a fixture whose two edit fields call markFieldValidity
 * from textChanged, so a key press or a setText that alters the text sets off the check. The
 * assertions then read the background, the text and the focused widget.
 */
#include "Waits.h"
#include "app/Validators.h"
#include "platform/controls/Controls.h"
#include <QApplication>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

using namespace app::universalMethods;

namespace {

// The table rows fill these fields by position, so reordering the three flags would silently swap
// the verdicts.
struct Verdict {
    QString text;
    bool isDouble;
    bool isTax;
    bool isInteger;
};

// The tax column wants a leading zero, then at most eight digits after the run of zeros, with or
// without a point: "0.12345678" and "012345678" pass, "0.123456789" and "0123456789" do not. The
// integer column looks at digits alone, so "12345678901234567890" passes although it exceeds a
// signed 64-bit integer. The "1\n" row catches a pattern whose end anchor also matches before a
// final newline.
const Verdict kVerdicts[] = {
    {"", true, false, false},
    {".", true, false, false},
    {"0", true, true, true},
    {"00", true, true, true},
    {"0.", true, true, false},
    {"00.5", true, true, false},
    {".5", true, false, false},
    {"5.", true, false, false},
    {"1.5", true, false, false},
    {"1.0", true, false, false},
    {"0.0825", true, true, false},
    {"0.12345678", true, true, false},
    {"0.123456789", true, false, false},
    {"012", true, true, true},
    {"012345678", true, true, true},
    {"0123456789", true, false, true},
    {"00000000000001", true, true, true},
    {"12345678901234567890", true, false, true},
    {"1,000", false, false, false},
    {"-1", false, false, false},
    {"+1", false, false, false},
    {"1.2.3", false, false, false},
    {"0..", false, false, false},
    {" 1", false, false, false},
    {"1 ", false, false, false},
    {"1e5", false, false, false},
    {"1\n", false, false, false},
    {QString::fromUtf8("\u0661"), false, false, false},  // Arabic-Indic digit one
};

TEST(Validators, GiveTheVerdictOfTheTable) {
    for (const Verdict& v : kVerdicts) {
        EXPECT_EQ(validateDouble(v.text), v.isDouble) << "validateDouble(\"" << v.text.toStdString() << "\")";
        EXPECT_EQ(validateTax(v.text), v.isTax) << "validateTax(\"" << v.text.toStdString() << "\")";
        EXPECT_EQ(validateInteger(v.text), v.isInteger) << "validateInteger(\"" << v.text.toStdString() << "\")";
    }
}

// The figure fields whose number is stored also take a whole part grouped as amounts are shown.
TEST(Validators, AnAmountIsADoubleOrGroupedInThreesAsAmountsAreShown) {
    // The first group has one to three digits and each later one exactly three, so "1000,000" and
    // "1,00" fail. A grouped figure may not begin with zero: "0,500" is refused while "0.500"
    // passes. No comma may follow the point.
    const std::pair<QString, bool> verdicts[] = {
        {"", true},          {".", true},           {"12.5", true},         {"1,000", true},
        {"1,000.00", true},  {"1,000.", true},      {"999,999,999.99", true}, {"12,345,678.9", true},
        {",", false},        {",100", false},       {"1,00", false},        {"1,0000", false},
        {"1000,000", false}, {"1,000,00", false},   {"1,000.0,0", false},   {"1,000.00.0", false},
        {"-1,000", false},   {"1,000e3", false},    {"1 000", false},       {"1,000 ", false},
        {"0,500", false},    {"00,500", false},     {"0,500.00", false},    {"012,345", false},
        {"0", true},         {"0.500", true},       {"1,500", true},        {"100,500", true},
        {QString::fromUtf8("\u0661,000"), false},
    };
    for (const auto& [text, verdict] : verdicts)
        EXPECT_EQ(validateAmount(text), verdict) << "validateAmount(\"" << text.toStdString() << "\")";
}

// A window with two numeric fields, each coloured on every change as the system's handlers do.
class FieldColouring : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        first = new platform::EditField;
        second = new platform::EditField;
        // The layout hands both fields to the window as its children, so they are destroyed with
        // it and need no delete.
        layout->addWidget(first);
        layout->addWidget(second);
        QObject::connect(first, &QLineEdit::textChanged, [this] { markFieldValidity(first, validateDouble); });
        QObject::connect(second, &QLineEdit::textChanged, [this] { markFieldValidity(second, validateInteger); });
        window.show();
        window.activateWindow();
        // QApplication::focusWidget() reports a widget only while its window is active, so the
        // focus checks would fail without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing_support::kEventWaitMs));
    }

    QWidget window;
    platform::EditField* first = nullptr;
    platform::EditField* second = nullptr;
};

const QColor kRed(255, 0, 0);
const QColor kWhite(255, 255, 255);

TEST_F(FieldColouring, SecondPointTurnsRedAndDeletingItTurnsWhite) {
    first->setFocus();
    // Keys arrive one at a time, so the field is also judged at "1" and "1.", both valid doubles.
    QTest::keyClicks(first, "1.2");
    EXPECT_EQ(first->backColor(), kWhite);
    QTest::keyClicks(first, ".");
    // Colouring does not block typing: the offending point stays in the field until it is deleted.
    EXPECT_EQ(first->text(), "1.2.");
    EXPECT_EQ(first->backColor(), kRed);
    EXPECT_EQ(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Backspace);
    EXPECT_EQ(first->text(), "1.2");
    EXPECT_EQ(first->backColor(), kWhite);
}

TEST_F(FieldColouring, InvalidTextTakesTheFocusAtEachChange) {
    second->setFocus();
    first->setText("1.2.3");
    EXPECT_EQ(first->backColor(), kRed);
    EXPECT_EQ(QApplication::focusWidget(), first);

    second->setFocus();
    // The text has to differ from the last one, because setText emits textChanged only on a real
    // change. Going from one invalid text to another shows that the focus is taken again, not just
    // when a valid field turns invalid.
    first->setText("1.2.3.4");
    EXPECT_EQ(QApplication::focusWidget(), first);

    // A valid text colours white and leaves the focus where it is.
    second->setFocus();
    first->setText(".");
    EXPECT_EQ(first->backColor(), kWhite);
    EXPECT_EQ(QApplication::focusWidget(), second);
}

TEST_F(FieldColouring, EmptiedFieldIsWhiteEvenWhenItsValidatorRefusesEmptyText) {
    second->setFocus();
    QTest::keyClicks(second, "1a");
    EXPECT_EQ(second->backColor(), kRed);
    second->setText("");
    // Since the validator itself refuses empty text, the white below must come from
    // markFieldValidity treating an empty field separately.
    EXPECT_FALSE(validateInteger(""));
    EXPECT_EQ(second->backColor(), kWhite);
}

}  // namespace
