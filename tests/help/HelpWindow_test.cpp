/*
 * Drives the help window through clicks, keys, caret moves and direct calls, then reads the
 * outcome from its widgets, its history and the recorder that collects messages, beeps and print
 * answers. Tests open the window through RunRuvEvaz and look it up among the application's
 * top-level widgets. The fixture folder serves the ordinary cases, while temporary folders hold
 * files that are broken, oversized or lead elsewhere. Sounds and movies play on their own time, so
 * those tests wait for a condition instead of checking at once.
 */
#include "ChildProcess.h"
#include "FakeFacade.h"
#include "PdfText.h"
#include "SilentWave.h"
#include "TestEnvironment.h"
#include "TestMovie.h"
#include "Waits.h"
#include "help/HelpGlobals.h"
#include "help/HelpLinks.h"
#include "help/MediaEngine.h"
#include "help/MoviePlayer.h"
#include "help/RunRuvEvaz.h"
#include "help/RuvEvaz.h"
#include "help/ShownPart.h"
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QMediaPlayer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVideoWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

using help::RuvEvaz;
using testing_support::recorder;

namespace {

const QString kFixture = QStringLiteral(HELP_FIXTURE_DIR);
const QString kTitle = QStringLiteral("Cobaltquill User Guide");

QString page(const char* name) { return kFixture + QLatin1Char('/') + QString::fromLatin1(name); }

// Finds the window by its type among the top-level widgets, hidden ones included, which the test
// of the missing folder relies on. Returns null when there is none, and the last one met if there
// were several.
RuvEvaz* helpWindow() {
    RuvEvaz* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<RuvEvaz*>(window)) found = help;
    return found;
}

RuvEvaz* openFixture(FakeFacade* facade = nullptr) {
    help::RunRuvEvaz(kFixture, kTitle, page("001-Introduction.html"), facade);
    return helpWindow();
}

QTextEdit* view(RuvEvaz* window) { return window->findChild<QTextEdit*>(QStringLiteral("HelpView")); }

// Puts the caret inside the link text, as a click there does.
void clickLink(RuvEvaz* window, const QString& linkText) {
    QTextEdit* text = view(window);
    // The first occurrence in the plain text is taken, so the link's words must not stand earlier
    // on the page. A failed assertion leaves only this helper, and the calling test goes on.
    const qsizetype at = text->toPlainText().indexOf(linkText);
    ASSERT_GE(at, 0) << linkText.toStdString();
    QTextCursor cursor(text->document());
    // A cursor inside a paragraph takes the format of the character before it. One step past the
    // link's first letter it therefore carries the link's format, not that of the text in front.
    cursor.setPosition(int(at) + 1);
    text->setTextCursor(cursor);
    QCoreApplication::processEvents();
}

// Lists top-level rows only: a folder such as Topics appears, but the pages under it do not.
QStringList rowsOf(QTreeWidget* list) {
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i) rows << list->topLevelItem(i)->text(0);
    return rows;
}

}  // namespace

TEST(HelpWindow, OpensAtTheStoredPlaceWithTheStartPage) {
    RuvEvaz* window = openFixture();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), kTitle);
    EXPECT_EQ(window->geometry(), QRect(250, 90, 735, 600));
    // The newest visit stands at index 0 and an empty entry closes the list, so a single page
    // gives two entries.
    EXPECT_EQ(window->HistoryFile, (QStringList{page("001-Introduction.html"), QString()}));
    EXPECT_EQ(window->HistoryNum, 0);
    EXPECT_EQ(window->currentkind, QStringLiteral("HTML"));
    EXPECT_TRUE(view(window)->toPlainText().contains(QStringLiteral("Welcome")));
    EXPECT_FALSE(view(window)->toPlainText().contains(QStringLiteral("Fixture Guide")));
    auto* contents = window->findChild<QTreeWidget*>(QStringLiteral("HelpList"));
    // Rows show the file names without their number and extension. The fixture's images folder
    // gets no row, and opening the start page selects none.
    EXPECT_EQ(rowsOf(contents), (QStringList{"Introduction", "Topics", "Second", "Third", "Notes"}));
    EXPECT_EQ(contents->selectedItems().size(), 0);
}

TEST(HelpWindow, MissingHelpFolderBeepsAndShowsNoWindow) {
    QTemporaryDir root;
    help::RunRuvEvaz(root.filePath(QStringLiteral("Help")), kTitle, root.filePath(QStringLiteral("Help/001-Introduction.html")),
                     nullptr);
    EXPECT_EQ(recorder().beeps, 1);
    EXPECT_EQ(recorder().shown, (QStringList{"The \"Help\" folder is missing! This folder must remain in the same "
                                             "directory as the application."}));
    // The window object exists even though it was never shown, so the check is on its visibility
    // and not on a null pointer.
    RuvEvaz* window = helpWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
}

TEST(HelpWindow, HistoryInsertsEveryVisitAtThePosition) {
    RuvEvaz* window = openFixture();
    const QString s = page("001-Introduction.html");
    const QString a = page("003-Second.html");
    const QString b = page("004-Third.html");
    const QString c = page("002-Topics/010-Inner.html");
    clickLink(window, QStringLiteral("the second page"));
    clickLink(window, QStringLiteral("the third page"));
    EXPECT_EQ(window->HistoryFile, (QStringList{b, a, s, QString()}));
    // Going back raises the position: from 0, the third page, through 1, the second, to 2, the
    // start page. The list itself does not change.
    window->BtnBack_MouseDown();
    window->BtnBack_MouseDown();
    EXPECT_EQ(window->HistoryNum, 2);
    EXPECT_TRUE(view(window)->toPlainText().contains(QStringLiteral("Welcome")));
    // The new visit goes in at position 2 and pushes the start page to 3, while the position stays
    // at 2. The newer entries before it are kept, so the next step forward leads to the second
    // page at 1.
    clickLink(window, QStringLiteral("an inner page"));
    EXPECT_EQ(window->HistoryFile, (QStringList{b, a, c, s, QString()}));
    EXPECT_EQ(window->HistoryNum, 2);
    EXPECT_TRUE(view(window)->toPlainText().contains(QStringLiteral("Inner page")));
    window->BtnNext_MouseDown();
    EXPECT_EQ(window->HistoryNum, 1);
    EXPECT_TRUE(view(window)->toPlainText().contains(QStringLiteral("Second page")));
    // Relative links resolve against the page on show, even from the nil end of the history.
    window->BtnBack_MouseDown();
    window->BtnBack_MouseDown();
    window->BtnBack_MouseDown();
    // Three steps back from 1 pass the inner page at 2 and the start page at 3, and end on the
    // empty entry at 4. The start page must still be on show there, or clickLink would not find
    // the link's words.
    EXPECT_EQ(window->HistoryNum, 4);
    clickLink(window, QStringLiteral("an inner page"));
    EXPECT_EQ(window->HistoryFile.at(4), c);
}

TEST(HelpWindow, LinksThatLeaveTheHelpFolderDoNothing) {
    RuvEvaz* window = openFixture();
    const QStringList before = window->HistoryFile;
    clickLink(window, QStringLiteral("this folder"));
    clickLink(window, QStringLiteral("a local file"));
    EXPECT_EQ(window->HistoryFile, before);
    EXPECT_FALSE(help::webAddress(QStringLiteral("file:///etc/passwd")).has_value());
    EXPECT_FALSE(help::webAddress(QStringLiteral("ftp://example.com/")).has_value());
    EXPECT_TRUE(help::webAddress(QStringLiteral("https://example.com/")).has_value());
    EXPECT_TRUE(help::webAddress(QStringLiteral("mailto:shop@example.com")).has_value());
    // Links resolve against the folder of the page that holds them. Two steps up from a page at
    // the top leave the help folder and give no path, while one step up from a page in Topics
    // stays inside and reaches the picture.
    EXPECT_FALSE(help::resolveHelpLink(kFixture, page("001-Introduction.html"), QStringLiteral("../../etc/passwd")));
    EXPECT_EQ(help::resolveHelpLink(kFixture, page("002-Topics/010-Inner.html"), QStringLiteral("../images/dot.gif")),
              page("images/dot.gif"));
}

TEST(HelpWindow, ScriptLinkCallsTheFacade) {
    // The facade records a selectTab call as the tab's name after "tab:". Running a script link is
    // not a visit, so the history has to stay as it was.
    FakeFacade facade;
    RuvEvaz* window = openFixture(&facade);
    const QStringList before = window->HistoryFile;
    clickLink(window, QStringLiteral("the Invoice tab"));
    EXPECT_EQ(facade.calls, (QStringList{"tab:Invoice"}));
    EXPECT_EQ(window->HistoryFile, before);
}

TEST(HelpWindow, SearchFindsPagesAndTextFilesAndSaysWhenNothingMatches) {
    RuvEvaz* window = openFixture();
    QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("BtnSearch")), Qt::LeftButton);
    auto* field = window->findChild<QLineEdit*>(QStringLiteral("SearchField"));
    auto* find = window->findChild<QPushButton*>(QStringLiteral("SearchBtn"));
    auto* results = window->findChild<QTreeWidget*>(QStringLiteral("SearchList"));
    const auto search = [&](const QString& term) {
        field->clear();
        field->setText(term);
        QTest::mouseClick(find, Qt::LeftButton);
        return rowsOf(results);
    };
    // The first search is typed and started with Return, the later ones set the text and click the
    // button, so both ways of starting a search are covered.
    field->clear();
    QTest::keyClicks(field, QStringLiteral("ledger"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(rowsOf(results), (QStringList{"Notes"}));
    EXPECT_EQ(search(QStringLiteral("café")), (QStringList{"Second"}));
    EXPECT_EQ(search(QStringLiteral("body")), (QStringList{" ", "Sorry, No Matches Were Found."}));
    const QStringList before = window->HistoryFile;
    // The message takes up two rows in the result list. Selecting its text must not open anything
    // or add to the history, and the term stays selected in the field, ready to be typed over.
    results->topLevelItem(1)->setSelected(true);
    EXPECT_EQ(window->HistoryFile, before);
    EXPECT_EQ(field->selectedText(), QStringLiteral("body"));

    search(QStringLiteral("ledger"));
    results->topLevelItem(0)->setSelected(true);
    EXPECT_EQ(window->HistoryFile.first(), page("005-Notes.txt"));
    EXPECT_EQ(window->currentkind, QStringLiteral("TEXT"));
    EXPECT_TRUE(view(window)->toPlainText().startsWith(QStringLiteral("Plain notes about the ledger.\n")));

    // A term of spaces alone is refused with a message, and the results of the search before it
    // are cleared.
    field->setText(QStringLiteral("  "));
    QTest::mouseClick(find, Qt::LeftButton);
    EXPECT_EQ(recorder().shown.last(), QStringLiteral("Please enter a keyword or phrase that you wish to search for."));
    EXPECT_EQ(results->topLevelItemCount(), 0);
}

TEST(HelpWindow, ContentsRowOpensItsItemAndFoldersExpand) {
    RuvEvaz* window = openFixture();
    auto* contents = window->findChild<QTreeWidget*>(QStringLiteral("HelpList"));
    QTreeWidgetItem* topics = contents->topLevelItem(1);
    topics->setExpanded(true);
    ASSERT_EQ(topics->childCount(), 1);
    EXPECT_EQ(topics->child(0)->text(0), QStringLiteral("Inner"));
    // Selecting the row is enough to open its page, without a click. The path in the history shows
    // that a nested row keeps its folder.
    topics->child(0)->setSelected(true);
    EXPECT_EQ(window->HistoryFile.first(), page("002-Topics/010-Inner.html"));
    EXPECT_TRUE(view(window)->toPlainText().contains(QStringLiteral("Inner page")));
}

TEST(HelpWindow, PicturesFitTheCanvasAndBadOnesReportTheFailure) {
    RuvEvaz* window = openFixture();
    window->LoadHelpFile(page("images/dot.gif"));
    EXPECT_EQ(window->currentkind, QStringLiteral("IMAGE"));
    // The tabs hold the text view at 0, the picture at 1 and the player at 2, as the other tests
    // here confirm.
    EXPECT_EQ(window->findChild<QStackedWidget*>(QStringLiteral("MediaTabs"))->currentIndex(), 1);
    EXPECT_EQ(QSize(window->newX, window->newY), QSize(1, 1));
    EXPECT_TRUE(view(window)->toPlainText().isEmpty());

    QTemporaryDir folder;
    // The extension makes this a picture, and only reading the content shows that it is none. The
    // recorder must hold exactly one message, so the good picture loaded before it reported
    // nothing.
    const QString bad = folder.filePath(QStringLiteral("broken.png"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    window->LoadHelpFile(bad);
    EXPECT_EQ(recorder().shown, (QStringList{"The requested file is either invalid or could not be found or there is "
                                             "not enough memory to open it."}));
}

TEST(HelpWindow, SoundsShowOnlyTheirControlsAndMoviesWithoutAPictureFailOnce) {
    RuvEvaz* window = openFixture();
    QTemporaryDir folder;
    // EXPECT is used because an ASSERT cannot stand in a function that returns a value. The file
    // closes as the lambda returns, so its content is on disk before the window loads it.
    const auto write = [&](const char* name, const QByteArray& content) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    const QString unopenable = QStringLiteral(
        "The requested file is either invalid or could not be found or there is not enough memory to open it.");
    QWidget* player = window->control(QStringLiteral("AVPlayer"));
    const auto playerRect = [&] { return QRect(player->mapTo(window, QPoint(0, 0)), player->size()); };

    window->LoadHelpFile(write("sound.wav", silentWave()));
    // The media engine starts with the first sound, on a thread of its own.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->currentkind == QStringLiteral("AUDIO"); },
                                testing_support::kEventWaitMs));
    EXPECT_EQ(window->findChild<QStackedWidget*>(QStringLiteral("MediaTabs"))->currentIndex(), 2);
    // A sound's controls stand at 142 and are only as high as the controller, whereas the area for
    // a movie starts at 23, as checked below.
    EXPECT_EQ(playerRect().top(), 142);
    EXPECT_EQ(playerRect().width(), window->control(QStringLiteral("ImageCanvas"))->width() - 10);
    EXPECT_EQ(playerRect().height(), help::MoviePlayer::kControllerHeight);
    // The video widget may be missing or merely hidden; either way no picture is on show.
    const auto* picture = player->findChild<QVideoWidget*>();
    EXPECT_TRUE(!picture || !picture->isVisible());
    EXPECT_TRUE(player->findChild<QSlider*>(QStringLiteral("AVPlayerPosition"))->isVisible());

    // Both names end in .mov, so they count as movies whatever they hold: one has sound but no
    // picture, the other is no media at all. The engine already runs because of the sound above,
    // which is why the kind can be checked straight after loading, while the failure itself needs
    // a wait.
    for (const auto& [name, content] : {std::pair{"soundtrack.mov", silentWave()}, std::pair{"broken.mov", QByteArray("x")}}) {
        recorder().shown.clear();
        window->LoadHelpFile(write(name, content));
        EXPECT_EQ(window->currentkind, QStringLiteral("VIDEO"));
        EXPECT_EQ(playerRect().top(), 23);
        EXPECT_TRUE(QTest::qWaitFor([] { return !recorder().shown.isEmpty(); }, testing_support::kEventWaitMs)) << name;
        // Handles what is still queued, so that a second report of the same failure would be in
        // the list before it is compared with a single message.
        QCoreApplication::processEvents();
        EXPECT_EQ(recorder().shown, QStringList{unopenable}) << name;
    }
}

// Were the player to wait on itself, the event loop would stop here for good and no wait
// below would return.
TEST(HelpWindow, AMoviePlaysWhileTheProgramGoesOnAndTheAreaTakesItsSize) {
    QTemporaryDir folder;
    const QString movie = makeMovie(folder.filePath(QStringLiteral("clip.avi")));
    ASSERT_FALSE(movie.isEmpty()) << "gst-launch-1.0 could not make the movie";
    RuvEvaz* window = openFixture();
    window->LoadHelpFile(movie);
    QWidget* player = window->control(QStringLiteral("AVPlayer"));
    auto* position = player->findChild<QSlider*>(QStringLiteral("AVPlayerPosition"));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(10);
    // The three conditions must hold together: the area has taken the movie's size, playback has
    // moved on from 0, and the timer has fired more than ten times, which it can do only while the
    // event loop turns.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->size() == QSize(160, 135) && position->value() > 0 && ticks > 10; },
                                testing_support::kEventWaitMs))
        << player->width() << "x" << player->height() << " at " << position->value();
    EXPECT_EQ(window->currentkind, QStringLiteral("VIDEO"));
    EXPECT_EQ(player->mapTo(window, QPoint(0, 0)).y(), 23);
    EXPECT_TRUE(player->findChild<QVideoWidget*>()->isVisible());
    EXPECT_TRUE(recorder().shown.isEmpty()) << recorder().shown.join(QLatin1Char('|')).toStdString();
}

// Run alone, the movie starts the media engine, on a thread of its own; the page chosen
// meanwhile stays on show, and the movie does not start behind it when the engine is ready.
TEST(HelpWindow, APageChosenWhileTheMediaEngineStartsTakesThePlaceOfTheMovie) {
    QTemporaryDir folder;
    const QString movie = makeMovie(folder.filePath(QStringLiteral("clip.avi")));
    ASSERT_FALSE(movie.isEmpty()) << "gst-launch-1.0 could not make the movie";
    RuvEvaz* window = openFixture();
    window->LoadHelpFile(movie);
    window->LoadHelpFile(page("003-Second.html"));
    bool started = false;
    // Waits for the same engine start the movie was waiting for. The events handled afterwards let
    // anything the start has queued run before the checks.
    help::MediaEngine::instance().whenStarted(window, [&started](bool) { started = true; });
    ASSERT_TRUE(QTest::qWaitFor([&started] { return started; }, testing_support::kEventWaitMs));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->currentkind, QStringLiteral("HTML"));
    EXPECT_EQ(window->findChild<QStackedWidget*>(QStringLiteral("MediaTabs"))->currentIndex(), 0);
    EXPECT_TRUE(view(window)->toPlainText().contains(QStringLiteral("Second page")));
    EXPECT_FALSE(window->control(QStringLiteral("AVPlayer"))->isVisible());
    // If the movie was dropped before a player was made, this loop has nothing to go through, and
    // the tab and visibility checks above carry the test.
    for (const QMediaPlayer* player : window->findChildren<QMediaPlayer*>())
        EXPECT_NE(player->playbackState(), QMediaPlayer::PlayingState);
}

TEST(HelpWindow, DroppingTheDividerLaysThePanesOut) {
    // The width is kept outside the window, as its left edge is, so it has to be set before the
    // window opens for the positions below to come out.
    RuvEvazGlobals::UHelpWidth = 600;
    RuvEvaz* window = openFixture();
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(205, 100));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(300, 100));
    // Positions are mapped to the window because the controls may sit inside other widgets, whose
    // own coordinates could not be compared with each other.
    const auto rect = [&](const char* name) {
        QWidget* control = window->control(QString::fromLatin1(name));
        return QRect(control->mapTo(window, QPoint(0, 0)), control->size());
    };
    // All of these follow from the release at 300: the divider stands 3 to its right, the two
    // buttons share the 300 as 150 each, and the search field gets 90 less, 210.
    EXPECT_EQ(rect("VertGrabber").x(), 303);
    EXPECT_EQ(rect("HelpList").width(), 301);
    EXPECT_EQ(rect("SearchField").width(), 210);
    EXPECT_EQ(rect("BtnContents").width(), 150);
    EXPECT_EQ(rect("BtnSearch"), QRect(150, 0, 150, 22));
    EXPECT_EQ(rect("MediaTabs").x(), 308);
    EXPECT_EQ(rect("MediaTabs").width(), 320);
    EXPECT_EQ(rect("HelpView").x(), 309);
    EXPECT_EQ(rect("HelpView").width(), 292);
    EXPECT_EQ(rect("BtnPrint").x(), 440);
    // The second drag has to start at the divider's new place, between its left edge at 303 and
    // the tabs at 308. Dropped at 100, the search field would get 100 less 90, or 10, but it stops
    // at 60.
    QTest::mousePress(window, Qt::LeftButton, {}, QPoint(305, 100));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(100, 100));
    EXPECT_EQ(rect("SearchField").width(), 60);
}

TEST(HelpWindow, HelpAgainReusesTheWindowAndRecordsTheStartPage) {
    RuvEvaz* window = openFixture();
    clickLink(window, QStringLiteral("the second page"));
    window->setGeometry(300, 120, window->width(), window->height());
    openFixture();
    EXPECT_EQ(helpWindow(), window);
    // The start page is recorded again as a new visit, although it is already in the history. Only
    // the two newest entries are compared.
    EXPECT_EQ(window->HistoryFile.mid(0, 2), (QStringList{page("001-Introduction.html"), page("003-Second.html")}));
    window->close();
    // Closing leaves the deletion pending, and it is carried out here. From this point the old
    // pointer must not be used, nor is it compared with the new window, which could be given the
    // same address.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(RuvEvazGlobals::UHelpLeft, 300);
    RuvEvaz* fresh = openFixture();
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->geometry().topLeft(), QPoint(300, 120));
    // A new window starts a history of its own, with the start page and the empty entry, while the
    // place on the screen carries over from the closed one.
    EXPECT_EQ(fresh->HistoryFile.size(), 2);
}

TEST(HelpWindow, PrintingTheStartPageGivesAHeaderOnEveryPage) {
    RuvEvaz* window = openFixture();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("help.pdf"));
    // The recorder answers the print dialog in the user's place: the answer accepts it, and the
    // path sends the printout to a PDF file that can be read back.
    recorder().printAnswer = true;
    recorder().printToPdf = pdf;
    window->BtnPrint_MouseDown();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // The last argument, a dash, makes pdftotext write to its standard output, which is where the
    // text checked below comes from.
    const testing_support::ChildEnd pdftotext =
        testing_support::runProgram(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.succeeded());
    const QString text = QString::fromUtf8(pdftotext.output);
    EXPECT_TRUE(text.contains(kTitle)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Page 2")));
    EXPECT_TRUE(text.contains(QStringLiteral("Welcome")));
    EXPECT_TRUE(recorder().shown.isEmpty());
    // The paper of the locale (Letter in en_US), and the window's title as the printout's name.
    EXPECT_TRUE(testing_support::runTool(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("612 x 792 pts")));
    EXPECT_EQ(testing_support::pdfTitle(pdf), window->windowTitle());
}

// Paper under four inches either way takes the pages of four-inch paper, scaled down to it: the
// page's text stands whole in the page, its margins scaled alike. (Lines of the pages before and
// after, which the file holds in the margins, are clipped away there.)
TEST(HelpWindow, PrintingOnSmallPaperScalesLargerPagesDownWhole) {
    RuvEvaz* window = openFixture();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("small.pdf"));
    recorder().printAnswer = true;
    recorder().printToPdf = pdf;
    // 270 points are 3.75 inches, just under the four at which scaling begins. The exact match
    // keeps Qt from replacing the size with a standard one close to it.
    const QPageSize small(QSizeF(270, 400), QPageSize::Point, QStringLiteral("Small"), QPageSize::ExactMatch);
    recorder().paper = small;
    window->BtnPrint_MouseDown();
    EXPECT_TRUE(recorder().shown.isEmpty());
    const QSizeF paper = small.size(QPageSize::Point);
    // Four inches are 288 points, so the one-inch margin of 72 shrinks by 270/288 to 67.5. The
    // checks allow half a point for rounding.
    const double margin = 72 * paper.width() / 288;
    QString body;
    for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) {
        EXPECT_GE(word.xMin, margin - 0.5) << word.text.toStdString();
        EXPECT_LE(word.xMax, paper.width() - margin + 0.5) << word.text.toStdString();
        EXPECT_GE(word.yMin, 0) << word.text.toStdString();
        EXPECT_LE(word.yMax, paper.height()) << word.text.toStdString();
        // Keeps the words that lie wholly between the upper and lower margins, from 67 to 333
        // points down the page, which leaves out the header and the clipped lines.
        if (word.yMin > margin - 0.5 && word.yMax < paper.height() - margin + 0.5) body += word.text;
    }
    QString text = view(window)->toPlainText();
    // Line breaks fall differently on paper and the words were joined without spaces, so all white
    // space goes before comparing. Equal texts then show that no word was lost, repeated or moved
    // between pages.
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_EQ(body.toStdString(), text.toStdString());
}

// Paper that would scale the 7-point header below the floor of printed text is refused.
TEST(HelpWindow, PaperTooSmallForTheHeaderIsRefused) {
    RuvEvaz* window = openFixture();
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("tiny.pdf"));
    recorder().printAnswer = true;
    recorder().printToPdf = pdf;
    // A9 is 37 mm wide, about 105 points. Scaled by 105/288, the 7-point header would come out at
    // roughly 2.5 points.
    recorder().paper = QPageSize(QPageSize::A9);
    window->BtnPrint_MouseDown();
    EXPECT_EQ(recorder().shown, QStringList{QStringLiteral("The paper chosen is too small for this printout.")});
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

// Qt's own dialogs, each closed unanswered as it shows: Qt's page setup serves only the
// platform's printers, so for a PDF file it is not shown, and Qt has nothing to warn of.
TEST(HelpWindow, PrintThroughQtsOwnDialogsWritesNoWarning) {
    RuvEvaz* window = openFixture();
    // Takes the recording messages out so that Qt's real dialogs appear, and keeps them to be put
    // back at the end; otherwise later tests would record nothing.
    std::unique_ptr<platform::Messages> recording = platform::installMessages(nullptr);
    // A Qt message handler is a plain function pointer, so the lambda cannot capture a local list.
    // A static one outlives the test, hence the clearing before use.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        // The offscreen platform's notes on what it cannot do are the test's, not the program's.
        if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith("This plugin does not support")) warnings << text;
    });
    // A dialog blocks the print call in an event loop of its own. The timer still fires inside
    // that loop and rejects whichever dialog is visible, so the call can return.
    QTimer closing;
    QObject::connect(&closing, &QTimer::timeout, [] {
        for (QWidget* shown : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QDialog*>(shown); dialog && dialog->isVisible()) dialog->reject();
    });
    closing.start(10);
    window->BtnPrint_MouseDown();
    closing.stop();
    qInstallMessageHandler(previous);
    platform::installMessages(std::move(recording));
    EXPECT_EQ(warnings.join('\n').toStdString(), "");
}

TEST(HelpWindow, EveryPageOfTheUserGuideLoads) {
    const QString guide = QStringLiteral(REAL_HELP_DIR);
    help::RunRuvEvaz(guide, kTitle, guide + QStringLiteral("/001-Introduction.html"), nullptr);
    RuvEvaz* window = helpWindow();
    ASSERT_TRUE(window->isVisible());
    EXPECT_TRUE(view(window)->toPlainText().contains(QStringLiteral("Cobaltquill")));
    int pages = 0;
    QDirIterator files(guide, {QStringLiteral("*.html"), QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        window->LoadHelpFile(file);
        EXPECT_TRUE(recorder().shown.isEmpty()) << file.toStdString();
        EXPECT_FALSE(view(window)->toPlainText().trimmed().isEmpty()) << file.toStdString();
        // Goes through the link targets from index 1 on and skips those that are not help files.
        // The others are resolved against the page just loaded, and must stay inside the guide and
        // exist on disk.
        for (const QString& target : window->renderedPage().linkValues.mid(1)) {
            if (help::linkKind(target) != help::LinkKind::HelpFile) continue;
            const auto item = help::resolveHelpLink(guide, file, target);
            EXPECT_TRUE(item && QFileInfo::exists(*item)) << file.toStdString() << " -> " << target.toStdString();
        }
        ++pages;
    }
    // Guards against a wrong or empty folder, where the loop would find too little to check and
    // the test would pass regardless.
    EXPECT_GE(pages, 12);
}

// A page or text file of exactly `bytes` bytes: its first words, lines, then spaces and its last words.
QByteArray fileOfSize(qsizetype bytes, const QByteArray& first, const QByteArray& line, const QByteArray& last) {
    QByteArray file = first;
    while (file.size() + line.size() + last.size() <= bytes) file += line;
    // The spaces make up what a further whole line would overshoot. For 100 bytes of text, the
    // opening 12 and two lines of 34 make 80, a third would not fit with the closing 10, and so 10
    // spaces are added. The first and last words together must fit into the size asked for.
    return file + QByteArray(bytes - last.size() - file.size(), ' ') + last;
}

QByteArray longPage(qsizetype bytes) {
    return fileOfSize(bytes, "<body><h1>First words</h1>", "<p>The <b>Invoice</b> tab keeps every line.</p>\n",
                      "<p>Last words");
}

QByteArray longText(qsizetype bytes) {
    return fileOfSize(bytes, "First words\n", "The Invoice tab keeps every line.\n", "Last words");
}

TEST(HelpWindow, AFileBeyondTheLimitIsShownCutWithANote) {
    const QString note = QStringLiteral("[This page is too long to be shown in full. Only its first part is shown.]");
    struct Case {
        const char* name;
        QByteArray content;
        bool cut;
    };
    // The limit is tested on both sides: a file of exactly that many bytes is shown whole, one
    // byte more is cut. The huge page has 20 << 20, or 20,971,520, bytes.
    const Case cases[] = {
        {"001-Whole.html", longPage(help::kLongestShownPart), false},
        {"002-Long.html", longPage(help::kLongestShownPart + 1), true},
        {"003-Huge.html", longPage(20 << 20), true},
        {"004-Whole.txt", longText(help::kLongestShownPart), false},
        {"005-Long.txt", longText(help::kLongestShownPart + 1), true},
    };
    QTemporaryDir folder;
    for (const Case& c : cases) {
        QFile file(folder.filePath(QString::fromLatin1(c.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
    }
    help::RunRuvEvaz(folder.path(), kTitle, QString(), nullptr);
    RuvEvaz* window = helpWindow();
    auto* contents = window->findChild<QTreeWidget*>(QStringLiteral("HelpList"));
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const Case& c = cases[row];
        // The numbers in the names put the rows in the order of the cases, so one index serves
        // both.
        const QRect rowRect = contents->visualItemRect(contents->topLevelItem(row));
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, rowRect.center());
        const QString text = view(window)->toPlainText();
        EXPECT_TRUE(text.trimmed().startsWith(QStringLiteral("First words"))) << c.name;
        EXPECT_EQ(text.endsWith(QStringLiteral("Last words")), !c.cut) << c.name;
        EXPECT_EQ(text.endsWith(note), c.cut) << c.name;
        if (c.cut) {
            // Without the note and the spaces before it, the text must end with a complete line,
            // so the cut may not fall in the middle of one.
            EXPECT_TRUE(text.chopped(note.size()).trimmed().endsWith(QStringLiteral("every line."))) << c.name;
        }
        // The content is plain ASCII, one byte to a character, so the limit in bytes also bounds
        // the characters shown. Two more are allowed besides the note.
        EXPECT_LE(text.size(), help::kLongestShownPart + note.size() + 2) << c.name;
    }
    EXPECT_TRUE(recorder().shown.isEmpty());
}

// A help folder whose entries lead out of it or never end a read: neither the tree nor
// the search shows them, and a link onto the pipe reports it instead of waiting forever.
TEST(HelpWindow, EntriesOutsideTheFolderOrThatAreNotFilesAreNeverRead) {
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("Help"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const auto write = [](const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    };
    write(folder + QStringLiteral("/001-Introduction.html"), "<body>Start");
    write(root.filePath(QStringLiteral("secret.txt")), "password");
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("secret.txt")), folder + QStringLiteral("/002-Secret.txt")));
    // This link leads to the parent, which contains the help folder itself, so following it would
    // come round to the same link again.
    ASSERT_TRUE(QFile::link(root.path(), folder + QStringLiteral("/003-Outside")));
    const QString pipe = folder + QStringLiteral("/004-Pipe.html");
    // Opening a pipe to read normally blocks until something opens it to write, and nothing here
    // does. Code that merely tried to read it would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    help::RunRuvEvaz(folder, kTitle, folder + QStringLiteral("/001-Introduction.html"), nullptr);
    RuvEvaz* window = helpWindow();
    EXPECT_EQ(rowsOf(window->findChild<QTreeWidget*>(QStringLiteral("HelpList"))), QStringList{"Introduction"});
    // The word stands only in the file outside, so any hit would mean that the search had followed
    // a link.
    window->findChild<QLineEdit*>(QStringLiteral("SearchField"))->setText(QStringLiteral("password"));
    window->SearchBtn_Action();
    EXPECT_EQ(rowsOf(window->findChild<QTreeWidget*>(QStringLiteral("SearchList"))),
              (QStringList{" ", "Sorry, No Matches Were Found."}));
    // The pipe lies inside the folder, so its link resolves like that of a page. It is therefore
    // the loading that has to notice it is not a regular file.
    ASSERT_TRUE(help::resolveHelpLink(folder, folder + QStringLiteral("/001-Introduction.html"), QStringLiteral("004-Pipe.html")));
    window->LoadHelpFile(pipe);
    EXPECT_EQ(recorder().shown, (QStringList{"The requested file is either invalid or could not be found or there is "
                                             "not enough memory to open it."}));
}
