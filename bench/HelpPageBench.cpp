// Showing a help page, from its file to the styled text on screen, for pages of growing
// size full of styled text, links and anchors. Run: build/bench/help_page_bench
#include "help/RunRuvEvaz.h"
#include "help/RuvEvaz.h"
#include "platform/Messages.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// About `bytes` of page, every sentence styled several ways.
QByteArray styledPage(qsizetype bytes) {
    QByteArray page = "<html><head><title>Large</title></head><body bgcolor=\"#FFFFFF\">\n";
    for (int section = 1; page.size() < bytes; ++section) {
        const QByteArray n = QByteArray::number(section);
        page += "<h2>Section " + n + "</h2><anchor>s" + n + "</anchor>\n<p>The <b>Invoice</b> tab keeps <i>every</i> "
                "line of a <u>document</u>; see <a href=\"002-Other.html\">the other page</a> or "
                "<a href=\"#s" + n + "\">this section</a>, <small>as the note says</small>.</p>\n";
    }
    return page + "</body></html>\n";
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

void ShowStyledPage(benchmark::State& state) {
    QTemporaryDir folder;
    write(folder.filePath(QStringLiteral("001-Introduction.html")), "<body>Start");
    write(folder.filePath(QStringLiteral("002-Other.html")), "<body>Other");
    const QString page = folder.filePath(QStringLiteral("003-Large.html"));
    const QByteArray content = styledPage(state.range(0));
    write(page, content);
    help::RunRuvEvaz(folder.path(), QStringLiteral("Cobaltquill User Guide"),
                     folder.filePath(QStringLiteral("001-Introduction.html")), nullptr);
    help::RuvEvaz* window = helpWindow();
    for (auto _ : state) {
        window->LoadHelpFile(page);
        // The page is on show once the events its showing posted are handled.
        QCoreApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * content.size());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(ShowStyledPage)->Arg(256 << 10)->Arg(1 << 20)->Arg(20 << 20)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::MessageRecorderScope messages;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
