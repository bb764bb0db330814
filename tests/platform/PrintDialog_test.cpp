// The real print dialog, driven as a person would: what it offers, and what it asks for printed.
#include "Gestures.h"
#include "HangLimit.h"
#include "PdfText.h"
#include "TestEnvironment.h"
#include "Waits.h"
#include "platform/Messages.h"
#include "platform/printjob/PagedPrintRun.h"
#include <QApplication>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

QPrintDialog* shownPrintDialog() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QPrintDialog*>(window); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

TEST(PrintDialog, OffersThePrintoutsPagesOnlyWhatItObeysAndPrintsTheRangeReversed) {
    // The Qt dialogs, not the recorder.
    std::unique_ptr<platform::Messages> recorder = platform::installMessages(nullptr);
    const QString pdf = testing_support::dataHome() + "/dialog.pdf";
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, [&] {
        QPrintDialog* dialog = shownPrintDialog();
        if (!dialog) return;
        answering.stop();
        // No selection and no current page: a printout has neither.
        for (const char* unoffered : {"printSelection", "printCurrentPage"})
            EXPECT_TRUE(dialog->findChild<QRadioButton*>(unoffered)->isHidden()) << unoffered;
        dialog->findChild<QLineEdit*>("filename")->setText(pdf);
        auto* from = dialog->findChild<QSpinBox*>("from");
        auto* to = dialog->findChild<QSpinBox*>("to");
        EXPECT_EQ(from->minimum(), 1);
        EXPECT_EQ(from->maximum(), 5);
        EXPECT_EQ(to->maximum(), 5);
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
        QPrintDialog* dialog = shownPrintDialog();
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
        QPrintDialog* dialog = shownPrintDialog();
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
