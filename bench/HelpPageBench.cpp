// Showing a help page of growing size, from a click on its row in the contents to the whole
// page on screen, then what a person does with it: a click in the text, a jump to its end,
// paging, the wheel, a drag of the scroll bar and of the divider beside the page, which lays
// the page out again at its new width. The figure that counts is the longest time
// the event loop stays busy meanwhile: a 10 ms timer notes the widest gap between its ticks.
// The processor time spent in the quiet second after the gestures shows any work left behind.
// Run: build/bench/help_page_bench
#include "OffscreenNotices.h"
#include "help/RunRuvEvaz.h"
#include "help/RuvEvaz.h"
#include "help/ShownPart.h"
#include "platform/Messages.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>

namespace {

constexpr const char* kLastWords = "That is the whole page.";

// About `bytes` of page, every sentence styled several ways.
QByteArray styledPage(qsizetype bytes) {
    QByteArray page = "<html><head><title>Large</title></head><body bgcolor=\"#FFFFFF\">\n";
    for (int section = 1; page.size() < bytes; ++section) {
        const QByteArray n = QByteArray::number(section);
        page += "<h2>Section " + n + "</h2><anchor>s" + n + "</anchor>\n<p>The <b>Invoice</b> tab keeps <i>every</i> "
                "line of a <u>document</u>; see <a href=\"002-Other.html\">the other page</a> or "
                "<a href=\"#s" + n + "\">this section</a>, <small>as the note says</small>.</p>\n";
    }
    return page + "<p>" + kLastWords + "</body></html>\n";
}

void write(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) qFatal("cannot write %s", qPrintable(path));
}

help::RuvEvaz* helpWindow() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<help::RuvEvaz*>(window)) return help;
    return nullptr;
}

// The widest gap between the ticks of a 10 ms timer, from start() on.
class BusyMeter {
public:
    BusyMeter() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            longest_ = std::max(longest_, clock_.restart());
        });
    }
    void start() {
        longest_ = 0;
        clock_.start();
        timer_.start(10);
    }
    qint64 longestMs() const { return std::max(longest_, clock_.elapsed()); }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

void runEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void runEventsUntil(const std::function<bool()>& done) {
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done()) loop.quit();
    });
    poll.start(5);
    loop.exec();
}

// Each gesture in a turn of the event loop of its own, with a pause after it.
void perform(const std::function<void()>& gesture) {
    QTimer::singleShot(0, gesture);
    runEventsFor(50);
}

void wheel(QWidget* target, int notches) {
    const QPointF at = QPointF(target->rect().center());
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

double processorSeconds() { return double(std::clock()) / CLOCKS_PER_SEC; }

void ShowStyledPage(benchmark::State& state) {
    QTemporaryDir folder;
    write(folder.filePath(QStringLiteral("001-Introduction.html")), "<body>Start");
    write(folder.filePath(QStringLiteral("002-Other.html")), "<body>Other");
    const QByteArray content = styledPage(state.range(0));
    write(folder.filePath(QStringLiteral("003-Large.html")), content);
    help::RunRuvEvaz(folder.path(), QStringLiteral("Cobaltquill User Guide"),
                     folder.filePath(QStringLiteral("001-Introduction.html")), nullptr);
    help::RuvEvaz* window = helpWindow();
    auto* contents = window->findChild<QTreeWidget*>(QStringLiteral("HelpList"));
    auto* view = window->findChild<QTextEdit*>(QStringLiteral("HelpView"));
    // Ends with its last words, or with the note of a page shown cut.
    const auto shown = [view] {
        const QString end = view->document()->lastBlock().text();
        return view->isVisible() && (end.contains(QLatin1String(kLastWords)) || end == help::cutNote().trimmed());
    };
    BusyMeter meter;
    qint64 longestBusy = 0;
    double idleProcessor = 0;
    for (auto _ : state) {
        meter.start();
        QElapsedTimer clock;
        clock.start();
        perform([contents] {
            QTreeWidgetItem* row = contents->topLevelItem(2);
            QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, contents->visualItemRect(row).center());
        });
        runEventsUntil(shown);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);

        QWidget* text = view->viewport();
        perform([text] { QTest::mouseClick(text, Qt::LeftButton, {}, text->rect().center()); });
        perform([view] { QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier); });
        for (int page = 0; page < 3; ++page) perform([view] { QTest::keyClick(view, Qt::Key_PageUp); });
        perform([text] { wheel(text, 5); });
        perform([view] { view->verticalScrollBar()->setSliderPosition(view->verticalScrollBar()->maximum() / 2); });
        perform([view] { QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier); });
        perform([view] { QTest::keyClick(view, Qt::Key_PageDown); });
        perform([window] {
            QTest::mousePress(window, Qt::LeftButton, {}, QPoint(205, 100));
            QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(300, 100));
        });
        perform([view] { QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier); });
        perform([window] {
            QTest::mousePress(window, Qt::LeftButton, {}, QPoint(305, 100));
            QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(205, 100));
        });
        const double before = processorSeconds();
        runEventsFor(1000);
        idleProcessor = processorSeconds() - before;
        longestBusy = std::max(longestBusy, meter.longestMs());
        window->LoadHelpFile(folder.filePath(QStringLiteral("001-Introduction.html")));
        QCoreApplication::processEvents();
    }
    state.counters["longest_busy_ms"] = double(longestBusy);
    state.counters["quiet_second_cpu_ms"] = idleProcessor * 1000;
    state.SetBytesProcessed(state.iterations() * content.size());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(ShowStyledPage)
    ->Arg(help::kLongestShownPart - (4 << 10))
    ->Arg(256 << 10)
    ->Arg(1 << 20)
    ->Arg(20 << 20)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::dropOffscreenNotices();
    platform::MessageRecorderScope messages;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
