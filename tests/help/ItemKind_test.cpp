/*
 * Pins down how file names and raw bytes are classified and turned into text for the help viewer.
 * Tables feed names to two separate classifiers, one for loading a file and one for a row of the
 * contents tree, which can disagree on the same name. A further table covers the names shown to
 * the user, and the last test covers the decoding of file names and page bytes. The helpers are
 * called directly with literals, so no files or windows are needed.
 */
#include "help/HelpEncodings.h"
#include "help/ItemKind.h"
#include <gtest/gtest.h>

using help::ItemKind;
using help::RowKind;

TEST(ItemKind, LoaderDecidesByTheNameAlone) {
    struct Case {
        const char* name;
        ItemKind kind;
    };
    // Extensions match in any letter case and anywhere in the name, so "report.txt.bak" is still
    // Text and "intro.midway.html" is Sound because it contains ".mid". Media and text extensions
    // win over ".html".
    const Case cases[] = {
        {"Intro.HTML", ItemKind::Page},        {"README.TXT", ItemKind::Text},
        {"Photo.JPG", ItemKind::Picture},      {"notes.txt.html", ItemKind::Text},
        {"chart.gif.html", ItemKind::Picture}, {"intro.midway.html", ItemKind::Sound},
        {"report.txt.bak", ItemKind::Text},    {"diagram.tiff", ItemKind::Picture},
        {"song.aiff", ItemKind::Sound},        {"clip.mov", ItemKind::Movie},
        {"manual.pdf", ItemKind::None},        {"README", ItemKind::None},
    };
    for (const Case& c : cases) EXPECT_EQ(help::itemKind(QString::fromLatin1(c.name)), c.kind) << c.name;
}

TEST(ItemKind, ContentsTreeTestsFoldersThenPagesThenMedia) {
    struct Case {
        const char* name;
        bool folder;
        RowKind kind;
    };
    // Here the order differs from the loader: "010-chart.gif.html" is a Page although the loader
    // calls "chart.gif.html" a Picture, and a folder stays a Folder even when named ".htm".
    const Case cases[] = {
        {"060-Movies.htm", true, RowKind::Folder},   {"010-chart.gif.html", false, RowKind::Page},
        {"050-Old.html.bak", false, RowKind::Page},  {"003-Shortcut list.txt", false, RowKind::Page},
        {"020-Chart.png", false, RowKind::Picture},  {"030-Intro.mov", false, RowKind::Movie},
        {"040-Bell.mp3", false, RowKind::Sound},     {"notes.rtf", false, RowKind::None},
    };
    for (const Case& c : cases) EXPECT_EQ(help::rowKind(QString::fromLatin1(c.name), c.folder), c.kind) << c.name;
}

TEST(ItemKind, ShownNamesDropThePrefixEverywhere) {
    struct Case {
        const char* name;
        bool page;
        const char* shown;
    };
    // The first four characters count as the prefix whatever they are, and each repeat of them
    // goes too: "001-Intro 001-Notes.html" loses both "001-", and "images" becomes "es". Only page
    // names also lose ".htm" or ".html", even mid-name, and "%Q" stands for a question mark.
    const Case cases[] = {
        {"001-Introduction.html", true, "Introduction"},
        {"015-Why%Q.htm", true, "Why?"},
        {"020-Chart.png", false, "Chart.png"},
        {"001-Intro 001-Notes.html", true, "Intro Notes"},
        {"Tips and Tips.html", true, " and "},
        {"FAQ", false, ""},
        {"images", false, "es"},
        {"050-Old.html.bak", true, "Old.bak"},
        {"060-Movies.htm", false, "Movies.htm"},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(c.page ? help::shownPageName(name) : help::shownName(name), QString::fromLatin1(c.shown)) << c.name;
    }
}

TEST(HelpEncodings, NamesAndPagesGetTheirCharacterSets) {
    // "日本語のファイル名" in Shift_JIS.
    const QByteArray shiftJis("\x93\xfa\x96\x7b\x8c\xea\x82\xcc\x83\x74\x83\x40\x83\x43\x83\x8b\x96\xbc");
    EXPECT_EQ(help::UHFilenameEncoding(shiftJis), QStringLiteral("日本語のファイル名"));
    EXPECT_EQ(help::UHFilenameEncoding("Caf\xC3\xA9"), QStringLiteral("Café"));
    EXPECT_EQ(help::UHFilenameEncoding({}), QString());
    EXPECT_EQ(help::UHPageEncoding("caf\xE9", QStringLiteral("iso-8859-1")), QStringLiteral("café"));
    EXPECT_EQ(help::UHPageEncoding("caf\xC3\xA9", QStringLiteral("UTF-8")), QStringLiteral("café"));
    // An unknown charset name still yields text, with byte E9 read as in ISO-8859-1.
    EXPECT_EQ(help::UHPageEncoding("caf\xE9", QStringLiteral("no-such-charset")), QStringLiteral("café"));
    // Without a declared charset, a lone E9 is not valid UTF-8 and is read as Latin text, while
    // the pair C3 A9 is read as UTF-8.
    EXPECT_EQ(help::decodeUndeclared("caf\xE9"), QStringLiteral("café"));
    EXPECT_EQ(help::decodeUndeclared("caf\xC3\xA9"), QStringLiteral("café"));
}
