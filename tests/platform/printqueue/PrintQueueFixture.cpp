#include "PrintQueueFixture.h"
#include "PdfText.h"
#include "Waits.h"
#include "platform/printjob/pages/PageCanvas.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTest>
#include <iostream>

namespace print_queue {

platform::DrawPages numberedPages(int count) {
    return [count](platform::PageCanvas& canvas) {
        for (int page = 1; page <= count; ++page) {
            // The first page is already there, so five pages take four calls.
            if (page > 1) canvas.nextPage();
            canvas.drawString(QStringLiteral("Page%1").arg(page), 25, 110);
        }
    };
}

platform::DrawPages noisyPages(int count) {
    // A picture of its own for each page: the PDF keeps a picture drawn twice once.
    QList<QImage> pictures;
    // Seeded with the count, so the same count gives the same pictures in every run.
    QRandomGenerator random(count);
    for (int page = 1; page <= count; ++page) {
        QImage noise(512, 512, QImage::Format_RGB32);
        for (int y = 0; y < noise.height(); ++y) {
            auto* pixels = reinterpret_cast<quint32*>(noise.scanLine(y));
            for (int x = 0; x < noise.width(); ++x) pixels[x] = 0xff000000u | (random.generate() & 0xffffffu);
        }
        pictures.append(noise);
    }
    // The pictures are captured by value, since the drawing happens after this function has
    // returned.
    return [pictures](platform::PageCanvas& canvas) {
        for (const QImage& picture : pictures) {
            // Told by address, not by content: only the first element of the list needs no new
            // page before it.
            if (&picture != &pictures.front()) canvas.nextPage();
            canvas.drawPicture(picture, 25, 25, 500, 500);
        }
    };
}

QList<SpooledJob> jobsOnceWritten(qsizetype earlier, qsizetype count) {
    // At least `count`, so surplus jobs are returned too and a caller's check of the size can
    // catch them. When the time runs out, the expectation below fails without ending the test, and
    // the jobs written so far are returned.
    const bool written =
        QTest::qWaitFor([&] { return privateCups().jobs().size() >= earlier + count; }, testing_support::kEventWaitMs);
    EXPECT_TRUE(written) << "the server wrote " << privateCups().jobs().size() - earlier << " of " << count << " jobs";
    return privateCups().jobs().mid(earlier);
}

QStringList printersOffered(const platform::PrintDialog* dialog) {
    const auto* printers = dialog->findChild<QComboBox*>("printers");
    QStringList names;
    for (int at = 0; at < printers->count(); ++at) names << printers->itemText(at);
    return names;
}

QString printedWords(const QString& pdf) {
    QStringList words;
    for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) words << word.text;
    return words.join(' ');
}

QString printoutFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/cobaltquill-printouts";
}

void QueueAnswers::msgBox(const QString& text) {
    std::cout << "The user was told: " << text.toStdString() << std::endl;
    RecordingMessages::msgBox(text);
}

bool QueueAnswers::printDialog(platform::PrintSettings& settings, QWidget* parent, int pageCount, const platform::PrintDialogShow& show) {
    settings.printer = printer;
    if (!file.isEmpty()) settings.outputFile = file;
    // A patience that is set takes the place of the caller's `show`; otherwise `show` is passed on
    // as it came.
    return RecordingMessages::printDialog(settings, parent, pageCount,
                                          patience ? platform::printDialogWaiting(*patience) : show);
}

WhenShown::WhenShown(std::function<bool(const QString&)> due, std::function<void(QWidget&)> act)
    : due_(std::move(due)), act_(std::move(act)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != "printProgress" || !window->isVisible()) continue;
            // Not due yet: the timer keeps running and the text is read again at the next tick.
            if (!due_(window->findChild<QLabel*>("printProgressText")->text())) continue;
            ++times;
            act_(*window);
            timer_.stop();
        }
    });
    timer_.start(1);
}

CancelWhen::CancelWhen(std::function<bool(const QString&)> due)
    : WhenShown(std::move(due), [](QWidget& window) {
          QTest::mouseClick(window.findChild<QPushButton*>("printProgressCancel"), Qt::LeftButton);
      }) {}

// Members are initialised in the order of their declaration, `added` before `name_`, so addQueue
// reads the name before it is moved away.
AddedQueue::AddedQueue(QString name, const QString& ppd)
    : added(privateCups().addQueue(name, ppd)), name_(std::move(name)) {}

AddedQueue::~AddedQueue() { privateCups().removeQueue(name_); }

void PrintQueue::SetUp() {
    if (!privateCups().isRunning()) GTEST_SKIP() << "No private CUPS server: " << privateCups().note().toStdString();
    // The cache is the process's: what a test left there stays for the next.
    ASSERT_TRUE(QDir(printoutFolder()).removeRecursively());
    // Taken last, as the mark newJobs counts from: with 3 jobs here, a test's own begin at index
    // 3.
    earlierJobs_ = privateCups().jobs().size();
}

QueueAnswers& PrintQueue::realDialogs() {
    auto answers = std::make_unique<QueueAnswers>();
    // The reference outlives the move because the object stays where it is on the heap. A second
    // call ends the earlier scope before installing the new answers, so use the reference from the
    // latest call.
    QueueAnswers& recorder = *answers;
    recorder.showRealPrintDialog = true;
    dialogs_.emplace(std::move(answers));
    return recorder;
}

void PrintQueue::TearDown() {
    // Runs after a skipped SetUp as well, when there may be no server to recover.
    if (privateCups().isRunning()) {
        EXPECT_TRUE(privateCups().recover()) << privateCups().note().toStdString();
    }
}

}  // namespace print_queue
