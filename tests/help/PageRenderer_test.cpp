/*
 * Pins down how prepared markup becomes plain text plus lists of ranges, and how those are then
 * applied to a text view. Rendering strips the tags and records where the text of each bold,
 * italic, heading or link tag begins and ends. Ranges count characters from 1 and their end is
 * exclusive. The link and anchor lists start with a filler entry, so real ones begin at index 1,
 * while the style lists begin at 0. The view tests feed the rendered page to showRenderedPage and
 * read the character formats back.
 */
#include "help/PageRenderer.h"
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <gtest/gtest.h>

using help::renderPage;
using help::TextRange;

TEST(PageRenderer, BoldRangeCoversItsWord) {
    const help::RenderedPage page = renderPage(QStringLiteral("Press <b>OK</b> now"));
    EXPECT_EQ(page.text, QStringLiteral("Press OK now"));
    ASSERT_EQ(page.bold.size(), 1);
    // "Press " takes characters 1 to 6, so "OK" fills 7 and 8 and the range ends at 9.
    EXPECT_EQ(page.bold.first(), (TextRange{7, 9}));
}

TEST(PageRenderer, LinksKeepTheirTargetsAsWritten) {
    struct Case {
        const char* tag;
        const char* target;
    };
    // The target may be unquoted. When quoted, it runs to the last quote in the tag, so a second
    // attribute becomes part of it.
    const Case cases[] = {
        {R"(<a href="page2.html">)", "page2.html"},
        {"<a href=page2.html>", "page2.html"},
        {R"(<a href="page2.html" target="x">)", R"(page2.html" target="x)"},
    };
    for (const Case& c : cases) {
        const help::RenderedPage page = renderPage(QString::fromLatin1(c.tag) + QStringLiteral("Next page</a>"));
        EXPECT_EQ(page.text, QStringLiteral("Next page"));
        // One link gives two entries, because index 0 is the filler. Links and linkValues share
        // their indexes.
        ASSERT_EQ(page.links.size(), 2);
        EXPECT_EQ(page.links.at(1), (TextRange{1, 10}));
        EXPECT_EQ(page.linkValues.at(1), QString::fromLatin1(c.target));
    }
}

TEST(PageRenderer, NestedTagsGiveRangesOfExactlyTheirOwnText) {
    const help::RenderedPage page =
        renderPage(QStringLiteral("x <b>bold <i>both</i> <a href=\"p.html\">li<b>nk</b></a></b> y"));
    EXPECT_EQ(page.text, QStringLiteral("x bold both link y"));
    // Ranges are listed in the order in which their tags open, so the outer bold comes first
    // although it closes last.
    ASSERT_EQ(page.bold.size(), 2);
    EXPECT_EQ(page.bold.at(0), (TextRange{3, 17}));   // "bold both link"
    EXPECT_EQ(page.bold.at(1), (TextRange{15, 17}));  // "nk"
    ASSERT_EQ(page.italic.size(), 1);
    EXPECT_EQ(page.italic.at(0), (TextRange{8, 12}));  // "both"
    ASSERT_EQ(page.links.size(), 2);
    EXPECT_EQ(page.links.at(1), (TextRange{13, 17}));  // "link"
    EXPECT_EQ(page.linkValues.at(1), QStringLiteral("p.html"));
}

TEST(PageRenderer, AnchorsAndUnknownTagsLeaveOnlyTheirText) {
    const help::RenderedPage page =
        renderPage(QStringLiteral("<h1 align=center>Title</h1><anchor>intro</anchor>Intro <font size=2>small</font>"));
    EXPECT_EQ(page.text, QStringLiteral("TitleIntro small"));
    // The heading is recognised despite its attribute, and "Title" fills characters 1 to 5.
    EXPECT_EQ(page.h1.value(0), (TextRange{1, 6}));
    EXPECT_EQ(page.anchorNames, (QStringList{QString(), QStringLiteral("intro")}));
    // The anchor's name is taken out of the text, and its position is that of the next visible
    // character, the "I" of "Intro" at 6. The first entry of both lists is the filler.
    EXPECT_EQ(page.anchorPos, (QList<int>{0, 6}));
}

TEST(PageRenderer, MissingClosingTagsAndStrayMarkupAreHarmless) {
    const help::RenderedPage unclosed = renderPage(QStringLiteral("a <b>b c"));
    EXPECT_EQ(unclosed.text, QStringLiteral("a b c"));
    // A tag that is never closed keeps an empty range, its end equal to its start, so it formats
    // nothing.
    EXPECT_EQ(unclosed.bold.value(0), (TextRange{3, 3}));
    const help::RenderedPage noTarget = renderPage(QStringLiteral("<a>plain</a> <a href=\"t.html\">t</a>"));
    EXPECT_EQ(noTarget.text, QStringLiteral("plain t"));
    // A link without a target must still keep both lists the same length, or later links would be
    // paired with the wrong targets.
    EXPECT_EQ(noTarget.links.size(), noTarget.linkValues.size());
    EXPECT_EQ(noTarget.linkValues.last(), QStringLiteral("t.html"));
    // A less-than sign that opens no tag stays in the text.
    EXPECT_EQ(renderPage(QStringLiteral("1 < 2 and more")).text, QStringLiteral("1 < 2 and more"));
    const help::RenderedPage plain = renderPage(QStringLiteral("no tags"));
    // Even a page without tags has the filler entries, so the sizes are 1 and not 0.
    EXPECT_EQ(plain.links.size(), 1);
    EXPECT_EQ(plain.anchorNames.size(), 1);
}

TEST(PageRenderer, ViewShowsPlainTextWithCharacterFormats) {
    QTextEdit view;
    help::PageStyle style;
    style.txtcolor = QColor(10, 20, 30);
    style.linkcolor = QColor(0, 0, 153);
    help::showRenderedPage(view, renderPage(QStringLiteral("<h1>Head</h1> <a href=\"x\">go</a> <small>s</small>")),
                           style);
    EXPECT_EQ(view.toPlainText(), QStringLiteral("Head go s"));
    const auto formatAt = [&](int position) {
        QTextCursor cursor(view.document());
        // A cursor reports the format of the character before it, so the position is moved one
        // past the character asked for.
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    EXPECT_TRUE(formatAt(0).fontWeight() >= QFont::Bold);
    EXPECT_EQ(formatAt(0).fontPointSize(), 22);
    EXPECT_EQ(formatAt(5).foreground().color(), QColor(0, 0, 153));
    EXPECT_TRUE(formatAt(5).fontUnderline());
    EXPECT_EQ(formatAt(8).fontPointSize(), 9);
    // Applying the formats must leave the view at its top with nothing selected.
    EXPECT_EQ(view.textCursor().position(), 0);
    EXPECT_FALSE(view.textCursor().hasSelection());
}

// Pages of hundreds of thousands of tags, flat, nested or never closed, are rendered
// in one pass; each range still covers its own text.
// Where ranges overlap, the later pass sets what it names and leaves the rest.
TEST(PageRenderer, OverlappingRangesTakeTheLaterPassForWhatItSets) {
    struct Case {
        const char* page;
        int at;  // 0-based character
        QColor txtcolor;
        QColor colour;
        bool bold;
        bool italic;
        bool underline;
        int size;
    };
    const QColor text(10, 20, 30);
    const QColor link(0, 0, 153);
    const QColor white(255, 255, 255);
    // Bold recolours a link with the text colour but leaves its underline; with a white text
    // colour the link colour stays. A small range inside h1 takes the heading's 22 points, while
    // h3 adds bold and leaves small's 9. In the last row "c" follows the closed italic, so only
    // the underline remains.
    const Case cases[] = {
        {"<b>x<a href=\"y\">go</a></b>", 1, text, text, true, false, true, 12},
        {"<b>x<a href=\"y\">go</a></b>", 1, white, link, true, false, true, 12},
        {"<h1>a<small>s</small></h1>", 1, text, text, true, false, false, 22},
        {"<small>a<h3>b</h3></small>", 1, text, text, true, false, false, 9},
        {"<i>a<u>b</u></i>", 1, text, text, false, true, true, 12},
        {"<u>a<i>b</i>c</u>d", 2, text, text, false, false, true, 12},
    };
    for (const Case& c : cases) {
        QTextEdit view;
        help::PageStyle style;
        style.txtcolor = c.txtcolor;
        style.linkcolor = link;
        help::showRenderedPage(view, renderPage(QString::fromLatin1(c.page)), style);
        QTextCursor cursor(view.document());
        cursor.setPosition(c.at + 1);
        const QTextCharFormat format = cursor.charFormat();
        EXPECT_EQ(format.foreground().color(), c.colour) << c.page;
        EXPECT_EQ(format.fontWeight() >= QFont::Bold, c.bold) << c.page;
        EXPECT_EQ(format.fontItalic(), c.italic) << c.page;
        EXPECT_EQ(format.fontUnderline(), c.underline) << c.page;
        // Ordinary text carries no point size of its own; 12 stands for that in the table.
        EXPECT_EQ(format.hasProperty(QTextFormat::FontPointSize) ? int(format.fontPointSize()) : 12, c.size) << c.page;
    }
}

TEST(PageRenderer, HugePagesOfTagsRender) {
    const int n = 200'000;
    const help::RenderedPage flat = renderPage(QStringLiteral("<b>x</b> ").repeated(n));
    EXPECT_EQ(flat.text.size(), 2 * n);
    ASSERT_EQ(flat.bold.size(), n);
    // Each repeat adds two characters, "x" and a space, so the last "x" is character 2n - 1.
    EXPECT_EQ(flat.bold.last(), (TextRange{2 * n - 1, 2 * n}));

    const help::RenderedPage nested = renderPage(QStringLiteral("<i>").repeated(n) + QStringLiteral("y") + QStringLiteral("</i>").repeated(n));
    EXPECT_EQ(nested.text, QStringLiteral("y"));
    ASSERT_EQ(nested.italic.size(), n);
    // The outermost and the innermost tag enclose the same single letter, so their ranges are
    // equal.
    EXPECT_EQ(nested.italic.first(), (TextRange{1, 2}));
    EXPECT_EQ(nested.italic.last(), (TextRange{1, 2}));

    const help::RenderedPage unclosed = renderPage(QStringLiteral("<x>y<a href=\"p.html\">").repeated(n));
    EXPECT_EQ(unclosed.text, QStringLiteral("y").repeated(n));
    // Each unclosed link still gets an entry, and the filler makes it n + 1. The unknown x tags
    // leave nothing behind.
    EXPECT_EQ(unclosed.links.size(), n + 1);
}
