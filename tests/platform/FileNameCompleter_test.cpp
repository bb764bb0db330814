// A file name field completed from the folder typed, listed apart, as a person types into it.
#include "Gestures.h"
#include "HangLimit.h"
#include "TestEnvironment.h"
#include "Waits.h"
#include "platform/printjob/apart/PrintWorker.h"
#include "platform/printjob/dialogs/FileNameCompleter.h"
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

QString folderOf(const QString& name, const QStringList& files) {
    const QString folder = testing_support::dataHome() + '/' + name;
    QDir().mkpath(folder);
    for (const QString& file : files) {
        QFile made(folder + '/' + file);
        made.open(QIODevice::WriteOnly);
    }
    return folder;
}

// A window holding one field with the completer, the field focused as a person's click leaves it.
class Field {
public:
    Field() : field_(new QLineEdit(&window_)) {
        (new QVBoxLayout(&window_))->addWidget(field_);
        completer_ = new platform::FileNameCompleter(field_);
        field_->setCompleter(completer_);
        window_.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
        field_->setFocus();
    }
    QLineEdit* field() { return field_; }
    QCompleter* completer() { return completer_; }

    // What the popup offers once the folder typed is listed.
    QStringList offered() {
        testing_support::HangLimit limit;
        while (!completer_->popup()->isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QStringList names;
        const QAbstractItemModel* shown = completer_->popup()->model();
        for (int row = 0; row < shown->rowCount(); ++row) names << shown->index(row, 0).data().toString();
        return names;
    }

private:
    QWidget window_;
    QLineEdit* field_;
    QCompleter* completer_;
};

TEST(FileNameCompleter, OffersTheTypedFoldersNamesThatBeginSoAndFillsInTheChosenOnesPath) {
    const QString folder = folderOf("scans", {"Scan 10.pdf", "Scan 2.pdf", "scan 3.pdf", "Invoice 1001.pdf"});
    Field field;
    testing_support::type(field.field(), folder + "/Sc");
    EXPECT_EQ(field.offered(), (QStringList{"Scan 2.pdf", "Scan 10.pdf"}));
    QAbstractItemView* popup = field.completer()->popup();
    QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(popup->model()->index(1, 0)).center());
    EXPECT_EQ(field.field()->text(), folder + "/Scan 10.pdf");
}

// A listing held on the worker once it has read its first entries, until released. Its flags are
// relaxed atomics, which order nothing between the threads: what the window reads meanwhile is
// ordered with the worker's writes by the completer's own hand-over alone, as when a slow disk
// holds the listing.
class HeldListing {
public:
    HeldListing() {
        platform::setListingBreakForTesting([this] {
            reached_.store(true, std::memory_order_relaxed);
            while (!released_.load(std::memory_order_relaxed)) std::this_thread::yield();
        });
    }
    // Once the listing has ended: the worker runs one work at a time, in order.
    ~HeldListing() {
        release();
        const std::shared_ptr<platform::ApartWork> after = platform::runApart([](platform::ApartWork&) {});
        while (!after->isDone()) std::this_thread::yield();
        platform::setListingBreakForTesting({});
    }
    HeldListing(const HeldListing&) = delete;
    HeldListing& operator=(const HeldListing&) = delete;

    bool waitUntilReached() {
        return QTest::qWaitFor([this] { return reached_.load(std::memory_order_relaxed); }, testing_support::kEventWaitMs);
    }
    void release() { released_.store(true, std::memory_order_relaxed); }

private:
    std::atomic<bool> reached_{false};
    std::atomic<bool> released_{false};
};

TEST(FileNameCompleter, TheWindowReadsTheCompleterWhileAFolderIsStillListedAndThenOffersItWhole) {
    QStringList many;
    for (int number = 0; number < 2500; ++number) many << QStringLiteral("Scan %1.pdf").arg(number);
    const QString crowded = folderOf("crowded", many);
    HeldListing held;
    Field field;
    testing_support::type(field.field(), crowded + "/S");
    ASSERT_TRUE(held.waitUntilReached());
    // Typed on while the listing is under way: nothing is offered yet.
    QTest::keyClick(field.field(), Qt::Key_C);
    EXPECT_EQ(field.completer()->completionCount(), 0);
    EXPECT_FALSE(field.completer()->popup()->isVisible());
    // The completer looks at the listing on a timer; one of the test's own, started after it and
    // longer, fires once the completer has looked at least once.
    bool looked = false;
    QTimer::singleShot(100, [&looked] { looked = true; });
    EXPECT_TRUE(QTest::qWaitFor([&looked] { return looked; }, testing_support::kEventWaitMs));
    EXPECT_EQ(field.completer()->completionCount(), 0);
    held.release();
    const QStringList offered = field.offered();
    ASSERT_EQ(offered.size(), 2500);
    EXPECT_EQ(offered.mid(0, 3), (QStringList{"Scan 0.pdf", "Scan 1.pdf", "Scan 2.pdf"}));
    EXPECT_EQ(field.field()->text(), crowded + "/Sc");
}

TEST(FileNameCompleter, AFolderTypedWhileAnotherIsListedIsTheOneOffered) {
    QStringList many;
    for (int number = 0; number < 5000; ++number) many << QStringLiteral("Scan %1.pdf").arg(number);
    const QString crowded = folderOf("crowded", many);
    const QString few = folderOf("few", {"Scan A.pdf", "Note.txt"});
    Field field;
    testing_support::type(field.field(), crowded + "/S");
    testing_support::type(field.field(), few + "/S");
    EXPECT_EQ(field.offered(), QStringList{"Scan A.pdf"});
}

}  // namespace
