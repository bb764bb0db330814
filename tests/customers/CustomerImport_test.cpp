// The "Customer Import" window over a folder of vCard files: listing, queueing, importing,
// the marks of contacts imported before, and the refusals.
#include "CustomersFixture.h"
#include "app/ConnectOrReport.h"
#include "customers/CustomerImport.h"
#include "customers/CustomerImportNote.h"
#include "platform/ErrorGuard.h"
#include <QDir>
#include <QFile>

namespace customers_testing {
namespace {

using customers::customerImport;
using mainwindow::MainWindow;

// The import window shows this both for a contact already stored in tblCustomers and for one that
// is only waiting in the queue. The tests compare the whole list of messages, so an extra or
// repeated one fails them too.
constexpr const char* kDuplicate =
    "This entry has already been imported into Cobaltquill. You may not import duplicate entries.";
// Shown after an import that wrote its rows, and also after one started with an empty queue.
constexpr const char* kImported = "The selected Address Book contacts have been imported into Cobaltquill successfully.";

// Files are read in path order: a.vcf, b.vcf, c.vcf.
const std::pair<const char*, const char*> kCards[] = {
    {"a.vcf",
     "BEGIN:VCARD\r\nVERSION:2.1\r\n"
     "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen\r\n"
     "ORG:Acme\r\nTEL;WORK:555-0101\r\nTEL;HOME:555-0199\r\nUID:uid-21\r\nEND:VCARD\r\n"},
    {"b.vcf",
     "BEGIN:VCARD\r\nVERSION:3.0\r\nN:O'Neil;Kate;;;\r\n"
     "ORG:Very Long Compa\r\n ny Name\r\nEMAIL;TYPE=work:kate@example.com\r\n"
     "ADR;TYPE=work:;;1 Main St;Springfield;IL;62701;USA\r\nUID:uid-30\r\nEND:VCARD\r\n"
     // Never ended: dropped.
     "BEGIN:VCARD\r\nVERSION:3.0\r\nORG:Broken\r\n"},
    {"c.vcf",
     "BEGIN:VCARD\nVERSION:4.0\nN:Doe;;;;\nORG:NoUid Ltd\nTEL;VALUE=uri:tel:+1-555-0102\n"
     "EMAIL;VALUE=uri:MAILTO:doe@example.com\nEND:VCARD\n"
     "garbage line\n"},
};

// Puts three card files and a company database in place, then opens the main window the import is
// started from. The cards give list rows 0 to 2: Acme, Very Long Company Name and NoUid Ltd; the
// tests address contacts by these row numbers.
class CustomerImport : public CustomersTest {
protected:
    // The company is made before the main window opens, so the window fills its lists from a
    // database that is there. The import window reads the folder when it is opened, so a test may
    // still add files after this.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(folder()));
        for (auto [name, text] : kCards) writeCards(name, text);
        createCompany();
        main = openMainWindow();
    }

    static QString folder() { return QDir(testing_support::dataHome()).filePath("contacts"); }

    // The file is opened without the Text flag, so the CRLF and LF line ends of the cards reach
    // the disk as written on every platform. A failed ASSERT leaves only this function: the test
    // counts as failed but its next lines still run.
    static void writeCards(const QString& name, const QByteArray& text) {
        QFile file(QDir(folder()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(text), text.size());
    }

    // Presses the main window's import button and fetches the one import window, whether the press
    // made it or brought it forward. The checks are EXPECT because gtest's ASSERT needs a function
    // returning void; a missing window is recorded as a failure and null is returned.
    customerImport* openImport() {
        click(main, "PushButton2");
        customerImport* window = platform::SingleWindow<customerImport>::ifOpen();
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window && window->isVisible());
        return window;
    }

    // Carries out pending deferred deletes first, since a window closed a moment ago may still
    // exist until its delete is handled. Once this returns true, pointers to the window and to its
    // lists must not be used again.
    static bool closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return platform::SingleWindow<customerImport>::ifOpen() == nullptr;
    }

    MainWindow* main = nullptr;
};

// Each cell pins one reading rule. The quoted-printable bytes become umlauts, the work phone is
// taken and the home phone is not, and the folded "Compa" and "ny Name" join without a space. The
// card that never ends adds no row, which leaves three.
TEST_F(CustomerImport, ListsEveryReadableContactWithItsTenCells) {
    customerImport* window = openImport();
    const platform::Listbox* contacts = window->list("abListBox");
    ASSERT_EQ(contacts->listCount(), 3);
    // The contact name is the given name, a space and the family name, so a card with only "Doe"
    // gives " Doe" with its leading space. The "tel:" and "MAILTO:" prefixes are dropped. The last
    // row lists nine cells because its card has no UID.
    const QStringList expected[] = {
        {"Acme", QString::fromUtf8("J\u00fcrgen M\u00fcller"), "555-0101", "", "", "", "", "", "", "uid-21"},
        {"Very Long Company Name", "Kate O'Neil", "", "kate@example.com", "1 Main St", "Springfield", "IL", "62701",
         "USA", "uid-30"},
        {"NoUid Ltd", " Doe", "+1-555-0102", "doe@example.com", "", "", "", "", ""},
    };
    // The inner loop stops at the number of cells expected, which is nine for the last row; its
    // tenth is checked after the loop.
    for (int row = 0; row < 3; ++row) {
        for (int cell = 0; cell < expected[row].size(); ++cell)
            EXPECT_EQ(contacts->cell(row, cell), expected[row][cell]) << row << "," << cell;
        EXPECT_FALSE(contacts->rowItalic(row));
    }
    // A card without a UID still gets an ID of some kind. Only its presence is checked, not its
    // text.
    EXPECT_FALSE(contacts->cell(2, 9).isEmpty());
    EXPECT_EQ(contacts->columnCount(), 10);
    // The address parts and the ID travel with the row in hidden columns 4 to 9; the first four
    // columns stay in view.
    for (int cell = 4; cell < 10; ++cell) EXPECT_TRUE(contacts->isColumnHidden(cell));
    EXPECT_EQ(window->windowTitle(), "Customer Import");
    EXPECT_EQ(window->list("cqListBox")->listCount(), 0);
    EXPECT_EQ(window->label("skippedNote")->text(), "");
    EXPECT_TRUE(shown().isEmpty());
}

// Follows contacts from the list through the queue to the table, the main window's lists and the
// marks of a second opening. The queue is filled as rows 2, 0, 1; taking its first row out leaves
// Acme and Very Long Company Name, which get keys 1 and 2 in that order.
TEST_F(CustomerImport, ImportingTwoWritesTwoCustomersAndMarksThemOnTheNextOpening) {
    customerImport* window = openImport();
    platform::Listbox* contacts = window->list("abListBox");
    platform::Listbox* queue = window->list("cqListBox");
    doubleClickRow(contacts, 2);
    doubleClickRow(contacts, 0);
    doubleClickRow(contacts, 1);
    ASSERT_EQ(queue->listCount(), 3);
    doubleClickRow(queue, 0);  // takes NoUid Ltd out again
    EXPECT_EQ(column(queue, 0), (QStringList{"Acme", "Very Long Company Name"}));

    click(window, "PushButton2");
    EXPECT_EQ(shown(), QStringList{kImported});
    EXPECT_TRUE(closed());

    // A new company already holds one customer row that this condition leaves out, so only the
    // imported rows are counted.
    db::RecordSet rows = query("select * from tblCustomers where customerID > 0 order by customerID");
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.field("customerID").integerValue(), 1);
    EXPECT_EQ(rows.field("companyName").stringValue(), "Acme");
    EXPECT_EQ(rows.field("addressBookID").stringValue(), "uid-21");
    EXPECT_EQ(rows.field("customerPhone").stringValue(), "555-0101");
    EXPECT_EQ(rows.field("active").stringValue(), "Yes");
    // A card has no payment terms, and the column is left NULL rather than filled with an empty
    // text.
    EXPECT_TRUE(rows.field("customerTerms").isNull());
    rows.moveNext();
    EXPECT_EQ(rows.field("customerID").integerValue(), 2);
    EXPECT_EQ(rows.field("companyName").stringValue(), "Very Long Company Name");
    EXPECT_EQ(rows.field("contactName").stringValue(), "Kate O'Neil");
    EXPECT_EQ(rows.field("billAddressLine1").stringValue(), "1 Main St");
    EXPECT_EQ(rows.field("billAddressPostalCode").stringValue(), "62701");
    EXPECT_EQ(rows.field("addressBookID").stringValue(), "uid-30");

    // The main window was open all along, so these lists can only show the new customers if the
    // import refreshed them. The ID pop-up keeps "0" for "Select..." ahead of the two keys.
    EXPECT_EQ(column(main->list("customerListBox"), 1), (QStringList{"Acme", "Very Long Company Name"}));
    EXPECT_EQ(items(main->popup("customer")), (QStringList{"Select...", "Acme", "Very Long Company Name"}));
    EXPECT_EQ(items(main->popup("estCustomerID")), (QStringList{"0", "1", "2"}));

    shown().clear();
    // The first window is gone, so both the window and its list are fetched anew. The marks now
    // come from the stored addressBookID values uid-21 and uid-30; the third contact was taken out
    // of the queue and stays plain.
    window = openImport();
    contacts = window->list("abListBox");
    EXPECT_TRUE(contacts->rowBold(0) && contacts->rowItalic(0));
    EXPECT_TRUE(contacts->rowBold(1) && contacts->rowItalic(1));
    EXPECT_FALSE(contacts->rowBold(2) || contacts->rowItalic(2));
    doubleClickRow(contacts, 1);
    EXPECT_EQ(shown(), QStringList{kDuplicate});
    EXPECT_EQ(window->list("cqListBox")->listCount(), 0);
}

// Nothing is in the table yet, so the refusal here comes from the queue alone, with the same words
// as for a contact imported earlier.
TEST_F(CustomerImport, AContactAlreadyQueuedIsNotQueuedTwice) {
    customerImport* window = openImport();
    doubleClickRow(window->list("abListBox"), 0);
    doubleClickRow(window->list("abListBox"), 0);
    EXPECT_EQ(shown(), QStringList{kDuplicate});
    EXPECT_EQ(window->list("cqListBox")->listCount(), 1);

    // Pressing "AB Import" again brings the same window forward with its queue.
    EXPECT_EQ(openImport(), window);
    EXPECT_EQ(window->list("cqListBox")->listCount(), 1);
}

// Keys go on from the highest one in the table: with 41 present, the queue gets 42 and 43. Taking
// out the middle row leaves no gap, since the keys follow the rows that remain in the queue.
TEST_F(CustomerImport, QueuedRowsTakeTheNextKeysInQueueOrder) {
    execute("insert into tblCustomers(customerID, companyName, active) values (41, 'Existing', 'Yes')");
    customerImport* window = openImport();
    platform::Listbox* queue = window->list("cqListBox");
    for (int row = 0; row < 3; ++row) doubleClickRow(window->list("abListBox"), row);
    doubleClickRow(queue, 1);
    click(window, "PushButton2");

    db::RecordSet rows = query("select * from tblCustomers where customerID > 41 order by customerID");
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.field("customerID").integerValue(), 42);
    EXPECT_EQ(rows.field("addressBookID").stringValue(), "uid-21");
    rows.moveNext();
    EXPECT_EQ(rows.field("customerID").integerValue(), 43);
    EXPECT_EQ(rows.field("companyName").stringValue(), "NoUid Ltd");
    EXPECT_EQ(rows.field("active").stringValue(), "Yes");
}

// The row is inserted after the main window has filled its list, so seeing "Typed Elsewhere" there
// afterwards shows that the refresh runs even when nothing was queued.
TEST_F(CustomerImport, AnEmptyQueueWritesNothingYetRefreshesReportsAndCloses) {
    execute("insert into tblCustomers(customerID, companyName, active) values (1, 'Typed Elsewhere', 'Yes')");
    customerImport* window = openImport();
    click(window, "PushButton2");
    EXPECT_EQ(shown(), QStringList{kImported});
    EXPECT_TRUE(closed());
    // Two rows are the inserted one and the one every new company starts with; the import added
    // none.
    EXPECT_EQ(query("select count(*) from tblCustomers").idxField(1).integerValue(), 2);
    EXPECT_EQ(column(main->list("customerListBox"), 1), QStringList{"Typed Elsewhere"});
}

// The match on addressBookID does not look at the active column: customer 9 is inactive, yet the
// contact with uid-30 is marked and refused.
TEST_F(CustomerImport, AContactOfADeactivatedCustomerCountsAsImported) {
    execute("insert into tblCustomers(customerID, companyName, active, addressBookID) values (9, 'Old', 'No', 'uid-30')");
    customerImport* window = openImport();
    platform::Listbox* contacts = window->list("abListBox");
    EXPECT_TRUE(contacts->rowBold(1) && contacts->rowItalic(1));
    EXPECT_FALSE(contacts->rowItalic(0));
    doubleClickRow(contacts, 1);
    EXPECT_EQ(shown(), QStringList{kDuplicate});
    EXPECT_EQ(window->list("cqListBox")->listCount(), 0);
}

// The table has no customer above key 0, so the queued rows get keys 1 and 2 and the trigger stops
// the second. Finding no row afterwards shows that both inserts belong to one transaction, and the
// kept queue lets the user try again.
TEST_F(CustomerImport, AFailedWriteIsReportedAndTheWindowStaysOpenWithItsQueue) {
    customerImport* window = openImport();
    doubleClickRow(window->list("abListBox"), 0);
    doubleClickRow(window->list("abListBox"), 1);
    // The second insert fails: the first must not stay behind either.
    execute("create trigger refuseSecond before insert on tblCustomers when new.customerID = 2"
            " begin select raise(abort, 'refused'); end");
    click(window, "PushButton2");

    EXPECT_EQ(shown(), QStringList{platform::kUnexpectedErrorText});
    // This also runs pending deletes, so the window and its queue can still be read in the lines
    // after it.
    EXPECT_FALSE(closed());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->list("cqListBox")->listCount(), 2);
    EXPECT_EQ(query("select count(*) from tblCustomers where customerID > 0").idxField(1).integerValue(), 0);
}

// A contact is queued first, so that there is something the cancel could have written.
TEST_F(CustomerImport, CancelImportWritesNothing) {
    customerImport* window = openImport();
    doubleClickRow(window->list("abListBox"), 0);
    click(window, "PushButton1");
    EXPECT_TRUE(closed());
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(query("select count(*) from tblCustomers where customerID > 0").idxField(1).integerValue(), 0);
}

// The file is removed after the main window has opened, so the import window is the first to miss
// it. The message comes once on opening and once more on importing, and the window stays open.
TEST_F(CustomerImport, WithoutTheDatabaseTheListStaysEmptyAndNothingIsImported) {
    ASSERT_TRUE(QFile::remove(db::databaseFilePath()));
    customerImport* window = openImport();
    const QString message = app::kConnectAddressBook;
    EXPECT_EQ(shown(), QStringList{message});
    EXPECT_EQ(window->list("abListBox")->listCount(), 0);
    click(window, "PushButton2");
    EXPECT_EQ(shown(), (QStringList{message, message}));
    EXPECT_FALSE(closed());
}

// Past the sizes a small test file has: over a megabyte, with a photo, and over a thousand cards.
TEST_F(CustomerImport, AnExportWithPhotosIsListedMarkedAndImported) {
    // The photo is 2 MB of bytes, about 2.8 million characters in base64, far more than the other
    // fields of the card together.
    QByteArray cards = "BEGIN:VCARD\r\nVERSION:3.0\r\nORG:Photo Shop\r\nN:Lee;Ann;;;\r\nPHOTO;ENCODING=b;TYPE=JPEG:";
    const QByteArray photo = QByteArray(2 * 1024 * 1024, '\x5A').toBase64();
    // Folds the photo as a vCard does: 74 characters, a line end, then the space that marks the
    // next line as a continuation. The last piece is followed by a continuation line with no text,
    // which the reader must accept as well.
    for (qsizetype at = 0; at < photo.size(); at += 74) cards += photo.mid(at, 74) + "\r\n ";
    cards += "\r\nEMAIL:mailto:ann@example.com\r\nUID:photo\r\nEND:VCARD\r\n";
    for (int i = 0; i < 1200; ++i)
        cards += "BEGIN:VCARD\r\nVERSION:3.0\r\nORG:Shop " + QByteArray::number(i) + "\r\nUID:shop-" +
                 QByteArray::number(i) + "\r\nEND:VCARD\r\n";
    writeCards("d-export.vcf", cards);
    // Stored before the import window opens, because the marks are set from the table at that
    // time.
    execute("insert into tblCustomers(customerID, companyName, active, addressBookID)"
            " values (7, 'Shop 600', 'Yes', 'shop-600')");

    customerImport* window = openImport();
    platform::Listbox* contacts = window->list("abListBox");
    // The three small cards, the photo card and the 1200 shops make 1204 rows.
    ASSERT_EQ(contacts->listCount(), 3 + 1 + 1200);
    EXPECT_EQ(window->label("skippedNote")->text(), "");
    // The file name starts with "d", so its cards follow those of a.vcf, b.vcf and c.vcf: the
    // photo card is row 3, shop 0 is row 4 and shop 600 is row 604.
    const int photoRow = 3, shop600 = 4 + 600;
    EXPECT_EQ(contacts->cell(shop600, 9), "shop-600");
    // ASSERT stops at the first wrong row instead of reporting up to 1204 of them.
    for (int row = 0; row < contacts->listCount(); ++row) {
        const bool marked = row == shop600;
        ASSERT_EQ(contacts->rowBold(row), marked) << row;
        ASSERT_EQ(contacts->rowItalic(row), marked) << row;
    }

    doubleClickRow(contacts, photoRow);
    click(window, "PushButton2");
    // The highest key in the table is 7, so the imported card gets 8.
    db::RecordSet rows = query("select * from tblCustomers where customerID = 8");
    ASSERT_EQ(rows.rowCount(), 1);
    EXPECT_EQ(rows.field("companyName").stringValue(), "Photo Shop");
    EXPECT_EQ(rows.field("contactName").stringValue(), "Ann Lee");
    EXPECT_EQ(rows.field("customerEmail").stringValue(), "ann@example.com");
    EXPECT_EQ(rows.field("addressBookID").stringValue(), "photo");
}

// One byte past 64 MB is enough to leave the file out. Its name sorts after a.vcf and before
// c.vcf, so the test also shows that reading goes on with the files behind it.
TEST_F(CustomerImport, AFileTooLargeToReadIsNamedInTheWindow) {
    QFile huge(QDir(folder()).filePath("b-everyone.vcf"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // Sets the length without writing any content, which keeps the test quick.
    ASSERT_TRUE(huge.resize(64 * 1024 * 1024 + 1));
    huge.close();

    customerImport* window = openImport();
    EXPECT_EQ(column(window->list("abListBox"), 0), (QStringList{"Acme", "Very Long Company Name", "NoUid Ltd"}));
    const platform::Label* note = window->label("skippedNote");
    EXPECT_EQ(note->text(), "Some contacts are not shown: b-everyone.vcf is too large (over 64 MB).");
    EXPECT_TRUE(note->isVisible());
    // The note must lie wholly inside the window's content, or part of the file name could be cut
    // off.
    EXPECT_TRUE(window->content()->rect().contains(note->geometry()));
    EXPECT_TRUE(shown().isEmpty());
}

// Calls the function that words the note directly, so it needs no window, folder or database.
TEST(CustomerImportNote, NamesTheFilesLeftOutAndWhy) {
    using R = platform::SkippedFile::Reason;
    struct Case {
        QList<platform::SkippedFile> skipped;
        const char* note;
    };
    // At most two files are named and the others are counted: with a, b, c and e left out, a and b
    // are named and "2 more files" stands for c and e. Files past the contact limit are not
    // counted but add one closing clause between them. A "%1" in a file name must come out as
    // typed, not be filled in as a QString placeholder.
    const Case cases[] = {
        {{}, ""},
        {{{"locked.vcf", R::Unreadable}}, "Some contacts are not shown: locked.vcf could not be opened."},
        {{{"all.vcf", R::ContactLimit}, {"zz.vcf", R::ContactLimit}},
         "Some contacts are not shown: only the first 50,000 contacts fit in the list."},
        {{{"a.vcf", R::TooLarge}, {"b.vcf", R::Unreadable}, {"c.vcf", R::TooLarge}},
         "Some contacts are not shown: a.vcf is too large (over 64 MB); b.vcf could not be opened; "
         "1 more file could not be read."},
        {{{"a.vcf", R::TooLarge}, {"b.vcf", R::TooLarge}, {"c.vcf", R::Unreadable}, {"d.vcf", R::ContactLimit},
          {"e %2.vcf", R::TooLarge}},
         "Some contacts are not shown: a.vcf is too large (over 64 MB); b.vcf is too large (over 64 MB); "
         "2 more files could not be read; only the first 50,000 contacts fit in the list."},
        {{{"work/%1 100%.vcf", R::TooLarge}},
         "Some contacts are not shown: work/%1 100%.vcf is too large (over 64 MB)."},
    };
    for (const Case& c : cases) EXPECT_EQ(customers::skippedContactsNote(c.skipped), c.note);
}

// Rows count from 0, so the first row has the tint. An invalid colour on the second means that the
// row sets no background of its own.
TEST_F(CustomerImport, BothListsTintTheirEvenRows) {
    customerImport* window = openImport();
    doubleClickRow(window->list("abListBox"), 0);
    doubleClickRow(window->list("abListBox"), 1);
    for (const char* name : {"abListBox", "cqListBox"}) {
        const platform::Listbox* list = window->list(name);
        EXPECT_EQ(list->cellBackground(0, 1), QColor(237, 243, 254)) << name;
        EXPECT_FALSE(list->cellBackground(1, 1).isValid()) << name;
    }
}

}  // namespace
}  // namespace customers_testing
