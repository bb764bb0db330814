// What the print dialog takes from the print server's description of its printers: each printer's
// name, location and make, the papers it takes, each once, with what it cannot print on in points,
// its own paper, whether it prints on both sides, the job options the server takes, worded, and
// the server's default; and what a printer's PPD says of it by its own names.
#include "platform/printjob/server/PrinterAttributes.h"
#include "platform/printjob/server/PrinterPpd.h"
#include "platform/printjob/server/PrinterQueue.h"
#include <QFile>
#include <QSize>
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

void addKeywords(ipp_t* answer, const char* name, ipp_tag_t tag, const QList<const char*>& values) {
    ippAddStrings(answer, IPP_TAG_PRINTER, tag, name, int(values.size()), nullptr, values.data());
}

void addIntegers(ipp_t* answer, const char* name, ipp_tag_t tag, const QList<int>& values) {
    ippAddIntegers(answer, IPP_TAG_PRINTER, tag, name, int(values.size()), values.data());
}

// What the server says a printer takes of a job, as CUPS says it.
void addJobOptions(ipp_t* answer) {
    addIntegers(answer, "number-up-supported", IPP_TAG_INTEGER, {1, 2, 4});
    addIntegers(answer, "number-up-default", IPP_TAG_INTEGER, {1});
    addKeywords(answer, "number-up-layout-supported", IPP_TAG_KEYWORD, {"btlr", "lrtb", "tblr"});
    addKeywords(answer, "job-sheets-supported", IPP_TAG_NAME, {"none", "classified", "standard", "house"});
    addKeywords(answer, "job-sheets-default", IPP_TAG_NAME, {"standard", "none"});
    addKeywords(answer, "job-hold-until-supported", IPP_TAG_KEYWORD, {"no-hold", "indefinite", "evening"});
    addKeywords(answer, "job-hold-until-default", IPP_TAG_KEYWORD, {"no-hold"});
    addIntegers(answer, "job-priority-supported", IPP_TAG_INTEGER, {100});
    addIntegers(answer, "job-priority-default", IPP_TAG_INTEGER, {50});
    addKeywords(answer, "print-color-mode-supported", IPP_TAG_KEYWORD, {"monochrome", "color"});
    addKeywords(answer, "print-color-mode-default", IPP_TAG_KEYWORD, {"color"});
    addIntegers(answer, "print-quality-supported", IPP_TAG_ENUM, {3, 4, 5});
    addIntegers(answer, "print-quality-default", IPP_TAG_ENUM, {4});
}

QStringList textsOf(const platform::PrinterOption& option) {
    QStringList texts;
    for (const platform::PrinterChoice& choice : option.choices) texts << choice.text + "=" + choice.value;
    return texts;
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

// Each job option in the words of Qt's dialog, in its order, and those it has no words for as the
// server names them; colour and quality as the printer's own; a class as such.
TEST(PrinterList, WordsTheJobOptionsTheServerTakesForEachPrinter) {
    ipp_t* answer = ippNew();
    addPrinter(answer, "Office", 0, "one-sided", {Paper{21000, 29700, 0, 0, 0, 0}}, Paper{21000, 29700, 0, 0, 0, 0});
    addJobOptions(answer);
    ippAddSeparator(answer);
    ippAddString(answer, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, "Pool");
    ippAddInteger(answer, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-type", CUPS_PRINTER_CLASS);
    const platform::PrinterList list = platform::readPrinters(answer);
    ippDelete(answer);

    const platform::PrinterDescription* office = list.find("Office");
    ASSERT_NE(office, nullptr);
    EXPECT_FALSE(office->isClass);
    const struct {
        const char* keyword;
        QStringList choices;
        const char* chosen;
    } jobOptions[] = {
        {"number-up", {"1=1", "2=2", "4=4"}, "1"},
        {"number-up-layout",
         {"Left to Right, Top to Bottom=lrtb", "Bottom to Top, Left to Right=btlr",
          "Top to Bottom, Left to Right=tblr"},
         "lrtb"},
        {"job-hold-until",
         {"Print Immediately=no-hold", "Hold Indefinitely=indefinite", "Evening (18:00 to 05:59)=evening"},
         "no-hold"},
        {"job-sheets", {"None=none", "Standard=standard", "Classified=classified", "house=house"}, "standard,none"},
    };
    for (const auto& expected : jobOptions) {
        SCOPED_TRACE(expected.keyword);
        const platform::PrinterOption* option = office->jobOption(expected.keyword);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(textsOf(*option), expected.choices);
        EXPECT_EQ(option->chosen, expected.chosen);
    }
    EXPECT_EQ(office->defaultPriority, 50);
    ASSERT_EQ(office->ownOptions.size(), 2);
    EXPECT_EQ(office->ownOptions[0].text, "Color Mode");
    EXPECT_EQ(textsOf(office->ownOptions[0]), (QStringList{"Grayscale=monochrome", "Color=color"}));
    EXPECT_EQ(office->ownOptions[0].chosen, "color");
    EXPECT_EQ(office->ownOptions[1].text, "Print Quality");
    EXPECT_EQ(textsOf(office->ownOptions[1]), (QStringList{"Draft=3", "Normal=4", "High=5"}));
    EXPECT_EQ(office->ownOptions[1].chosen, "4");

    const platform::PrinterDescription* pool = list.find("Pool");
    ASSERT_NE(pool, nullptr);
    EXPECT_TRUE(pool->isClass);
    EXPECT_TRUE(pool->jobOptions.isEmpty());
    EXPECT_EQ(pool->defaultPriority, 0);
}

// A PPD names the printer's papers and options itself: each paper by its name, with what the
// printer cannot print on (its imageable area) and the name a job gives it; each option of its
// own with its choices and default, in its groups, but those the dialog chooses itself (the
// paper, two-sided printing) and what is installed in the printer; its colour and quality take
// the place of the server's.
TEST(PrinterList, APpdNamesThePrintersPapersAndOptionsItself) {
    QFile file(QStringLiteral(TRAY_LASER_PPD));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ipp_t* answer = ippNew();
    const Paper a4{21000, 29700, 0, 0, 0, 0};
    addPrinter(answer, "Laser", 0, "two-sided-long-edge", {a4}, a4);
    addJobOptions(answer);
    platform::PrinterDescription printer = platform::readPrinters(answer).printers.value(0);
    ippDelete(answer);
    ASSERT_TRUE(platform::describeFromPpd(file.readAll(), printer));

    QStringList papers;
    for (const platform::PrinterPaper& paper : printer.papers)
        papers << QStringLiteral("%1=%2 %3x%4").arg(paper.name, QString::fromLatin1(paper.media))
                      .arg(paper.size.sizePoints().width())
                      .arg(paper.size.sizePoints().height());
    EXPECT_EQ(papers, (QStringList{"US Letter=Letter 612x792", "A4=A4 595x842", "16K=16K 522x737",
                                   "Com 10=Env10 297x684"}));
    EXPECT_EQ(printer.defaultPaper, 0);
    EXPECT_EQ(printer.papers[0].unprintable, QMarginsF(18, 36, 18, 36));
    EXPECT_EQ(printer.papers[3].unprintable, QMarginsF(18, 36, 18, 36));

    QStringList options;
    for (const platform::PrinterOption& option : printer.ownOptions)
        options << QStringLiteral("%1/%2 (%3) %4: %5")
                       .arg(option.group, option.text, QString::fromLatin1(option.keyword),
                            QString::fromLatin1(option.chosen), textsOf(option).join(", "));
    EXPECT_EQ(options.join('\n').toStdString(),
              "General/Paper Source (InputSlot) Tray1: Tray 1=Tray1, Tray 2=Tray2, Manual Feed=Manual\n"
              "Print Quality/Color Mode (ColorModel) RGB: Grayscale=Gray, Color=RGB\n"
              "Print Quality/Print Quality (cupsPrintQuality) Normal: Draft=Draft, Normal=Normal, High=High");
    // The job options are the server's.
    EXPECT_NE(printer.jobOption("number-up"), nullptr);
    // Two-sided printing in its own words, as libcups maps them.
    EXPECT_EQ(printer.duplexKeyword.toStdString(), "Duplex");
    QStringList duplex;
    for (const auto& [choice, sides] : printer.duplexChoices)
        duplex << QString::fromLatin1(choice) + "=" + QString::fromLatin1(platform::sidesKeyword(sides));
    EXPECT_EQ(duplex, (QStringList{"None=one-sided", "DuplexNoTumble=two-sided-long-edge",
                                   "DuplexTumble=two-sided-short-edge"}));

    platform::PrinterDescription unread = printer;
    EXPECT_FALSE(platform::describeFromPpd("not a PPD", unread));
    EXPECT_EQ(unread.papers.size(), printer.papers.size());
}

}  // namespace
