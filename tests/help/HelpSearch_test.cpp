/*
 * Checks the search of the help folder at its two levels: whether one text counts as a match for a
 * term, and which files a walk over a real folder tree reports, in what order.
 */
#include "help/HelpSearch.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using help::fileMatches;

TEST(HelpSearch, HitsInsideTagsAreDroppedAndAccentsRetried) {
    struct Case {
        const char* text;
        const char* term;
        bool listed;
    };
    // The term p is dropped where it is the whole tag, yet spa, a part of span, is listed. An
    // accented term is tried again as an entity when it is not found as typed; in the <café> row
    // it is found, inside a tag, so the entity after it no longer counts.
    const Case cases[] = {
        {"<p>one</p>", "p", false},
        {"<h1>Title</h1>", "h1", false},
        {"<h1>Title</h1>", "title", true},
        {"<div class=\"x\">y</div>", "class", true},
        {"<span>z</span>", "spa", true},
        {"<hr> rule", "<hr>", true},
        {"caf&eacute;", "café", true},
        {"<a title=\"caf&eacute;\">", "café", true},
        {"<café> caf&eacute;", "café", false},
        {"Ledger LEDGER", "ledger", true},
        {"text   here", "   ", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fileMatches(QString::fromUtf8(c.text), QString::fromUtf8(c.term), false), c.listed) << c.text;
}

TEST(HelpSearch, WalksDepthFirstInNameOrderAndStaysInside) {
    QTemporaryDir root;
    const auto write = [&](const QString& path, const QByteArray& content) {
        QDir(root.path()).mkpath(QFileInfo(root.filePath(path)).path());
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    write(QStringLiteral("Help/001-First.html"), "word");
    write(QStringLiteral("Help/002-Sub/010-A.html"), "word");
    write(QStringLiteral("Help/002-Sub/020-B.txt"), "word");
    write(QStringLiteral("Help/003-Last.htm"), "word");
    write(QStringLiteral("Help/004-Picture.gif"), "word");
    write(QStringLiteral("Help/images/005-Shot.html"), "word");
    write(QStringLiteral("Outside/099-Secret.html"), "word");
    const QString help = root.filePath(QStringLiteral("Help"));
    // One link leads out of the folder and the other back to its top. Followed, they would add
    // Secret or repeat the pages already listed.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("Outside")), help + QStringLiteral("/006-Link")));
    ASSERT_TRUE(QFile::link(help, help + QStringLiteral("/007-Loop")));

    QStringList shown;
    help::searchFolder(help, help, QStringLiteral("word"), false,
                       [&](const help::SearchHit& hit) { shown << hit.shownName; });
    EXPECT_EQ(shown, (QStringList{"First", "A", "B", "Last", "Shot"}));
}
