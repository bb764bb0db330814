// "Edit Item" with its quantity emptied, on both document tabs: refused as "Add Item" refuses
// an empty quantity, with the row, the stored line and the entry fields as they were and the
// row still being edited.
#include "DocumentTabFixture.h"
#include <gtest/gtest.h>

// Texts print as texts in failure messages.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace invoices_testing {
namespace {

using testing_support::DocumentPageNames;

struct DocumentTab {
    const DocumentPageNames* names;
    const char* storedQuantities;  // the statement that reads them
};

void PrintTo(const DocumentTab& tab, std::ostream* os) { *os << tab.names->list; }

class EditedQuantity : public testing_support::DocumentTabTest, public ::testing::WithParamInterface<DocumentTab> {
protected:
    EditedQuantity() : DocumentTabTest(*GetParam().names) {}
    void SetUp() override {
        createCompanyWithCustomers();
        openMainWindow();
        showDocumentPage();
    }
    const DocumentPageNames& names() const { return *GetParam().names; }
};

TEST_P(EditedQuantity, IsRefusedAsAnEmptyQuantityOnAddItem) {
    saveDocument("Alpha", {{"Nails", "2", "3"}});
    arrowDown();
    ASSERT_EQ(rowCount(), 1);
    const QStringList stored = row(0);
    shown().clear();

    doubleClickRow(0);
    type(names().quantity, "");
    click(names().editButton);

    EXPECT_EQ(shown(), QStringList{"Please enter a quantity for this item."});
    EXPECT_EQ(row(0), stored);
    EXPECT_EQ(text(names().description), "Nails");
    EXPECT_EQ(text(names().quantity), "");
    EXPECT_TRUE(enabled(names().editButton)) << "still editing the row";
    EXPECT_FALSE(enabled(names().addButton));
    EXPECT_FALSE(unsaved());

    click(names().saveChangesButton);
    EXPECT_EQ(testing_support::query(GetParam().storedQuantities), QVariantList{3.0});
}

INSTANTIATE_TEST_SUITE_P(
    BothTabs, EditedQuantity,
    ::testing::Values(DocumentTab{&testing_support::kInvoicePage, "select quantity from tblInvoiceItems"},
                      DocumentTab{&testing_support::kEstimatePage, "select quantity from tblEstimateItems"}),
    [](const auto& info) { return info.param.names == &testing_support::kInvoicePage ? "Invoice" : "Estimate"; });

}  // namespace
}  // namespace invoices_testing
