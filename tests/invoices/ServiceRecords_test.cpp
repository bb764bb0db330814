// Records of the services the shown invoice delivers, written only into a database that has
// the records table.
#include "InvoiceFixture.h"
#include "app/AppState.h"
#include "invoices/ServiceRecords.h"

namespace invoices_testing {
namespace {

// The set-up leaves an unsaved invoice for Beta with one item line and two service lines, so a
// record wrongly written for the item would show up.
class ServiceRecords : public InvoiceTest {
protected:
    void SetUp() override {
        InvoiceTest::SetUp();
        chooseCustomer("Beta");
        type("txtCode", "widget");
        click("invoiceItem");
        addLine({}, {}, "1");
        for (const auto& [code, quantity] : {std::pair{"cons", "2"}, std::pair{"SUP2", "1.5"}}) {
            type("txtCode", code);
            click("invoiceService");
            addLine("Service", "10", quantity);
        }
        // A fixed date makes the stored recordDate predictable.
        window->edit("txtDate")->setText("2024-03-05");
    }
};

TEST_F(ServiceRecords, WithoutTheTableNothingIsWrittenOrShown) {
    // Without the table even a date that cannot be read brings no message, and the table is not
    // created on the way.
    window->edit("txtDate")->setText("not a date");
    invoices::saveServiceRecord(*app::state().invoiceTab());
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(scalar("select COUNT(*) from sqlite_master where name like 'tblServiceRecords'"), 0);
}

TEST_F(ServiceRecords, OneRecordPerServiceLineAfterTheHighestKey) {
    execute("create table tblServiceRecords(recordID integer PRIMARY KEY, customerID integer, serviceID varchar, "
            "recordDate date, quantity double)");
    // An existing key of 11 makes the next ones 12 and 13; numbering from 1 or by line would fail.
    execute("insert into tblServiceRecords (recordID) values (11)");
    invoices::saveServiceRecord(*app::state().invoiceTab());
    EXPECT_TRUE(shown().isEmpty());
    // The typed "cons" is recorded under its catalogue code CONS, the date gets a midnight time,
    // and the WIDGET line has no record.
    EXPECT_EQ(query("select recordID || ' ' || customerID || ' ' || serviceID || ' ' || recordDate || ' ' || quantity "
                    "from tblServiceRecords where recordID > 11 order by recordID"),
              (QVariantList{"12 2 CONS 2024-03-05 00:00:00 2.0", "13 2 SUP2 2024-03-05 00:00:00 1.5"}));
}

}  // namespace
}  // namespace invoices_testing
