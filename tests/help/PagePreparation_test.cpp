/*
 * Pins down how the raw bytes of a help page become the simplified markup that is rendered later.
 * The bytes are decoded first, by byte-order mark or declared charset, then the part up to the end
 * of the body tag is cut off and block tags, entities and pictures are replaced by text or links.
 * The colours of the body tag come back beside the text. Most tests compare exact strings, because
 * the order of the replacements shows in the spaces and line breaks.
 */
#include "help/HelpEncodings.h"
#include "help/PagePreparation.h"
#include <QStringEncoder>
#include <gtest/gtest.h>

using help::declaredCharset;
using help::preparePage;

namespace {

// The name passed here matters for pictures without a source: their link then points at
// "page.html" itself.
QString prepared(const QByteArray& source) { return preparePage(source, QStringLiteral("page.html")).text; }

}  // namespace

TEST(PagePreparation, WorkedExampleGivesItsExactText) {
    const help::PreparedPage page = preparePage(
        R"(<html><head><title>T</title></head><body bgcolor="#FFFFCC"><h1>Hello</h1><p>One<br>Two</p></body></html>)",
        QStringLiteral("page.html"));
    // The line breaks come from the tags: one before h1, one after its end, then one each for p,
    // br and the closing p. The end tags of body and html stay in the text at this stage.
    EXPECT_EQ(page.text, QStringLiteral("\n<h1>Hello</h1>\n\nOne\nTwo\n</body></html>"));
    ASSERT_TRUE(page.colours.has_value());
    EXPECT_EQ(page.colours->background, QColor(255, 255, 204));
    // The body tag names only a background, so text and link take their defaults, black and (0, 0,
    // 153).
    EXPECT_EQ(page.colours->text, QColor(0, 0, 0));
    EXPECT_EQ(page.colours->link, QColor(0, 0, 153));
}

TEST(PagePreparation, StepsApplyInTheirOrder) {
    struct Case {
        const char* source;
        const char* expected;
    };
    const Case cases[] = {
        {"<body>a   b", "a b"},
        {"<body>a\tb", "a\tb"},
        {"<body>a\nb", "a b"},
        {"<body>A<BR>B<P>C<Li>D", "A\nB\nC\n    \u2022 D"},
        {"<body>A<br/>B<br />C<p align=left>D", "A<br/>B<br />C<p align=left>D"},
        {"<body>end<br>\nnext", "end\n next"},
        {"<body></p><p>", "\n\n"},
        {"<body><ul><li>A</li><li>B</li></ul>", "<ul>\n    \u2022 A</li>\n    \u2022 B</li>\n"},
        {"<body><h2>T</h2><h4>F</h4>", "\n<h2>T</h2>\n\n<h4>F</h4>"},
        {"<body><hr>", "\n___________________________________\n"},
        {"<body>&amp;copy; &amp;quot; &lt; &#169; &nbsp;&nbsp;|&euro;", "\u00A9 &quot; &lt; &#169;   |\u20AC"},
        {"<body>caf&eacute; &Ccirc;x", "caf\u00E9 x"},
        {"<body>&AMP;nbsp;| &amp;amp;copy; &amp;&amp;", " | &amp;copy; &&"},
        {"<body>A<HR>B <P>C<H1>T</H1>", "A\n___________________________________\nB\nC\n<h1>T</h1>\n"},
        {R"(<body><img src="images/shot.gif" alt="Main window">)",
         R"( <a href="images/shot.gif">[IMAGE: Main window]</a> )"},
        {R"(<body><img src="a.gif">)", R"( <a href="a.gif">[IMAGE]</a> )"},
        {R"(<body><img alt="x">)", R"( <a href="page.html">[IMAGE: x]</a> )"},
        {"no body tag <title>T</title>", "no body tag <title>T</title>"},
    };
    for (const Case& c : cases) {
        // The expected strings hold bullets and accents beyond Latin-1, so they are read as UTF-8.
        EXPECT_EQ(prepared(c.source), QString::fromUtf8(c.expected)) << c.source;
    }
}

TEST(PagePreparation, BodyTagColoursTakeTheFirstOfEachAttribute) {
    const auto colours = preparePage(R"(<body bgcolor="#FFFFFF" text="#000080">x)", {}).colours;
    ASSERT_TRUE(colours);
    EXPECT_EQ(colours->background, QColor(255, 255, 255));
    EXPECT_EQ(colours->text, QColor(0, 0, 128));
    EXPECT_EQ(colours->link, QColor(0, 0, 153));
    // The search for the link colour also matches the tail of "vlink", so whichever of the two
    // comes first in the tag sets it.
    const auto vlinkFirst = preparePage(R"(<body vlink="#FF0000" link="#00FF00">x)", {}).colours;
    EXPECT_EQ(vlinkFirst->link, QColor(255, 0, 0));
    // Without a body tag the result has no colours at all, rather than a set of defaults.
    EXPECT_FALSE(preparePage("<p>no body", {}).colours.has_value());
}

TEST(PagePreparation, CharsetDecidesHowBytesAreRead) {
    // No charset is declared, so the byte is read as ISO-8859-1.
    EXPECT_EQ(prepared("<body>caf\xE9"), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(prepared(R"(<meta http-equiv="Content-Type" content="text/html; charset=UTF-8"><body>caf)"
                       "\xC3\xA9"),
              QStringLiteral("caf\u00E9"));
    // Bullets and accents inserted by the preparation show right in a UTF-8 page too.
    EXPECT_EQ(prepared(R"(<meta http-equiv="content-type" content="text/html; charset=utf-8"><body><li>&eacute;)"),
              QStringLiteral("\n    \u2022 \u00E9"));
}

// Pages and text files (which the search reads the same way) that open with a byte-order
// mark, whatever charset the page declares.
TEST(PagePreparation, AByteOrderMarkDecidesHowTheBytesAreRead) {
    const QString text = QStringLiteral("Caf\u00E9 \u65E5\u672C");
    // The declared charset contradicts the mark on purpose, to prove that the mark wins.
    const QString page =
        QStringLiteral(R"(<meta http-equiv="content-type" content="text/html; charset=ISO-8859-1"><body>)") + text;
    for (const auto encoding : {QStringConverter::Utf8, QStringConverter::Utf16LE, QStringConverter::Utf16BE}) {
        const auto marked = [encoding](const QString& source) {
            QStringEncoder encoder(encoding, QStringEncoder::Flag::WriteBom);
            // The encoder returns a lazy result that refers back to it. Converting to QByteArray
            // here does the encoding while the encoder still exists.
            return QByteArray(encoder.encode(source));
        };
        // The expected text has no mark in front, so the mark must be consumed and not kept as a
        // character.
        EXPECT_EQ(prepared(marked(page)), text) << QStringConverter::nameForEncoding(encoding);
        EXPECT_EQ(help::decodeUndeclared(marked(text)), text) << QStringConverter::nameForEncoding(encoding);
    }
}

TEST(PagePreparation, CharsetNameEndsAtTheFirstDelimiter) {
    struct Case {
        const char* source;
        const char* charset;
    };
    // A double quote, an apostrophe or a semicolon ends the name, and its letter case is kept. An
    // empty or absent charset falls back to ISO-8859-1.
    const Case cases[] = {
        {R"(<meta http-equiv="content-type" content="text/html; charset=UTF-8">)", "UTF-8"},
        {R"(<meta http-equiv="content-type" content="text/html; charset=Shift_JIS" />)", "Shift_JIS"},
        {R"(<meta http-equiv="content-type" content="text/html; charset=euc-jp; x">)", "euc-jp"},
        {R"(<meta http-equiv="content-type" content='text/html; charset=utf-8'>)", "utf-8"},
        {R"(<meta http-equiv="content-type" content="text/html; charset=">)", "ISO-8859-1"},
        {R"(<meta http-equiv="content-type" content="text/html">)", "ISO-8859-1"},
        {"<html>no meta", "ISO-8859-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(declaredCharset(c.source), QString::fromLatin1(c.charset)) << c.source;
}

TEST(PagePreparation, MalformedMarkupEndsWithoutHanging) {
    // A picture tag that is never closed stays in the text as written.
    EXPECT_EQ(prepared("<body>before <img src=\"x.gif\" and no end"), QStringLiteral("before <img src=\"x.gif\" and no end"));
    // With the quote left open, the source ends at the closing bracket of the tag, so "after"
    // remains ordinary text.
    EXPECT_EQ(prepared("<body><img src=\"open.gif>after"), QStringLiteral(" <a href=\"open.gif\">[IMAGE]</a> after"));
    // A picture tag inside the alternative text must not survive into the output, where it would
    // look like a tag still to be replaced.
    EXPECT_FALSE(prepared("<body><img alt=\"<img\">").contains(QStringLiteral("<img")));
    EXPECT_EQ(prepared(R"(<meta http-equiv="content-type" content="text/html"><body>x)"), QStringLiteral("x"));
    // A body tag without its closing bracket cuts nothing off, yet the p before it is still
    // replaced.
    EXPECT_EQ(prepared("<p>text <body bgcolor=\"#000000\""), QStringLiteral("\ntext <body bgcolor=\"#000000\""));
}

TEST(PagePreparation, ThousandsOfPictureTagsBecomeLinksInOnePass) {
    QByteArray source = "<body>";
    for (int i = 0; i < 50'000; ++i) source += "<img src=\"p" + QByteArray::number(i) + ".gif\"><IMG SRC=\"p0.gif\">";
    const QString text = prepared(source);
    EXPECT_FALSE(text.contains(QStringLiteral("<img"), Qt::CaseInsensitive));
    // Each of the 50,000 rounds adds one uppercase tag for p0.gif, and the first round's numbered
    // tag is p0.gif as well, which makes 50,001.
    EXPECT_EQ(text.count(QStringLiteral(" <a href=\"p0.gif\">[IMAGE]</a> ")), 50'001);
    // Each link brings its own space on both sides, so two neighbours are separated by two spaces.
    EXPECT_TRUE(text.endsWith(QStringLiteral(" <a href=\"p49999.gif\">[IMAGE]</a>  <a href=\"p0.gif\">[IMAGE]</a> ")));
}
