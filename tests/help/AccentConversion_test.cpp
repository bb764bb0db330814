/*
 * Checks the accent conversion in both directions: entities to characters for the text of a page,
 * and characters to entities for a search term. One test runs both functions over the same table
 * rows, and two case tables pin down what passes through unchanged. A last test repeats the
 * hardest input many times over.
 */
#include "help/AccentConversion.h"
#include <gtest/gtest.h>

using help::ConvertAccents;
using help::ConvertSearch;

TEST(AccentConversion, EveryRowConvertsBothWays) {
    ASSERT_EQ(help::accentEntities().size(), 55);
    int searchRows = 0;
    for (const help::AccentEntity& row : help::accentEntities()) {
        const QString entity = QString::fromLatin1(row.entity);
        const QString character(QChar(row.character));
        EXPECT_EQ(ConvertAccents(entity), character) << row.entity;
        // These two entities become a plain Y and y, so the way back is not checked for them: 55
        // rows less 2 leave the 53 counted below.
        if (entity == QLatin1String("&Yacute;") || entity == QLatin1String("&yacute;")) continue;
        ++searchRows;
        EXPECT_EQ(ConvertSearch(character), entity) << row.entity;
    }
    EXPECT_EQ(searchRows, 53);
}

TEST(AccentConversion, PageDirectionEdgeCases) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // Some entities vanish, and what they leave can form a new one: without &Ering; the text
    // &e&Ering;acute; reads &eacute; and ends as é.
    const Case cases[] = {
        {"&EACUTE; &eAcute;", "&EACUTE; &eAcute;"},
        {"&Szlig;", "&Szlig;"},
        {"&Yacute;&yacute;&Yuml;&yuml;", "YyŸÿ"},
        {"a&Ccirc;b&ering;c&Ygrave;d", "abcd"},
        {"&e&Ering;acute;", "é"},
        {"&&Yacute;uml;", "Ÿ"},
        {"&eacute &#233; &acute; &uml;", "&eacute &#233; &acute; &uml;"},
        {"&amp;eacute;", "&amp;eacute;"},
        {"&Agrave;&ccedil;&atilde;", "Àçã"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertAccents(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST(AccentConversion, SearchDirectionEdgeCases) {
    struct Case {
        const char* term;
        const char* expected;
    };
    const Case cases[] = {
        {"café", "caf&eacute;"}, {"naïve", "na&iuml;ve"}, {"Straße", "Stra&szlig;e"},
        {"Í", "&Iacute;"},       {"Ÿ", "&Yuml;"},         {"Ýý æøœ", "Ýý æøœ"},
        {"plain", "plain"},      {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertSearch(QString::fromUtf8(c.term)), QString::fromUtf8(c.expected)) << c.term;
}

TEST(AccentConversion, APageFullOfEntitiesIsConvertedInOnePass) {
    // In the second half &Yacute; becomes Y, which completes another &Yacute;, and that becomes Y
    // too.
    const QString page = ConvertAccents(QStringLiteral("&eacute;&&Yacute;acute;").repeated(200'000));
    EXPECT_EQ(page, QStringLiteral("éY").repeated(200'000));
}
