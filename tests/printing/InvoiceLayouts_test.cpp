// "Choose an Output Option": the stored layout on opening, choosing by picture or radio
// button, Save and Cancel, and bringing in the logo.
#include "Gestures.h"
#include "HangLimit.h"
#include "PrintingFixture.h"
#include "TestFiles.h"
#include "db/Database.h"
#include "db/OpenBooks.h"
#include "mainwindow/ApplicationWiring.h"
#include "preferences/PrefWindow.h"
#include "preferences/PreferenceWindows.h"
#include "printing/InvoiceLayouts.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

namespace printing_testing {
namespace {

using printing::invoiceLayouts;

// Opens the output option window over a test database and drives it with simulated clicks. A test
// stores layouts in tblCompanyData, opens the window, clicks, and then compares the radio buttons,
// the two stored columns and the messages kept by the recorder. The logo tests queue a file
// chooser answer before the click and compare the bytes of the logo file afterwards. A closed
// window lingers until settle() runs, so the tests call it before they ask whether the window is
// gone.
class LayoutChooser : public PrintingTest {
protected:
    static invoiceLayouts* open() {
        printing::showInvoiceLayouts();
        return invoiceLayouts::ifOpen();
    }
    // The order is One, Two, Three, so layout n stands at index n - 1.
    static QList<bool> radios(const invoiceLayouts* window) {
        return {window->radio("buttonOne")->value(), window->radio("buttonTwo")->value(),
                window->radio("buttonThree")->value()};
    }
    // Fields count from 1 in the order of the select: 1 is the invoice layout, 2 the estimate
    // layout. A stored NULL comes back as an invalid QVariant, which the tests compare with
    // QVariant().
    static QVariantList storedLayouts() {
        const db::RecordSet row = testing_support::records("select invoiceLayout, estimateLayout from tblCompanyData");
        return {row.idxField(1).raw(), row.idxField(2).raw()};
    }
    // What the data folder holds once the program lets go of the books, as at rest: the log the
    // program keeps open meanwhile is folded in and gone.
    static QStringList dataFolderAtRest() {
        db::letGoOfTheBooks();
        // Hidden files count too, so a leftover temporary copy would show as an extra name. QDir
        // sorts by name, which lets the callers compare with a fixed list.
        return QDir(db::dataFolderPath()).entryList(QDir::Files | QDir::Hidden);
    }
    // Lets a closed window really go.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The format is named, so the file is a TIFF whatever its path ends in. Callers vary width and
    // colour to get files with different bytes. It returns the path so that a call can stand
    // inside another expression.
    static QString tiffAt(const QString& path, int width, const QColor& colour = Qt::blue) {
        QImage image(width, 30, QImage::Format_RGB32);
        image.fill(colour);
        EXPECT_TRUE(image.save(path, "TIFF"));
        return path;
    }
};

TEST_F(LayoutChooser, LayoutOptionsOfThePreferencesOpensItOnTheStoredInvoiceLayout) {
    mainwindow::wireApplication();
    // The two columns differ, so the second radio button proves that the invoice layout was read
    // and not the estimate layout.
    execute("update tblCompanyData set invoiceLayout = 2, estimateLayout = 3");
    preferences::showPrefWindow();
    testing_support::click(preferences::prefWindow::instance(), "StaticText4");
    invoiceLayouts* window = invoiceLayouts::ifOpen();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Choose an Output Option");
    EXPECT_EQ(window->content()->size(), QSize(510, 300));
    EXPECT_EQ(radios(window), (QList<bool>{false, true, false}));
}

TEST_F(LayoutChooser, OpensWithTheRadioButtonOfTheStoredInvoiceLayoutOnly) {
    // 0, NULL and 7 have no button and must leave all three off. The estimate layout stays 1
    // throughout, so reading the wrong column would switch on the first button.
    const std::pair<QVariant, QList<bool>> cases[] = {
        {1, {true, false, false}},  {2, {false, true, false}},  {3, {false, false, true}},
        {0, {false, false, false}}, {QVariant(), {false, false, false}}, {7, {false, false, false}},
    };
    for (const auto& [layout, expected] : cases) {
        SCOPED_TRACE(layout.toString().toStdString());
        execute("update tblCompanyData set invoiceLayout = ?, estimateLayout = 1", {layout});
        invoiceLayouts* window = open();
        ASSERT_TRUE(window);
        EXPECT_EQ(radios(window), expected);
        window->close();
        // Without this the window of this turn would still exist when the next one opens.
        settle();
    }
}

TEST_F(LayoutChooser, APictureChoosesItsLayoutAndSaveStoresItForInvoicesAndEstimates) {
    // Each turn picks another layout than the one the turn before saved. In the second turn 3 and
    // 3 are stored, so after the click on layoutOne the columns can still be seen to differ from 1
    // and 1.
    const std::pair<const char*, int> pictures[] = {{"layoutThree", 3}, {"layoutOne", 1}, {"layoutTwo", 2}};
    for (const auto& [picture, layout] : pictures) {
        SCOPED_TRACE(picture);
        invoiceLayouts* window = open();
        testing_support::click(window, picture);
        QList<bool> expected{false, false, false};
        expected[layout - 1] = true;
        EXPECT_EQ(radios(window), expected);
        EXPECT_NE(storedLayouts(), (QVariantList{layout, layout}));  // nothing is stored before Save
        // PushButton1 is Save, PushButton2 chooses the logo file and PushButton3 is Cancel.
        testing_support::click(window, "PushButton1");
        settle();
        EXPECT_FALSE(invoiceLayouts::ifOpen());
        EXPECT_EQ(storedLayouts(), (QVariantList{layout, layout}));
    }
}

TEST_F(LayoutChooser, CancelAndSaveWithoutAChoiceLeaveTheStoredLayouts) {
    execute("update tblCompanyData set invoiceLayout = 1, estimateLayout = 1");
    invoiceLayouts* window = open();
    testing_support::click(window, "buttonThree");
    testing_support::click(window, "PushButton3");
    settle();
    EXPECT_FALSE(invoiceLayouts::ifOpen());
    EXPECT_EQ(storedLayouts(), (QVariantList{1, 1}));
    // A fresh window shows the stored layout 1 again, so the cancelled choice of 3 was not
    // remembered elsewhere.
    EXPECT_EQ(radios(open()), (QList<bool>{true, false, false}));
    invoiceLayouts::ifOpen()->close();
    settle();

    // NULL leaves no button on, so Save has nothing to store. The estimate layout of 3 would be
    // lost if Save wrote an empty choice to both columns.
    execute("update tblCompanyData set invoiceLayout = NULL, estimateLayout = 3");
    testing_support::click(open(), "PushButton1");
    settle();
    EXPECT_FALSE(invoiceLayouts::ifOpen());
    EXPECT_EQ(storedLayouts(), (QVariantList{QVariant(), 3}));
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(LayoutChooser, AWriteTheDatabaseRefusesIsReportedAndTheWindowCloses) {
    execute("update tblCompanyData set invoiceLayout = 1, estimateLayout = 1");
    // The abort undoes the update and makes it fail, while reads go on working. The trigger must
    // come after the update above, which it would refuse as well.
    execute("create trigger refuseLayouts before update on tblCompanyData begin select raise(abort, 'refused'); end");
    invoiceLayouts* window = open();
    testing_support::click(window, "layoutThree");
    testing_support::click(window, "PushButton1");
    settle();
    EXPECT_EQ(shown(), QStringList{invoiceLayouts::kLayoutNotSaved});
    EXPECT_FALSE(invoiceLayouts::ifOpen());
    EXPECT_EQ(storedLayouts(), (QVariantList{1, 1}));
}

TEST_F(LayoutChooser, ChooseLogoFileCopiesATiffPictureInAsTheLogoAndLeavesTheChosenFile) {
    const QString logo = db::logoFilePath();
    const QString chosen = tiffAt(testing_support::dataHome() + "/My Logo.tiff", 80);
    const QByteArray content = testing_support::fileBytes(chosen);
    invoiceLayouts* window = open();
    // An unsaved choice is made first, to see below that bringing in a logo does not reset it.
    testing_support::click(window, "buttonThree");
    testing_support::recorder().chooserAnswers << chosen;
    testing_support::click(window, "PushButton2");

    EXPECT_EQ(shown(), QStringList{"The file you selected has been copied to your Cobaltquill Data. You can now print "
                                   "Estimates and Invoices with your logo displayed."});
    EXPECT_EQ(testing_support::fileBytes(logo), content);
    EXPECT_EQ(testing_support::fileBytes(chosen), content);
    // The mask is hexadecimal, as in QFileDevice: 0x0070 are the group's bits and 0x0007 everybody
    // else's.
    EXPECT_EQ(QFileInfo(logo).permissions() & 0x0077, 0);  // nobody's but the owner's
    EXPECT_EQ(dataFolderAtRest(),
              (QStringList{"CobaltquillDatabase.rsd", "logo.tif"}));
    EXPECT_TRUE(invoiceLayouts::ifOpen());
    EXPECT_EQ(radios(window), (QList<bool>{false, false, true}));

    // The logo itself chosen again stays in place.
    shown().clear();
    // Source and target are now the same file, so a copy that emptied the target first would
    // destroy the logo.
    testing_support::recorder().chooserAnswers << logo;
    testing_support::click(window, "PushButton2");
    EXPECT_EQ(shown(), QStringList{invoiceLayouts::kLogoInstalled});
    EXPECT_EQ(testing_support::fileBytes(logo), content);
}

TEST_F(LayoutChooser, AFileThatIsNotATiffPictureLeavesThePreviousLogoAndSaysSo) {
    // Declared first to cover the whole test: opening a FIFO for reading blocks while nobody
    // writes to it.
    const testing_support::HangLimit limit;
    // Red and 40 wide, unlike the blue picture 60 wide behind the link, so following the link
    // would change the bytes.
    const QString logo = tiffAt(db::logoFilePath(), 40, Qt::red);
    const QByteArray previous = testing_support::fileBytes(logo);
    const QString png = testing_support::dataHome() + "/logo.png";
    QImage(10, 10, QImage::Format_RGB32).save(png, "PNG");
    const QString broken = testing_support::dataHome() + "/broken.tif";
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The length is given because the text holds a zero byte, which would otherwise end it
        // after three characters. The first four bytes are a valid TIFF mark, so looking at those
        // alone would not be enough to refuse the file.
        file.write(QByteArray("II*\0not really a picture", 24));
    }
    // A link to a sound TIFF picture, which could as well lead to any other file, and a FIFO,
    // which no reader gets past: neither is taken.
    const QString link = testing_support::dataHome() + "/linked.tif";
    ASSERT_TRUE(QFile::link(tiffAt(testing_support::dataHome() + "/target.tif", 60), link));
    const QString fifo = testing_support::dataHome() + "/fifo.tif";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    struct Case {
        QString chosen;
        const char* message;
    };
    // A plain file that can be read but is no TIFF gets one message; what is missing, a folder, a
    // link or a FIFO gets the other. A null message means that nothing may be shown.
    const Case cases[] = {
        {png, invoiceLayouts::kLogoNotTiff},
        {broken, invoiceLayouts::kLogoNotTiff},
        {testing_support::dataHome() + "/gone.tif", invoiceLayouts::kLogoNotCopied},
        {testing_support::dataHome(), invoiceLayouts::kLogoNotCopied},
        {link, invoiceLayouts::kLogoNotCopied},
        {fifo, invoiceLayouts::kLogoNotCopied},
        {QString(), nullptr},  // the chooser cancelled
    };
    invoiceLayouts* window = open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        shown().clear();
        // Assigned and not appended, so an answer left unused by one case cannot reach the next.
        testing_support::recorder().chooserAnswers = QStringList{c.chosen};
        testing_support::click(window, "PushButton2");
        EXPECT_EQ(shown(), c.message ? QStringList{c.message} : QStringList());
        EXPECT_EQ(testing_support::fileBytes(logo), previous);
        EXPECT_EQ(dataFolderAtRest(),
                  (QStringList{"CobaltquillDatabase.rsd", "logo.tif"}));
    }
    EXPECT_TRUE(QFile::exists(broken));
}

}  // namespace
}  // namespace printing_testing
