// A printout into a PDF file in a process of its own, for the kill trials: "write FILE PAGES
// WORD" paints PAGES pages reading "WORD<n>" into FILE through a staged PDF, with its
// write-side calls counted (and killed at, when the preloaded shim is asked to). Prints
// "writes: N" and what each did ("call: sync /path/of/the/file"), then "done" when committed, or
// why it failed where that is known ("failure: ..."), or why it was refused before the first page
// ("refused: ..."). "start" does what a start of the program does with what printouts left, with
// its write-side calls counted (and killed at), printing "started", what the user is told
// ("told: ..."), as each box is closed, "writes: N" and "done"; "start-ended-while-telling" ends
// with every box still open; "start write FILE PAGES WORD" starts so, then prints, as the program
// started again would.
#include "platform/printjob/pdf/StagedPdf.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QPdfWriter>
#include <cstdio>
#include <dlfcn.h>

namespace {

// The shim's hooks; absent when the process runs without it.
void callShim(const char* hook) {
    if (auto* function = reinterpret_cast<void (*)()>(::dlsym(RTLD_DEFAULT, hook))) function();
}

long writesCounted() {
    auto* calls = reinterpret_cast<long (*)()>(::dlsym(RTLD_DEFAULT, "cobaltquill_kill_harness_calls"));
    return calls ? calls() : 0;
}

// What each call counted did, a line each.
QStringList callsMade() {
    auto* made = reinterpret_cast<const char* (*)()>(::dlsym(RTLD_DEFAULT, "cobaltquill_kill_harness_calls_made"));
    return made ? QString::fromLocal8Bit(made()).split('\n', Qt::SkipEmptyParts) : QStringList();
}

// A picture no compression shrinks, a new one a page: the file grows fast with few pages, and
// each page costs little time, also where a sanitizer watches the PDF writer's allocations.
QImage noise(int page) {
    QImage picture(96, 96, QImage::Format_RGB32);
    QRandomGenerator pixels{quint32(page)};
    for (int y = 0; y < picture.height(); ++y)
        pixels.fillRange(reinterpret_cast<quint32*>(picture.scanLine(y)), picture.width());
    return picture;
}

// How the printout ended: committed, or why not where that is known.
struct Ending {
    bool printed = false;
    bool refused = false;  // before the first page
    QString why;
};

Ending print(const QString& file, int pages, const QString& word) {
    platform::StagedPdf staged(file);
    if (!staged.isReady()) return {false, true, staged.failure()};
    staged.clearLeftovers();
    QPdfWriter writer(&staged.device());
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        if (page > 1) writer.newPage();
        painter.drawImage(QPointF(200, 600), noise(page));
        painter.drawText(200, 400, QStringLiteral("%1%2").arg(word).arg(page));
    }
    if (painter.end() && staged.commit()) return {true, false, {}};
    return {false, false, staged.failure()};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.value(0) == "start" || arguments.value(0) == "start-ended-while-telling") {
        // Ended while telling: the user never closed the box.
        const bool closed = arguments.takeFirst() == "start";
        std::printf("started\n");
        callShim("cobaltquill_kill_harness_arm");
        const std::vector<platform::PrintoutNotice> notices = platform::sweepStagedPdfs();
        callShim("cobaltquill_kill_harness_disarm");
        for (const platform::PrintoutNotice& notice : notices) {
            std::printf("told: %s\n", notice.text.toUtf8().constData());
            if (closed) notice.told();
        }
        std::printf("writes: %ld\n", writesCounted());
        if (arguments.isEmpty()) {
            std::printf("done\n");
            return 0;
        }
    }
    if (arguments.size() != 4 || arguments[0] != "write") return 2;
    callShim("cobaltquill_kill_harness_arm");
    const Ending ending = print(arguments[1], arguments[2].toInt(), arguments[3]);
    callShim("cobaltquill_kill_harness_disarm");
    std::printf("writes: %ld\n", writesCounted());
    for (const QString& call : callsMade()) std::printf("call: %s\n", call.toLocal8Bit().constData());
    if (ending.printed) std::printf("done\n");
    if (!ending.why.isEmpty())
        std::printf("%s: %s\n", ending.refused ? "refused" : "failure", ending.why.toUtf8().constData());
    return ending.printed ? 0 : 1;
}
