// The Print buttons' command: save first when the tab has unsaved changes, stop when the save
// refused, print by the saved document's own number in the chosen layout; a document never
// saved is not printed.
#include "PdfText.h"
#include "PrintingFixture.h"
#include "app/ConnectOrReport.h"
#include "app/DocumentTabViews.h"
#include "db/Database.h"
#include "printing/LayoutChoice.h"
#include <QFile>
#include <cmath>

namespace printing_testing {
namespace {

// A tab whose save answers as told: with unsaved changes it "saves" (clearing the flag) and
// answers `savedAs`; without, it answers its shown number when that is stored.
struct TabState {
    // Selects the unsaved-changes flag in app::state() and, in press(), the command to run.
    app::Document document;
    // The number the tab displays. For a new document it may differ from the one it is saved
    // under: the tests show 1004 and save as 1003.
    long long shown = 0;
    bool stored = false;
    // Empty stands for a save that was refused.
    std::optional<long long> savedAs;
    // Counts the calls, including those that find nothing to save.
    int saves = 0;

    // An empty answer has two causes: the save was refused, or the document is unchanged and was
    // never stored. A refused save leaves the flag set, as the changes are still unsaved.
    std::optional<long long> saveIfUnsavedAndReload() {
        ++saves;
        if (!app::state().hasUnsavedChanges(document)) return stored ? std::optional(shown) : std::nullopt;
        if (savedAs) app::state().setUnsavedChanges(document, false);
        return savedAs;
    }
};

// Only the number, the stored state and the save answer come from TabState. The rest is empty or
// does nothing, so a printed page must get its contents from the database and not from the tab.
class FakeInvoiceTab : public app::InvoiceTabView {
public:
    explicit FakeInvoiceTab(TabState& state) : state_(state) {}
    app::CustomerPair customerPair() const override { return {}; }
    long long invoiceNumber() const override { return state_.shown; }
    bool invoiceIsStored() const override { return state_.stored; }
    QString invoiceDate() const override { return {}; }
    long long customerId() const override { return 0; }
    platform::Decimal total() const override { return {}; }
    QString status() const override { return {}; }
    QVector<app::InvoiceLine> lines() const override { return {}; }
    void showPaidState(long long, const QString&) override {}
    std::optional<long long> saveIfUnsavedAndReload() override { return state_.saveIfUnsavedAndReload(); }
    bool fillNewInvoice(const app::InvoiceConversion&) override { return true; }
    bool refusesNewInvoiceOf(const QVector<app::InvoiceLine>&) const override { return false; }
    void newInvoice() override {}
    void appendLines(const QVector<app::InvoiceLine>&) override {}

private:
    // Held by reference so that the test can read the save count afterwards; the TabState must
    // outlive the view.
    TabState& state_;
};

class FakeEstimateTab : public app::EstimateTabView {
public:
    explicit FakeEstimateTab(TabState& state) : state_(state) {}
    app::CustomerPair customerPair() const override { return {}; }
    long long estimateNumber() const override { return state_.shown; }
    bool estimateIsStored() const override { return state_.stored; }
    std::optional<long long> saveIfUnsavedAndReload() override { return state_.saveIfUnsavedAndReload(); }

private:
    TabState& state_;
};

class LayoutChoice : public PrintingTest {
protected:
    void SetUp() override {
        PrintingTest::SetUp();
        for (long long number : {1001, 1002, 1003}) {
            addInvoice(number, 2);
            addInvoiceLine(number, QString("Invoice line %1").arg(number), 10, 1);
            addEstimate(number, 5);
            addEstimateLine(number, QString("Estimate line %1").arg(number), 10, 1);
        }
    }

    // The view lives for one command only; whatever the test checks later stays in the TabState.
    static void press(TabState& tab) {
        if (tab.document == app::Document::Invoice) {
            FakeInvoiceTab view(tab);
            printing::determineInvoiceLayout(view);
        } else {
            FakeEstimateTab view(tab);
            printing::determineEstimateLayout(view);
        }
    }
};

// The test prints the position in its trace, so "state 3" there means StoredChanged.
enum class Shown { NewUnchanged, NewChanged, StoredUnchanged, StoredChanged };

TEST_F(LayoutChoice, EachLayoutAndEachStateOfTheDocument) {
    // 0 and NULL both mean that no layout was chosen and bring a message. 4 is a number without a
    // layout: nothing is printed and nothing is said.
    const QVariant layouts[] = {0, 1, 2, 3, QVariant(), 4};
    const Shown states[] = {Shown::NewUnchanged, Shown::NewChanged, Shown::StoredUnchanged, Shown::StoredChanged};
    for (app::Document document : {app::Document::Invoice, app::Document::Estimate}) {
        const bool invoice = document == app::Document::Invoice;
        for (const QVariant& layout : layouts) {
            for (Shown shown : states) {
                SCOPED_TRACE(QString("%1 layout %2 state %3")
                                 .arg(invoice ? "invoice" : "estimate", layout.isValid() ? layout.toString() : "NULL")
                                 .arg(int(shown))
                                 .toStdString());
                // The other document's layout differs, so each command is seen to read its own.
                execute(invoice ? "update tblCompanyData set invoiceLayout = ?, estimateLayout = 9"
                                : "update tblCompanyData set estimateLayout = ?, invoiceLayout = 9",
                        {layout});
                const bool isNew = shown == Shown::NewUnchanged || shown == Shown::NewChanged;
                const bool changed = shown == Shown::NewChanged || shown == Shown::StoredChanged;
                // A new document is saved as the newest; a stored one keeps its own number.
                TabState tab{document, isNew ? 1004 : 1001, !isNew, isNew ? 1003 : 1001};
                // The flag is shared by the whole program, so it is set in every turn, also to
                // false, to clear what an earlier turn left.
                app::state().setUnsavedChanges(document, changed);
                auto& recorder = testing_support::recorder();
                recorder.shown.clear();
                recorder.printDialogs = 0;
                const QString pdf = testing_support::dataHome() + "/printed.pdf";
                // A file left from the turn before could otherwise pass for this turn's print.
                QFile::remove(pdf);
                recorder.printAnswers = QStringList{pdf};

                press(tab);

                if (shown == Shown::NewUnchanged) {
                    EXPECT_EQ(recorder.shown,
                              QStringList{invoice ? printing::kSaveInvoiceFirst : printing::kSaveEstimateFirst});
                    // An untouched new document is turned away before the tab is even asked to
                    // save.
                    EXPECT_EQ(tab.saves, 0);
                    EXPECT_EQ(recorder.printDialogs, 0);
                    continue;
                }
                // A stored document without changes is asked as well: the command leaves it to the
                // tab whether there is anything to save.
                EXPECT_EQ(tab.saves, 1);
                EXPECT_FALSE(app::state().hasUnsavedChanges(document));
                // An invalid QVariant converts to 0, so NULL takes the same branch as 0.
                const int chosen = layout.toInt();
                if (chosen == 0)
                    EXPECT_EQ(recorder.shown,
                              QStringList{invoice ? printing::kNoInvoiceLayout : printing::kNoEstimateLayout});
                else
                    EXPECT_TRUE(recorder.shown.isEmpty());
                EXPECT_EQ(recorder.printDialogs, chosen >= 1 && chosen <= 3 ? 1 : 0);
                if (recorder.printDialogs == 0) continue;

                // Words by where they start: "x text".
                QStringList words;
                QStringList texts;
                for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) {
                    // Rounding lets a word be found by a whole position: one that starts at 470.8
                    // is listed under 471.
                    words << QString("%1 %2").arg(std::round(word.xMin)).arg(word.text);
                    texts << word.text;
                }
                // The number the save answered, not the one shown. A new document shows 1004, for
                // which no record exists, and must be printed as 1003.
                const QString number = QString::number(*tab.savedAs);
                EXPECT_EQ(testing_support::pdfTitle(pdf), (invoice ? "Invoice " : "Estimate ") + number);
                EXPECT_TRUE(words.contains(QString("%1 %2").arg(invoice ? 471 : 461).arg(number)));
                EXPECT_TRUE(words.contains(QString("25 %1").arg(invoice ? "Invoice" : "Estimate")));
                // The line text is split into words in the PDF, so they are joined again before
                // the search.
                EXPECT_TRUE(texts.join(' ').contains(QString("line %1").arg(number)));
                // The three marks together tell the layouts apart. Layout 1 has the heading and
                // Ship, layout 2 only Remit, layout 3 only Ship.
                EXPECT_EQ(words.contains("20 Marovane"), chosen == 1);  // the company heading
                EXPECT_EQ(words.contains("33 Remit"), chosen == 2);
                EXPECT_EQ(words.contains("348 Ship"), chosen != 2);
            }
        }
    }
}

TEST_F(LayoutChoice, ARefusedSavePrintsNothingAndAddsNoMessage) {
    for (app::Document document : {app::Document::Invoice, app::Document::Estimate}) {
        for (bool isNew : {true, false}) {
            // The empty savedAs makes the save refuse, both for a new document and for a stored
            // one.
            TabState tab{document, isNew ? 1004 : 1001, !isNew, std::nullopt};
            app::state().setUnsavedChanges(document, true);
            // An answer lies ready, so a command that went on after the refusal could really print
            // and would be noticed.
            testing_support::recorder().printAnswers = QStringList{testing_support::dataHome() + "/refused.pdf"};
            press(tab);
            EXPECT_EQ(tab.saves, 1);
            EXPECT_EQ(testing_support::recorder().printDialogs, 0);
            // The fake tab reports nothing itself, so a message here could only come from the
            // command.
            EXPECT_TRUE(shown().isEmpty());
            EXPECT_TRUE(app::state().hasUnsavedChanges(document));
        }
    }
}

TEST_F(LayoutChoice, AFailedConnectionIsTheOnlyThingThatHappens) {
    ASSERT_TRUE(QFile::remove(db::databaseFilePath()));
    // Everything but the connection is in order: a stored invoice with changes whose save would
    // succeed. Nothing else can therefore be what stops the command.
    TabState tab{app::Document::Invoice, 1001, true, 1001};
    app::state().setUnsavedChanges(app::Document::Invoice, true);
    press(tab);
    EXPECT_EQ(shown(), QStringList{app::kConnectIssue});
    // The connection is tried before the save, so the changes stay marked as unsaved.
    EXPECT_EQ(tab.saves, 0);
    EXPECT_TRUE(app::state().hasUnsavedChanges(app::Document::Invoice));
    EXPECT_EQ(testing_support::recorder().printDialogs, 0);
}

}  // namespace
}  // namespace printing_testing
