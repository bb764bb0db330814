// The name of a PDF file typed in the real print dialog is checked by the printout's own rule when
// Print is pressed, before Qt's dialog looks at it: nothing is opened, made or waited on, the user
// reads the program's reason, and the dialog stays open. A file standing there is written over
// once the user says so.
#include "AnotherUsersFile.h"
#include "CacheHome.h"
#include "HangLimit.h"
#include "PdfText.h"
#include "PrintDialogGestures.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "platform/printjob/PagedPrintRun.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QDir>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::PrintResult;
using testing_support::recorder;

const QByteArray kEarlierStatement = "the earlier file\n";

platform::DrawPages statementPage() {
    return [](platform::PageCanvas& canvas) { canvas.drawString(QStringLiteral("Page1"), 25, 110); };
}

QStringList printedWords(const QString& pdf) {
    QStringList printed;
    for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) printed << word.text;
    return printed;
}

// The user's home folder is a folder of the test's own while this lives, and the cache, where
// printouts are prepared, one beside it.
class HomeFolder {
public:
    explicit HomeFolder(const QString& path) : saved_(qgetenv("HOME")), cache_(path + " cache") {
        qputenv("HOME", path.toUtf8());
    }
    ~HomeFolder() { qputenv("HOME", saved_); }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    QByteArray saved_;
    testing_support::CacheHome cache_;
};

// A name without its folder is in the home folder, as Qt takes it, and so is one that begins with
// "~/", as in every file dialog: the printout is written where the name was checked.
TEST(PrintDialogFileName, ANameTypedWithoutItsFolderOrFromTildeIsInTheHomeFolder) {
    for (const char* typed : {"statement.pdf", "~/statement.pdf"}) {
        SCOPED_TRACE(typed);
        const QString home = testing_support::freshFolder(QStringLiteral("home for %1").arg(typed).remove('/'));
        const HomeFolder homeFolder(home);
        recorder().showRealPrintDialog = true;
        const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
            testing_support::typeFileName(dialog, typed);
            testing_support::pressPrint(dialog);
            // Refused, it stays open: closed so that the test goes on to say why.
            if (dialog->isVisible()) testing_support::pressCancel(dialog);
        });
        EXPECT_EQ(platform::printPages("Statement", statementPage()), PrintResult::Printed);
        EXPECT_EQ(recorder().shown.join('\n').toStdString(), "");
        EXPECT_EQ(testing_support::namesIn(home).join(", ").toStdString(), "statement.pdf");
        EXPECT_EQ(printedWords(home + "/statement.pdf").join(" ").toStdString(), "Page1");
    }
}

// The file proposed is named after the printout, in the home folder where the program was not
// started within it; Print takes it as it stands.
TEST(PrintDialogFileName, TheFileProposedIsNamedAfterThePrintout) {
    const QString home = testing_support::freshFolder("home of the proposal");
    const HomeFolder homeFolder(home);
    recorder().showRealPrintDialog = true;
    QString proposed;
    const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
        proposed = dialog->findChild<QLineEdit*>("filename")->text();
        testing_support::pressPrint(dialog);
        if (dialog->isVisible()) testing_support::pressCancel(dialog);
    });
    EXPECT_EQ(platform::printPages("Invoice 1001", statementPage()), PrintResult::Printed);
    EXPECT_EQ(proposed.toStdString(), (home + "/Invoice 1001.pdf").toStdString());
    EXPECT_EQ(recorder().shown.join('\n').toStdString(), "");
    EXPECT_EQ(printedWords(home + "/Invoice 1001.pdf").join(" ").toStdString(), "Page1");
}

// "~" and "~user" begin a name as in a shell: the home folder, or that user's, which alone is a
// folder's name and refused as one. A user the system does not know leaves the name as typed, as
// a shell does: a folder of that name in the home folder.
TEST(PrintDialogFileName, ATildeBeginsAHomeFolderAsInAShell) {
    const passwd* me = ::getpwuid(::geteuid());
    ASSERT_NE(me, nullptr);
    const QString myName = QFile::decodeName(me->pw_name);
    const QString myHome = QFile::decodeName(me->pw_dir);
    // The folders of a missing file's name are reached with their links followed.
    const QString myHomeReached = QFileInfo(myHome).exists() ? QFileInfo(myHome).canonicalFilePath() : myHome;
    const QString stranger = QStringLiteral("cobaltquill-no-such-user");
    ASSERT_EQ(::getpwnam(stranger.toUtf8().constData()), nullptr);
    const QString home = testing_support::freshFolder("home");
    ASSERT_TRUE(QDir(home).mkdir('~' + stranger));
    const HomeFolder homeFolder(home);
    const QString refused = QStringLiteral("The printout could not be written to %1: %2");
    const QString folderName = QStringLiteral("its name is that of a folder, not of a file.");
    const struct {
        QString typed;
        QString shown;
        QString printedTo;  // relative to the home folder; empty where refused
    } cases[] = {
        {"~", refused.arg(home + '/', folderName), ""},
        {'~' + myName, refused.arg(myHome + '/', folderName), ""},
        {'~' + myName + "/cobaltquill-no-such-folder/statement.pdf",
         refused.arg(myHome + "/cobaltquill-no-such-folder/statement.pdf",
                     "the folder " + myHomeReached + "/cobaltquill-no-such-folder does not exist."),
         ""},
        {'~' + stranger + "/statement.pdf", "", '~' + stranger + "/statement.pdf"},
    };
    recorder().showRealPrintDialog = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        recorder().shown.clear();
        const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
            testing_support::typeFileName(dialog, c.typed);
            testing_support::pressPrint(dialog);
            // Refused, it stays open: closed so that the test goes on to say why.
            if (dialog->isVisible()) testing_support::pressCancel(dialog);
        });
        EXPECT_EQ(platform::printPages("Statement", statementPage()),
                  c.printedTo.isEmpty() ? PrintResult::Cancelled : PrintResult::Printed);
        EXPECT_EQ(recorder().shown.join('\n').toStdString(), c.shown.toStdString());
        EXPECT_EQ(testing_support::namesIn(home).join(", ").toStdString(), ('~' + stranger).toStdString());
        if (!c.printedTo.isEmpty()) {
            EXPECT_EQ(printedWords(home + '/' + c.printedTo), QStringList{"Page1"});
        }
    }
}

TEST(PrintDialogFileName, NoNameTypedSaysNoFileWasNamedAndTheDialogStaysOpen) {
    const QString home = testing_support::freshFolder("home");
    const HomeFolder homeFolder(home);
    recorder().showRealPrintDialog = true;
    const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
        testing_support::typeFileName(dialog, "");
        testing_support::pressPrint(dialog);
        EXPECT_TRUE(dialog->isVisible());
        testing_support::pressCancel(dialog);
    });
    EXPECT_EQ(platform::printPages("Statement", statementPage()), PrintResult::Cancelled);
    EXPECT_EQ(recorder().shown.join('\n').toStdString(), "The printout could not be printed: no file was named.");
    EXPECT_EQ(testing_support::namesIn(home).join(", ").toStdString(), "");
}

// A name pasted with what hides itself or turns the text around it: refused with the printout's
// reason, which names the character in words and shows where it stands without letting it act,
// the dialog left open, and nothing made. A case for each kind: control characters (C0, DEL, C1),
// line and paragraph separators, bidirectional embeddings, overrides and isolates, the zero-width
// space and no-break space, noncharacters, and half a character.
TEST(PrintDialogFileName, ANameHoldingACharacterThatHidesOrReordersWhatIsReadIsRefusedAndTheDialogStaysOpen) {
    const struct {
        const char* name;
        QString pasted;
        QString shown;
        const char* named;
    } cases[] = {
        {"a line break after it", "statement.pdf\n", "statement.pdf[U+000A]", "a line break"},
        {"a tab inside", "state\tment.pdf", "state[U+0009]ment.pdf", "a tab"},
        {"a carriage return and a line break", "statement.pdf\r\n", "statement.pdf[U+000D][U+000A]", "a line break"},
        {"another control character", "state\x01ment.pdf", "state[U+0001]ment.pdf", "a control character (U+0001)"},
        {"delete", "state\x7fment.pdf", "state[U+007F]ment.pdf", "a control character (U+007F)"},
        {"a control character past delete", QStringLiteral("state\u009bment.pdf"), "state[U+009B]ment.pdf",
         "a control character (U+009B)"},
        {"a next line", QStringLiteral("statement.pdf\u0085"), "statement.pdf[U+0085]", "a line break"},
        {"a right-to-left override", QStringLiteral("invoice-\u202efdp.exe"), "invoice-[U+202E]fdp.exe",
         "a right-to-left override (U+202E)"},
        {"a left-to-right embedding", QStringLiteral("a\u202ab.pdf"), "a[U+202A]b.pdf",
         "a left-to-right embedding (U+202A)"},
        {"a pop directional formatting", QStringLiteral("a\u202cb.pdf"), "a[U+202C]b.pdf",
         "a pop directional formatting (U+202C)"},
        {"a right-to-left isolate", QStringLiteral("a\u2067b.pdf"), "a[U+2067]b.pdf",
         "a right-to-left isolate (U+2067)"},
        {"a pop directional isolate", QStringLiteral("a\u2069b.pdf"), "a[U+2069]b.pdf",
         "a pop directional isolate (U+2069)"},
        {"a zero-width space", QStringLiteral("state\u200bment.pdf"), "state[U+200B]ment.pdf",
         "a zero-width space (U+200B)"},
        {"a byte order mark", QStringLiteral("\ufeffstatement.pdf"), "[U+FEFF]statement.pdf",
         "a zero-width no-break space (U+FEFF)"},
        {"a line separator", QStringLiteral("state\u2028ment.pdf"), "state[U+2028]ment.pdf",
         "a line separator (U+2028)"},
        {"a paragraph separator", QStringLiteral("statement.pdf\u2029"), "statement.pdf[U+2029]",
         "a paragraph separator (U+2029)"},
        {"a noncharacter", QStringLiteral("state\ufdd0ment.pdf"), "state[U+FDD0]ment.pdf", "a noncharacter (U+FDD0)"},
        {"a noncharacter past the first plane", QStringLiteral("statement\U0001fffe.pdf"), "statement[U+1FFFE].pdf",
         "a noncharacter (U+1FFFE)"},
        {"half a character", "state" + QString(QChar(0xd800)) + "ment.pdf", "state[U+D800]ment.pdf",
         "half a character (U+D800)"},
        {"several", QStringLiteral("state\tment\n.pdf\u202e\t"), "state[U+0009]ment[U+000A].pdf[U+202E][U+0009]",
         "a tab, a line break and a right-to-left override (U+202E)"},
        // Isolated, so that the name's letters keep their order and leave the message's alone.
        {"an override in a name written from right to left", QStringLiteral("\u05d7\u202e\u05e9.pdf"),
         QStringLiteral("\u2068\u05d7[U+202E]\u05e9.pdf\u2069"), "a right-to-left override (U+202E)"},
    };
    recorder().showRealPrintDialog = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder().shown.clear();
        const QString folder = testing_support::freshFolder(c.name);
        bool stayedOpen = false;
        const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
            testing_support::pasteFileName(dialog, folder + '/' + c.pasted);
            testing_support::pressPrint(dialog);
            stayedOpen = dialog->isVisible();
            if (stayedOpen) testing_support::pressCancel(dialog);
        });
        EXPECT_EQ(platform::printPages("Statement", statementPage()), PrintResult::Cancelled);
        EXPECT_TRUE(stayedOpen);
        const bool isolated = c.shown.startsWith(QChar(0x2068));
        const QString shownPath = isolated ? QChar(0x2068) + folder + '/' + c.shown.mid(1) : folder + '/' + c.shown;
        EXPECT_EQ(recorder().shown.join('\n').toStdString(),
                  ("The printout could not be written to " + shownPath + ": its name holds " + c.named + '.')
                      .toStdString());
        EXPECT_EQ(testing_support::namesIn(folder).join(", ").toStdString(), "");
    }
}

// Names as users of other scripts type them are written as typed: joiners and non-joiners, which
// Persian, Sinhala and Marathi are spelled with, direction marks, variation selectors, emoji
// sequences and combining marks.
TEST(PrintDialogFileName, ANameTypedInAnyScriptIsWrittenUnderExactlyThatName) {
    const struct {
        const char* name;
        QString typed;
    } cases[] = {
        {"Persian, with a zero-width non-joiner", QStringLiteral("\u0635\u0648\u0631\u062a\u200c\u062d\u0633\u0627\u0628.pdf")},
        {"Sinhala, with a zero-width joiner", QStringLiteral("\u0dc1\u0dca\u200d\u0dbb\u0dd3 \u0dbd\u0d82\u0d9a\u0dcf.pdf")},
        {"Marathi, with a joiner", QStringLiteral("\u0930\u094d\u200d\u092f\u093e.pdf")},
        {"a family emoji", QStringLiteral("\U0001f468\u200d\U0001f469\u200d\U0001f467 photos.pdf")},
        {"a flag", QStringLiteral("\U0001f1ee\U0001f1f7 trip.pdf")},
        {"Hebrew, with a right-to-left mark", QStringLiteral("\u05d7\u05e9\u05d1\u05d5\u05df\u200f 7.pdf")},
        {"a left-to-right mark", QStringLiteral("report\u200e.pdf")},
        {"a variation selector", QStringLiteral("\u2764\ufe0f notes.pdf")},
        {"combining marks", QStringLiteral("re\u0301sume\u0301.pdf")},
    };
    recorder().showRealPrintDialog = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder().shown.clear();
        // Typed alone, into the home folder.
        const QString folder = testing_support::freshFolder(c.name);
        const HomeFolder homeFolder(folder);
        const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
            testing_support::typeFileName(dialog, c.typed);
            testing_support::pressPrint(dialog);
            if (dialog->isVisible()) testing_support::pressCancel(dialog);
        });
        EXPECT_EQ(platform::printPages("Statement", statementPage()), PrintResult::Printed);
        EXPECT_EQ(recorder().shown.join('\n').toStdString(), "");
        const QStringList written = testing_support::namesIn(folder);
        ASSERT_EQ(written.size(), 1);
        EXPECT_EQ(QFile::encodeName(written.first()), c.typed.toUtf8());
        EXPECT_EQ(printedWords(folder + '/' + c.typed).join(" ").toStdString(), "Page1");
    }
}

// A name longer than its folder takes is refused in the dialog, which stays open, before any page
// is printed, as any other name no file can be written under; the longest it takes is printed. The
// message shows so long a name cut in the middle, as no line of it could hold it whole.
TEST(PrintDialogFileName, ANameLongerThanItsFolderTakesIsRefusedAndTheDialogStaysOpen) {
    const QString euro(QChar(0x20ac));
    const struct {
        const char* name;
        QString fileName;
        QString shown;       // in the message
        const char* reason;  // empty where printed
    } cases[] = {
        {"256 bytes", QString(252, 'n') + ".pdf", QString(30, 'n') + "\u2026" + QString(26, 'n') + ".pdf",
         "its name is too long for its folder, which takes names of at most 255 bytes; this one takes 256."},
        {"86 characters of three bytes", euro.repeated(86), euro.repeated(30) + "\u2026" + euro.repeated(30),
         "its name is too long for its folder, which takes names of at most 255 bytes; this one takes 258."},
        {"255 bytes", QString(251, 'n') + ".pdf", {}, ""},
        {"85 characters of three bytes", euro.repeated(85), {}, ""},
    };
    recorder().showRealPrintDialog = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recorder().shown.clear();
        const QString folder = testing_support::freshFolder(c.name);
        const QString file = folder + '/' + c.fileName;
        const bool refused = std::string(c.reason).size() > 0;
        bool stayedOpen = false;
        const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
            testing_support::pasteFileName(dialog, file);
            testing_support::pressPrint(dialog);
            stayedOpen = dialog->isVisible();
            if (stayedOpen) testing_support::pressCancel(dialog);
        });
        EXPECT_EQ(platform::printPages("Statement", statementPage()),
                  refused ? PrintResult::Cancelled : PrintResult::Printed);
        EXPECT_EQ(stayedOpen, refused);
        EXPECT_EQ(recorder().shown.join('\n').toStdString(),
                  refused ? ("The printout could not be written to " + folder + '/' + c.shown + ": " + c.reason)
                                .toStdString()
                          : "");
        EXPECT_EQ(testing_support::namesIn(folder), refused ? QStringList() : QStringList{c.fileName});
    }
}

TEST(PrintDialogFileName, AFifoNamedAsTheFileIsRefusedWithinASecondAndTheDialogGoesOnAnswering) {
    // Opened to be written, a FIFO with no reader waits for ever.
    const testing_support::HangLimit limit;
    const QString folder = testing_support::freshFolder("printouts");
    const QString fifo = folder + "/statement.pdf";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const QString pdf = folder + "/instead.pdf";
    recorder().showRealPrintDialog = true;
    qint64 refusedAfterMs = -1;
    bool stayedOpen = false;
    QStringList shown;
    const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
        testing_support::typeFileName(dialog, fifo);
        QElapsedTimer clock;
        clock.start();
        testing_support::pressPrint(dialog);
        refusedAfterMs = clock.elapsed();
        stayedOpen = dialog->isVisible();
        shown = recorder().shown;
        testing_support::typeFileName(dialog, pdf);
        testing_support::pressPrint(dialog);
    });
    EXPECT_EQ(platform::printPages("Statement", statementPage()), PrintResult::Printed);
    EXPECT_EQ(shown, QStringList{"The printout could not be written to " + fifo + ": it is not an ordinary file."});
    EXPECT_GE(refusedAfterMs, 0);
    EXPECT_LT(refusedAfterMs, 1000);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(printedWords(pdf), QStringList{"Page1"});
    EXPECT_EQ(testing_support::namesIn(folder), (QStringList{"instead.pdf", "statement.pdf"}));
}

// In a sticky folder everyone may write to, as /tmp, another user's link that points where no
// file is yet: whether or not the kernel protects such links, nothing is made where it points.
TEST(PrintDialogFileName, AnotherUsersDanglingLinkInAStickyFolderIsRefusedAndNothingAppearsWhereItPoints) {
    if (!testing_support::AnotherUsersFile::canBeMade()) GTEST_SKIP() << testing_support::AnotherUsersFile::kWhyNot;
    const QString shared = testing_support::freshFolder("shared");
    const QString aimedAt = testing_support::freshFolder("aimed") + "/chosen.pdf";
    const QString link = shared + "/statement.pdf";
    ASSERT_TRUE(QFile::link(aimedAt, link));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    const testing_support::AnotherUsersFile theirs(link);
    ASSERT_TRUE(theirs.holds());
    recorder().showRealPrintDialog = true;
    const testing_support::MessageBoxAnswer qtsOwn(QMessageBox::No);
    const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
        testing_support::typeFileName(dialog, link);
        testing_support::pressPrint(dialog);
        EXPECT_TRUE(dialog->isVisible());
        testing_support::pressCancel(dialog);
    });
    EXPECT_EQ(platform::printPages("Statement", statementPage()), PrintResult::Cancelled);
    EXPECT_EQ(recorder().shown, QStringList{"The printout could not be written to " + link + ": the link " + link +
                                            " was made by another user in a folder everyone may write to, and is "
                                            "not followed."});
    EXPECT_EQ(qtsOwn.texts(), QStringList());
    EXPECT_FALSE(QFileInfo::exists(aimedAt));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST(PrintDialogFileName, AFileStandingThereIsWrittenOverOnlyOnceTheUserSaysSo) {
    const QString pdf = testing_support::freshFolder("printouts") + "/statement.pdf";
    {
        QFile earlier(pdf);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write(kEarlierStatement);
    }
    const QStringList question{pdf + " already exists.\nDo you want to overwrite it?"};
    recorder().showRealPrintDialog = true;
    {
        const testing_support::MessageBoxAnswer no(QMessageBox::No);
        const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
            testing_support::typeFileName(dialog, pdf);
            testing_support::pressPrint(dialog);
            EXPECT_TRUE(dialog->isVisible());
            testing_support::pressCancel(dialog);
        });
        EXPECT_EQ(platform::printPages("Statement", statementPage()), PrintResult::Cancelled);
        EXPECT_EQ(no.texts(), question);
        EXPECT_EQ(testing_support::fileBytes(pdf), kEarlierStatement);
    }
    const testing_support::MessageBoxAnswer yes(QMessageBox::Yes);
    const testing_support::PrintDialogAnswer answer([&](platform::PrintDialog* dialog) {
        testing_support::typeFileName(dialog, pdf);
        testing_support::pressPrint(dialog);
    });
    EXPECT_EQ(platform::printPages("Statement", statementPage()), PrintResult::Printed);
    EXPECT_EQ(yes.texts(), question);
    EXPECT_EQ(printedWords(pdf), QStringList{"Page1"});
    EXPECT_TRUE(recorder().shown.isEmpty());
}

}  // namespace
