// Every figure field of the Inventory and Services forms takes the table of typed texts alike:
// what the field marks red, a figure past the largest or below the smallest a line can use, is
// refused with a message that names the field, and nothing is stored or booked; any other is
// stored as typed. A loaded figure shows from its first digit.
#include "CatalogFixture.h"
#include "FigureCases.h"
#include "app/TabPanel.h"

namespace catalog_tests {
namespace {

using testing_support::amountCases;
using testing_support::FigureCase;
using testing_support::FigureOutcome;
using FigureFields = CatalogFixture;

constexpr const char* kItems = "inventoryListBox";

struct FormField {
    const char* field;
    const char* name;    // as the refusal names it
    const char* stored;  // what the figure is kept as: a column of the item, or the stock booked
};

const FormField kItemFields[] = {
    {"txtUnitCost", "cost", "select unitCost from tblInventoryItems where itemID = ?"},
    {"txtUnitPrice", "price", "select unitPrice from tblInventoryItems where itemID = ?"},
    {"txtInStock", "count in stock", "select total(quantity) from tblPurchaseOrderItems where itemID = ?"},
};

const FormField kServiceFields[] = {
    {"txtServiceCost", "cost", "select unitCost from tblServices where serviceID = ?"},
    {"txtServicePrice", "price", "select unitPrice from tblServices where serviceID = ?"},
};

QVariantList everythingStored() {
    return query("select itemID || ' ' || unitCost || ' ' || unitPrice from tblInventoryItems union all "
                 "select serviceID || ' ' || unitCost || ' ' || unitPrice from tblServices union all "
                 "select itemID || ' ' || quantity from tblPurchaseOrderItems");
}

// What a form makes of a case: the table's outcome, but for an erased count on Update.
using Outcome = FigureOutcome (*)(const FormField& field, const FigureCase& c);
FigureOutcome asTheTableSays(const FormField&, const FigureCase& c) { return c.outcome; }

// After `prepare`, types each case into `field` of a form whose other figures are valid and
// presses the button (`attempt`), and checks what is said and kept: the figure under `code`, or
// nothing new at all.
template <typename Prepare, typename Attempt>
void tryEveryCase(const FormField& field, Prepare prepare, Attempt attempt, Outcome outcomeOf = asTheTableSays) {
    int serial = 0;
    for (const FigureCase& c : amountCases()) {
        const QString code = QString::fromUtf8(field.field).right(4).toUpper() + QString::number(++serial);
        SCOPED_TRACE(std::string(field.field) + " \"" + c.typed.left(30).toStdString() + "\"");
        prepare(code);
        const QVariantList before = everythingStored();
        testing_support::recorder().shown.clear();
        attempt(code, c.typed);
        const FigureOutcome outcome = outcomeOf(field, c);
        const QString refusal = testing_support::refusalOf(outcome, field.name);
        EXPECT_EQ(testing_support::recorder().shown, refusal.isEmpty() ? QStringList() : QStringList{refusal});
        if (outcome == FigureOutcome::Stored)
            EXPECT_EQ(scalar(field.stored, {code}).toDouble(), c.stored);
        else
            EXPECT_EQ(everythingStored(), before);
    }
}

TEST_F(FigureFields, AddOnTheInventoryTabTakesEachFigureAsTheTableSays) {
    for (const FormField& field : kItemFields) {
        tryEveryCase(field, [](const QString&) {}, [&](const QString& code, const QString& typed) {
            showPage(app::InventoryPage);
            type("txtItemID", code);
            type("txtItemName", "Widget");
            for (const FormField& other : kItemFields) type(other.field, other.field == field.field ? typed : "1");
            click("itemAdd");
        });
    }
}

TEST_F(FigureFields, UpdateOnTheInventoryTabTakesEachFigureAsTheTableSays) {
    for (const FormField& field : kItemFields) {
        const auto prepare = [&](const QString& code) {
            click("itemCancel");  // an item a refusal left loaded
            // The only item, without stock, so that it is the first row and a count books itself.
            execute("delete from tblInventoryItems");
            execute("delete from tblPurchaseOrderItems");
            addItem(code, "1", "2", "0");
        };
        // A count erased is no count, as it would write the whole stock off; an empty cost or price is 0.
        const Outcome erasedCountIsNone = [](const FormField& field, const FigureCase& c) {
            const bool erasedCount = c.typed.isEmpty() && QLatin1String(field.field) == "txtInStock";
            return erasedCount ? FigureOutcome::Missing : c.outcome;
        };
        tryEveryCase(
            field, prepare,
            [&](const QString&, const QString& typed) {
                doubleClickRow(kItems, 0);
                type(field.field, typed);
                click("itemEdit");
            },
            erasedCountIsNone);
    }
}

TEST_F(FigureFields, AddOnTheServicesTabTakesEachFigureAsTheTableSays) {
    for (const FormField& field : kServiceFields) {
        tryEveryCase(field, [](const QString&) {}, [&](const QString& code, const QString& typed) {
            addService(code, field.field == kServiceFields[0].field ? typed : "1",
                       field.field == kServiceFields[1].field ? typed : "1");
        });
    }
}

TEST_F(FigureFields, ALoadedFigureShowsFromItsFirstDigit) {
    addItem("widget", "1234.5678", "5.12345678901234", "1234567.891");
    doubleClickRow(kItems, 0);
    for (const char* field : {"txtUnitCost", "txtUnitPrice", "txtInStock"})
        EXPECT_EQ(window->edit(field)->cursorPosition(), 0) << field;
    EXPECT_EQ(window->edit("txtUnitPrice")->text(), "5.12345678901234");

    addService("repair", "1234.5678", "5.12345678901234");
    doubleClickRow("serviceListBox", 0);
    for (const char* field : {"txtServiceCost", "txtServicePrice"})
        EXPECT_EQ(window->edit(field)->cursorPosition(), 0) << field;
}

// Sales beyond the stock leave it below 0, a figure the program stored itself: it loads white,
// keeps the focus where it was and books nothing when left alone; a count typed below 0 is red
// and refused.
TEST_F(FigureFields, AStockBelow0LoadsWhiteAndOnlyACountTypedIsJudged) {
    const QColor white(255, 255, 255);
    const QColor red(255, 0, 0);
    addItem("widget", "1", "2", "0");
    insertInvoiceLine("WIDGET", 500, "Open");
    click("itemCancel");
    doubleClickRow(kItems, 0);
    platform::EditField* count = window->edit("txtInStock");
    ASSERT_EQ(count->text(), "-500");
    EXPECT_EQ(count->backColor(), white);
    EXPECT_NE(window->focusWidget(), count);
    const QVariantList booked = query("select quantity from tblPurchaseOrderItems");

    type("txtItemName", "Green widget");
    click("itemEdit");
    EXPECT_EQ(shown(), QStringList());
    EXPECT_EQ(query("select quantity from tblPurchaseOrderItems"), booked);
    EXPECT_EQ(column(kItems, 6), QStringList{"-500"});

    doubleClickRow(kItems, 0);
    type("txtInStock", "-400");
    EXPECT_EQ(count->backColor(), red);
    click("itemEdit");
    EXPECT_EQ(shown(), QStringList{testing_support::refusalOf(FigureOutcome::Marked, "count in stock")});
    EXPECT_EQ(query("select quantity from tblPurchaseOrderItems"), booked);
    doubleClickRow(kItems, 0);
    EXPECT_EQ(count->backColor(), white) << "loaded again";
}

}  // namespace
}  // namespace catalog_tests
