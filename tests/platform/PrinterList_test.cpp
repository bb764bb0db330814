// What the print dialog takes from the print server's description of its printers: each printer's
// name, location and make, the papers it takes, each once, with what it cannot print on in points,
// its own paper, whether it prints on both sides, and the server's default.
#include "platform/printjob/PrinterList.h"
#include <cups/cups.h>
#include <gtest/gtest.h>

namespace {

struct Paper {
    int width, length;  // hundredths of a millimetre; 0: a range, as for custom sizes
    int left, top, right, bottom;
};

ipp_t* mediaCol(const Paper& paper) {
    ipp_t* media = ippNew();
    ipp_t* size = ippNew();
    if (paper.width > 0) {
        ippAddInteger(size, IPP_TAG_ZERO, IPP_TAG_INTEGER, "x-dimension", paper.width);
        ippAddInteger(size, IPP_TAG_ZERO, IPP_TAG_INTEGER, "y-dimension", paper.length);
    } else {
        ippAddRange(size, IPP_TAG_ZERO, "x-dimension", 1270, 3000000);
        ippAddRange(size, IPP_TAG_ZERO, "y-dimension", 1270, 3000000);
    }
    ippAddCollection(media, IPP_TAG_ZERO, "media-size", size);
    ippDelete(size);
    ippAddInteger(media, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-left-margin", paper.left);
    ippAddInteger(media, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-top-margin", paper.top);
    ippAddInteger(media, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-right-margin", paper.right);
    ippAddInteger(media, IPP_TAG_ZERO, IPP_TAG_INTEGER, "media-bottom-margin", paper.bottom);
    return media;
}

void addPrinter(ipp_t* answer, const char* name, int type, const char* sides, const QList<Paper>& papers,
                const Paper& ownPaper) {
    ippAddSeparator(answer);
    ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, name);
    ippAddInteger(answer, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-type", type);
    ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-location", nullptr, "Second floor");
    ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_TEXT, "printer-make-and-model", nullptr, "Laser 9000");
    ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "sides-supported", nullptr, sides);
    ipp_attribute_t* database = nullptr;
    for (const Paper& paper : papers) {
        ipp_t* media = mediaCol(paper);
        if (!database)
            database = ippAddCollection(answer, IPP_TAG_PRINTER, "media-col-database", media);
        else
            ippSetCollection(answer, &database, ippGetCount(database), media);
        ippDelete(media);
    }
    ipp_t* own = mediaCol(ownPaper);
    ippAddCollection(answer, IPP_TAG_PRINTER, "media-col-default", own);
    ippDelete(own);
}

TEST(PrinterList, TakesEachPrintersPapersOnceInPointsItsOwnPaperItsSidesAndTheDefault) {
    const Paper a4{21000, 29700, 0, 0, 0, 0};
    const Paper letter{21590, 27940, 635, 1270, 635, 1270};
    const Paper a5{14852, 20990, 0, 0, 0, 0};  // as a PPD gives A5, a little wider
    ipp_t* answer = ippNew();
    ippAddString(answer, IPP_TAG_OPERATION, IPP_TAG_CHARSET, "attributes-charset", nullptr, "utf-8");
    addPrinter(answer, "Zeta", CUPS_PRINTER_DEFAULT, "one-sided", {letter, a4, letter, Paper{0, 0, 0, 0, 0, 0}},
               letter);
    addPrinter(answer, "Alpha", 0, "two-sided-long-edge", {a4, a5}, a5);
    const platform::PrinterList list = platform::readPrinters(answer);
    ippDelete(answer);

    ASSERT_EQ(list.printers.size(), 2);
    EXPECT_EQ(list.printers[0].name, "Alpha");
    EXPECT_EQ(list.defaultPrinter, "Zeta");
    const platform::PrinterDescription* zeta = list.find("Zeta");
    ASSERT_NE(zeta, nullptr);
    EXPECT_EQ(zeta->location, "Second floor");
    EXPECT_EQ(zeta->type, "Laser 9000");
    EXPECT_FALSE(zeta->twoSided);
    ASSERT_EQ(zeta->papers.size(), 2);
    EXPECT_EQ(zeta->papers[0].size.id(), QPageSize::Letter);
    EXPECT_EQ(zeta->papers[1].size.id(), QPageSize::A4);
    EXPECT_EQ(zeta->defaultPaper, 0);
    // A quarter of an inch across, half an inch down.
    const QMarginsF unprintable = zeta->papers[0].unprintable;
    EXPECT_NEAR(unprintable.left(), 18, 0.01);
    EXPECT_NEAR(unprintable.top(), 36, 0.01);
    EXPECT_NEAR(unprintable.right(), 18, 0.01);
    EXPECT_NEAR(unprintable.bottom(), 36, 0.01);

    const platform::PrinterDescription* alpha = list.find("Alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_TRUE(alpha->twoSided);
    ASSERT_EQ(alpha->papers.size(), 2);
    EXPECT_EQ(alpha->papers[1].size.id(), QPageSize::A5);
    EXPECT_EQ(alpha->defaultPaper, 1);
    // A paper it takes is kept; another gives way to its own.
    EXPECT_EQ(alpha->paperLike(QPageSize(QPageSize::A4))->size.id(), QPageSize::A4);
    EXPECT_EQ(alpha->paperLike(QPageSize(QPageSize::Letter))->size.id(), QPageSize::A5);
}

}  // namespace
