// The paper in the print dialog: a PDF file's Properties offer any paper Qt knows or one of a
// width and height typed, which the printout keeps; the width and height shown follow the page as
// it is turned; the dialog may be made larger to show a long path whole; and what a printer cannot
// print on turns with the page.
#include "Gestures.h"
#include "PdfText.h"
#include "PrintDialogGestures.h"
#include "TestEnvironment.h"
#include "platform/Messages.h"
#include "platform/printjob/PagedPrintRun.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testing_support::chooseEntry;
using testing_support::recorder;

void typeMeasure(QWidget* properties, const char* name, const QString& figure) {
    auto* field = properties->findChild<QLineEdit*>(name);
    field->selectAll();
    QTest::keyClicks(field, figure);
}

QString measures(QWidget* properties) {
    return properties->findChild<QLineEdit*>("pageWidth")->text() + " x " +
           properties->findChild<QLineEdit*>("pageHeight")->text();
}

const auto kOnePage = [](platform::PageCanvas& canvas) { canvas.drawString("Page", 25, 110); };

// Typed in inches, as the locale measures, it is the paper printed on, and it is shown as typed
// when Properties are opened again.
TEST(PrintDialogPaper, APdfFileKeepsAPaperOfAWidthAndHeightTyped) {
    recorder().showRealPrintDialog = true;
    const QString pdf = testing_support::dataHome() + "/custom.pdf";
    QString shownAgain;
    QString chosenAgain;
    const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
        testing_support::typeFileName(dialog, pdf);
        testing_support::inProperties(dialog, [](QWidget* properties) {
            chooseEntry(properties->findChild<QComboBox*>("pageSizeCombo"), "Custom");
            typeMeasure(properties, "pageWidth", "4");
            typeMeasure(properties, "pageHeight", "6.5");
        });
        testing_support::inProperties(dialog, [&](QWidget* properties) {
            chosenAgain = properties->findChild<QComboBox*>("pageSizeCombo")->currentText();
            shownAgain = measures(properties);
        });
        testing_support::pressPrint(dialog);
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    EXPECT_EQ(platform::printPages("Custom", kOnePage), platform::PrintResult::Printed);
    EXPECT_EQ(chosenAgain.toStdString(), "Custom");
    EXPECT_EQ(shownAgain.toStdString(), "4.00 x 6.50");
    EXPECT_TRUE(testing_support::runTool("pdfinfo", {pdf}).contains("288 x 468 pts"))
        << testing_support::runTool("pdfinfo", {pdf}).toStdString();
}

// A width or height no paper can have, or no figure, is refused at OK with its reason, the field
// kept as typed and Properties open; the paper is then as typed right.
TEST(PrintDialogPaper, AMeasureNoPaperCanHaveIsRefusedAndKeptAsTyped) {
    recorder().showRealPrintDialog = true;
    const QString pdf = testing_support::dataHome() + "/refused.pdf";
    const struct {
        const char* field;
        const char* typed;
        const char* told;
    } refused[] = {
        {"pageWidth", "10000", "The paper's width cannot be \"10000\": type a figure from 0.39 to 200.00 in."},
        {"pageWidth", "-1", "The paper's width cannot be \"-1\": type a figure from 0.39 to 200.00 in."},
        {"pageHeight", "6.5x", "The paper's height cannot be \"6.5x\": type a figure from 0.39 to 200.00 in."},
        {"pageHeight", "0.1", "The paper's height cannot be \"0.1\": type a figure from 0.39 to 200.00 in."},
    };
    QStringList keptAsTyped;
    bool stayedOpen = true;
    const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
        testing_support::typeFileName(dialog, pdf);
        testing_support::inProperties(dialog, [&](QWidget* properties) {
            chooseEntry(properties->findChild<QComboBox*>("pageSizeCombo"), "Custom");
            for (const auto& measure : refused) {
                typeMeasure(properties, "pageWidth", "4");
                typeMeasure(properties, "pageHeight", "6");
                typeMeasure(properties, measure.field, measure.typed);
                testing_support::click(properties->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok));
                keptAsTyped << properties->findChild<QLineEdit*>(measure.field)->text();
                stayedOpen = stayedOpen && properties->isVisible();
            }
            typeMeasure(properties, "pageWidth", "4");
            typeMeasure(properties, "pageHeight", "6");
        });
        testing_support::pressPrint(dialog);
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    EXPECT_EQ(platform::printPages("Refused", kOnePage), platform::PrintResult::Printed);
    QStringList told;
    QStringList typed;
    for (const auto& measure : refused) {
        told << QString::fromUtf8(measure.told);
        typed << QString::fromUtf8(measure.typed);
    }
    EXPECT_EQ(recorder().shown.join('\n').toStdString(), told.join('\n').toStdString());
    EXPECT_EQ(keptAsTyped, typed);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(testing_support::runTool("pdfinfo", {pdf}).contains("288 x 432 pts"))
        << testing_support::runTool("pdfinfo", {pdf}).toStdString();
}

// Landscape shows the paper's long side as its width, a paper's own and one typed alike; typed
// while the page lies sideways, the width is across the page as printed.
TEST(PrintDialogPaper, TheWidthAndHeightShownFollowThePageAsItIsTurned) {
    recorder().showRealPrintDialog = true;
    const QString pdf = testing_support::dataHome() + "/sideways.pdf";
    QStringList shown;
    const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
        testing_support::typeFileName(dialog, pdf);
        testing_support::inProperties(dialog, [&](QWidget* properties) {
            chooseEntry(properties->findChild<QComboBox*>("pageSizeCombo"), "A4");
            shown << measures(properties);
            testing_support::clickRadio(properties->findChild<QRadioButton*>("landscape"));
            shown << measures(properties);
            EXPECT_FALSE(properties->findChild<QLineEdit*>("pageWidth")->isEnabled());
            chooseEntry(properties->findChild<QComboBox*>("pageSizeCombo"), "Custom");
            EXPECT_TRUE(properties->findChild<QLineEdit*>("pageWidth")->isEnabled());
            typeMeasure(properties, "pageWidth", "7");
            typeMeasure(properties, "pageHeight", "5");
            testing_support::clickRadio(properties->findChild<QRadioButton*>("portrait"));
            shown << measures(properties);
            testing_support::clickRadio(properties->findChild<QRadioButton*>("landscape"));
        });
        testing_support::pressPrint(dialog);
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    EXPECT_EQ(platform::printPages("Sideways", kOnePage), platform::PrintResult::Printed);
    EXPECT_EQ(shown.join(", ").toStdString(), "8.27 x 11.69, 11.69 x 8.27, 5.00 x 7.00");
    EXPECT_TRUE(testing_support::runTool("pdfinfo", {pdf}).contains("504 x 360 pts"))
        << testing_support::runTool("pdfinfo", {pdf}).toStdString();
}

// Made wider, the dialog gives the room to the file's name; unfolded and folded, it keeps the
// width it was given.
TEST(PrintDialogPaper, TheDialogCanBeMadeLargerToShowALongPathWhole) {
    recorder().showRealPrintDialog = true;
    int fieldBefore = 0;
    int fieldAfter = 0;
    int widthAfterFolding = 0;
    int widened = 0;
    const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
        auto* file = dialog->findChild<QLineEdit*>("filename");
        fieldBefore = file->width();
        widened = dialog->width() + 400;
        dialog->resize(widened, dialog->height());
        EXPECT_TRUE(QTest::qWaitFor([&] { return file->width() > fieldBefore; }, testing_support::kEventWaitMs));
        fieldAfter = file->width();
        testing_support::click(dialog->findChild<QPushButton*>("fold"));
        testing_support::click(dialog->findChild<QPushButton*>("fold"));
        widthAfterFolding = dialog->width();
        testing_support::pressCancel(dialog);
    });
    EXPECT_EQ(platform::printPages("Wide", kOnePage), platform::PrintResult::Cancelled);
    EXPECT_GE(fieldAfter - fieldBefore, 400);
    EXPECT_EQ(widthAfterFolding, widened);
}

TEST(PrintSettings, WhatThePrinterCannotPrintOnTurnsWithThePageAQuarterAnticlockwise) {
    platform::PrintSettings settings;
    settings.unprintable = QMarginsF(1, 2, 3, 4);
    EXPECT_EQ(settings.unprintableOnPage(), QMarginsF(1, 2, 3, 4));
    settings.orientation = QPageLayout::Landscape;
    // The page's top is the paper's left edge, its left the paper's bottom.
    EXPECT_EQ(settings.unprintableOnPage(), QMarginsF(4, 1, 2, 3));
}

}  // namespace
