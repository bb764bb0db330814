// The real print dialog, driven as a person would: what it offers, and what it asks for printed.
#include "Gestures.h"
#include "HangLimit.h"
#include "PdfText.h"
#include "PrintDialogGestures.h"
#include "TestEnvironment.h"
#include "Waits.h"
#include "platform/Messages.h"
#include "platform/printjob/PagedPrintRun.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include <QApplication>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using testing_support::shownPrintDialog;

// Lines 20 points apart down the page, as many to a page as its height holds: shorter paper
// gives more pages.
class Lines : public platform::PagedPrintout {
public:
    explicit Lines(int count) : count_(count) {}
    int countPages(QSizeF page, platform::ApartWork&) const override {
        return (count_ + perPage(page) - 1) / perPage(page);
    }
    void drawPage(int page, platform::PageCanvas& canvas) const override {
        const int first = page * perPage(canvas.pageSize());
        for (int line = first; line < std::min(count_, first + perPage(canvas.pageSize())); ++line)
            canvas.drawString(QStringLiteral("Line%1").arg(line + 1), 25, 20.0 * (line - first + 1));
    }

private:
    static int perPage(QSizeF page) { return int(page.height() / 20) - 1; }
    int count_;
};

TEST(PrintDialog, OffersThePrintoutsPagesOnlyWhatItObeysAndPrintsTheRangeReversed) {
    // The Qt dialogs, not the recorder.
    std::unique_ptr<platform::Messages> recorder = platform::installMessages(nullptr);
    const QString pdf = testing_support::dataHome() + "/dialog.pdf";
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        platform::PrintDialog* dialog = shownPrintDialog();
        if (!dialog) return;
        answering.stop();
        // No selection and no current page: a printout has neither.
        QStringList ranges;
        for (const QRadioButton* choice : dialog->findChild<QGroupBox*>("rangeBox")->findChildren<QRadioButton*>())
            ranges << choice->text();
        EXPECT_EQ(ranges, (QStringList{"Print all", "Pages from", "Pages"}));
        dialog->findChild<QLineEdit*>("filename")->setText(pdf);
        auto* from = dialog->findChild<QSpinBox*>("from");
        auto* to = dialog->findChild<QSpinBox*>("to");
        EXPECT_EQ(from->minimum(), 1);
        EXPECT_EQ(from->value(), 1);
        EXPECT_EQ(to->value(), 5);
        dialog->findChild<QRadioButton*>("printRange")->click();
        from->setValue(2);
        to->setValue(4);
        dialog->findChild<QCheckBox*>("reverse")->setChecked(true);
        dialog->accept();
    });
    answering.start(10);
    const auto draw = [](platform::PageCanvas& canvas) {
        for (int page = 1; page <= 5; ++page) {
            if (page > 1) canvas.nextPage();
            canvas.drawString(QStringLiteral("Page%1").arg(page), 25, 110);
        }
    };
    EXPECT_EQ(platform::printPages("Dialog", draw), platform::PrintResult::Printed);
    platform::installMessages(std::move(recorder));
    QStringList printed;
    for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) printed << word.text;
    EXPECT_EQ(printed, (QStringList{"Page4", "Page3", "Page2"}));
}

TEST(PrintDialog, ARangeTypedBackToFrontPrintsThePagesBetween) {
    std::unique_ptr<platform::Messages> recorder = platform::installMessages(nullptr);
    const QString pdf = testing_support::dataHome() + "/backwards.pdf";
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        platform::PrintDialog* dialog = shownPrintDialog();
        if (!dialog) return;
        answering.stop();
        dialog->findChild<QLineEdit*>("filename")->setText(pdf);
        dialog->findChild<QRadioButton*>("printRange")->click();
        auto* from = dialog->findChild<QSpinBox*>("from");
        auto* to = dialog->findChild<QSpinBox*>("to");
        from->setValue(10);
        to->setValue(5);
        EXPECT_EQ(from->value(), 10);
        EXPECT_EQ(to->value(), 5);
        dialog->accept();
    });
    answering.start(10);
    const auto draw = [](platform::PageCanvas& canvas) {
        for (int page = 1; page <= 12; ++page) {
            if (page > 1) canvas.nextPage();
            canvas.drawString(QStringLiteral("Page%1").arg(page), 25, 110);
        }
    };
    EXPECT_EQ(platform::printPages("Backwards", draw), platform::PrintResult::Printed);
    platform::installMessages(std::move(recorder));
    QStringList printed;
    for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) printed << word.text;
    EXPECT_EQ(printed, (QStringList{"Page5", "Page6", "Page7", "Page8", "Page9", "Page10"}));
}

// Two hundred lines make 6 pages of Letter, the paper the dialog opens with, 37 lines a page, and
// 11 of A5 landscape, 19 a page: the range typed counts the pages of the paper chosen, a "to" left
// at the count proposed means its last page, one typed or stepped is what was asked for, and a
// range past the paper's last page says how many there are. One printout after another through
// the real dialog takes a while under load: a few to a test.
enum class ToField { Left, Typed, Stepped, Erased, TypedThenErased };
// Print clicked, or Return pressed in a field: in "to" as the user left it, erased or not; an
// erased "to" is left before Print is clicked or Return pressed in "from".
enum class Confirm { Print, ReturnInTo, ReturnInFrom };

struct RangeCase {
    const char* paper;
    const char* orientation;
    int from, to;  // to: typed, or stepped up and back to; left at the count proposed, 6, or erased to it
    ToField toField;
    int firstLine, lastLine;  // printed; none: nothing, and the message
    const char* message;
    Confirm confirm = Confirm::Print;
};

void expectPrinted(const RangeCase& c) {
    static const char* const toFields[] = {"left", "typed", "stepped", "erased", "typed then erased"};
    static const char* const confirms[] = {"Print", "Return in to", "Return in from"};
    SCOPED_TRACE(QString("%1 %2, %3 to %4 %5, %6")
                     .arg(c.paper, c.orientation)
                     .arg(c.from)
                     .arg(c.to)
                     .arg(toFields[int(c.toField)], confirms[int(c.confirm)])
                     .toStdString());
    const QString pdf = testing_support::dataHome() + "/lines.pdf";
    QFile::remove(pdf);
    testing_support::recorder().showRealPrintDialog = true;
    testing_support::recorder().shown.clear();
    const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
        testing_support::typeFileName(dialog, pdf);
        testing_support::choosePaper(dialog, c.paper, c.orientation);
        switch (c.toField) {
        case ToField::Left: testing_support::typeFrom(dialog, c.from); break;
        case ToField::Typed: testing_support::typeRange(dialog, c.from, c.to); break;
        case ToField::Stepped:
            testing_support::typeFrom(dialog, c.from);
            testing_support::stepToUpAndBack(dialog, 2);
            break;
        case ToField::Erased:
            testing_support::typeFrom(dialog, c.from);
            testing_support::eraseTo(dialog);
            break;
        case ToField::TypedThenErased:
            testing_support::typeRange(dialog, c.from, c.to);
            testing_support::eraseTo(dialog);
            break;
        }
        const bool erased = c.toField == ToField::Erased || c.toField == ToField::TypedThenErased;
        if (erased && c.confirm != Confirm::ReturnInTo) testing_support::leaveTo(dialog);
        if (!erased || c.confirm != Confirm::ReturnInTo) {
            EXPECT_EQ(dialog->findChild<QSpinBox*>("to")->text(), QString::number(c.to));
        }
        switch (c.confirm) {
        case Confirm::Print: testing_support::pressPrint(dialog); break;
        case Confirm::ReturnInTo: testing_support::pressReturnIn(dialog, "to"); break;
        case Confirm::ReturnInFrom: testing_support::pressReturnIn(dialog, "from"); break;
        }
        // Refused, it stays open: closed so that the test goes on to say why.
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    const platform::PrintResult result = platform::printPages("Lines", Lines(200));
    EXPECT_EQ(testing_support::recorder().offeredPages, 6);
    if (c.firstLine == 0) {
        EXPECT_EQ(result, platform::PrintResult::Failed);
        EXPECT_EQ(testing_support::recorder().shown, QStringList{c.message});
        EXPECT_FALSE(QFile::exists(pdf));
        return;
    }
    EXPECT_EQ(result, platform::PrintResult::Printed);
    EXPECT_TRUE(testing_support::recorder().shown.isEmpty());
    QStringList expected;
    for (int line = c.firstLine; line <= c.lastLine; ++line) expected << QStringLiteral("Line%1").arg(line);
    QStringList printed;
    for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) printed << word.text;
    EXPECT_EQ(printed.join(' ').toStdString(), expected.join(' ').toStdString());
    EXPECT_TRUE(testing_support::runTool("pdfinfo", {pdf}).contains(
        QStringLiteral("A5") == c.paper ? "595 x 420 pts (A5)" : "612 x 792 pts (letter)"));
}

TEST(PrintDialog, ARangeCountsThePagesOfThePaperChosen) {
    for (const RangeCase& c : {RangeCase{"A5", "landscape", 11, 11, ToField::Typed, 191, 200, ""},
                               RangeCase{"A5", "landscape", 10, 99999, ToField::Typed, 172, 200, ""}})
        expectPrinted(c);
}

TEST(PrintDialog, ARangePastThePapersLastPageSaysHowManyPagesThereAre) {
    for (const RangeCase& c : {RangeCase{"A5", "landscape", 12, 14, ToField::Typed, 0, 0, "The printout has 11 pages."},
                               RangeCase{"Letter / ANSI A", "portrait", 7, 8, ToField::Typed, 0, 0,
                                         "The printout has 6 pages."},
                               RangeCase{"A5", "landscape", 12, 6, ToField::Left, 0, 0, "The printout has 11 pages."}})
        expectPrinted(c);
}

TEST(PrintDialog, AToLeftAtTheCountProposedMeansThePapersLastPage) {
    for (const RangeCase& c : {RangeCase{"A5", "landscape", 3, 6, ToField::Left, 39, 200, ""},
                               RangeCase{"A5", "landscape", 8, 6, ToField::Left, 134, 200, ""},
                               RangeCase{"Letter / ANSI A", "portrait", 3, 6, ToField::Left, 75, 200, ""}})
        expectPrinted(c);
}

// Erased and left, "to" shows the figure it held, and is as the user left it before: the proposal
// left alone, or a figure typed.
TEST(PrintDialog, AnErasedToTakesBackItsFigureAndMeansWhatThatFigureMeant) {
    for (const RangeCase& c : {RangeCase{"A5", "landscape", 3, 6, ToField::Erased, 39, 200, ""},
                               RangeCase{"A5", "landscape", 2, 4, ToField::TypedThenErased, 20, 76, ""}})
        expectPrinted(c);
}

// The figure proposed, typed over itself or stepped away from and back to, is the user's.
TEST(PrintDialog, AToTypedOrSteppedToTheCountProposedIsWhatWasAskedFor) {
    for (const RangeCase& c : {RangeCase{"A5", "landscape", 2, 6, ToField::Typed, 20, 114, ""},
                               RangeCase{"A5", "landscape", 2, 6, ToField::Stepped, 20, 114, ""}})
        expectPrinted(c);
}

// Return confirms the dialog as Print does: the range is what the fields show and what the user
// did to them, the Return itself no edit of "to".
TEST(PrintDialog, ReturnInToPrintsTheRangeAsPrintWould) {
    for (const RangeCase& c :
         {RangeCase{"A5", "landscape", 3, 6, ToField::Left, 39, 200, "", Confirm::ReturnInTo},
          RangeCase{"A5", "landscape", 3, 6, ToField::Erased, 39, 200, "", Confirm::ReturnInTo},
          RangeCase{"A5", "landscape", 2, 4, ToField::Typed, 20, 76, "", Confirm::ReturnInTo},
          RangeCase{"A5", "landscape", 2, 6, ToField::Typed, 20, 114, "", Confirm::ReturnInTo}})
        expectPrinted(c);
}

TEST(PrintDialog, ReturnInFromPrintsTheRangeAsPrintWould) {
    for (const RangeCase& c :
         {RangeCase{"A5", "landscape", 3, 6, ToField::Left, 39, 200, "", Confirm::ReturnInFrom},
          RangeCase{"A5", "landscape", 3, 6, ToField::Erased, 39, 200, "", Confirm::ReturnInFrom},
          RangeCase{"A5", "landscape", 2, 4, ToField::Typed, 20, 76, "", Confirm::ReturnInFrom}})
        expectPrinted(c);
}

TEST(PrintDialog, ThePdfFilesNameCompletesFromTheFolderTypedWithoutQtsFileModel) {
    std::unique_ptr<platform::Messages> recorder = platform::installMessages(nullptr);
    const QString folder = testing_support::dataHome() + "/printed";
    QDir().mkpath(folder);
    for (const char* name : {"Invoice 1001.pdf", "Invoice 1002.pdf", "Notes.txt"}) {
        QFile made(folder + '/' + name);
        made.open(QIODevice::WriteOnly);
    }
    QStringList offered;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        platform::PrintDialog* dialog = shownPrintDialog();
        if (!dialog) return;
        answering.stop();
        // Qt's model would read and watch every folder typed on the window's thread.
        EXPECT_TRUE(dialog->findChildren<QFileSystemModel*>().isEmpty());
        auto* printers = dialog->findChild<QComboBox*>("printers");
        printers->setCurrentIndex(printers->findText("Print to File (PDF)"));
        auto* file = dialog->findChild<QLineEdit*>("filename");
        // A person types once the dialog is in front: a field of a window not yet active has no
        // focus, and the completer offers nothing to a field without it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog, testing_support::kEventWaitMs));
        testing_support::click(file);
        testing_support::type(file, folder + "/Inv");
        QAbstractItemView* popup = file->completer()->popup();
        EXPECT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, testing_support::kEventWaitMs));
        for (int row = 0; row < popup->model()->rowCount(); ++row)
            offered << popup->model()->index(row, 0).data().toString();
        popup->hide();
        dialog->reject();
    });
    answering.start(10);
    testing_support::HangLimit limit;
    EXPECT_EQ(platform::printPages("Dialog", [](platform::PageCanvas& canvas) { canvas.drawString("Page", 25, 110); }),
              platform::PrintResult::Cancelled);
    platform::installMessages(std::move(recorder));
    EXPECT_EQ(offered, (QStringList{"Invoice 1001.pdf", "Invoice 1002.pdf"}));
}

}  // namespace

