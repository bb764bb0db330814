// Books the user may not write, in a data folder that takes no new file or in a file the user may
// not write, are told once at start-up, naming the folder and what to do; the program then ends,
// its main window never shown.
#include "Company.h"
#include "FakeMainWindow.h"
#include "ReadOnlyFolder.h"
#include "TestEnvironment.h"
#include "Waits.h"
#include "app/Startup.h"
#include "db/Database.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

const QString kRemedy = QStringLiteral(
    " Please give yourself permission to write to that folder and the files in it, then start Cobaltquill again.");

// The start-up that ends with what it told; the exit status, 2 where it never ended.
int startUpToItsEnd() {
    app::startUp();
    const QObject thisTest;
    QTimer::singleShot(testing_support::kEventWaitMs, &thisTest, [] { QCoreApplication::exit(2); });
    return QCoreApplication::exec();
}

struct Unwritable {
    const char* name;
    // Makes the books unwritable while the result lives; nullptr with `whyNot` set where it cannot.
    std::function<std::shared_ptr<void>(QString& whyNot)> make;
    std::function<QString()> told;
};

const Unwritable kUnwritable[] = {
    {"Folder",
     [](QString& whyNot) -> std::shared_ptr<void> {
         auto folder = std::make_shared<testing_support::ReadOnlyFolder>(db::dataFolderPath());
         if (folder->holds()) return folder;
         whyNot = QStringLiteral("root cannot make a folder that takes no new file here");
         return nullptr;
     },
     [] {
         return "There is an issue connecting to the database: you may not write to its folder " +
                QDir::toNativeSeparators(db::dataFolderPath()) + '.' + kRemedy;
     }},
    {"DatabaseFile",
     [](QString& whyNot) -> std::shared_ptr<void> {
         if (::geteuid() == 0) {
             whyNot = QStringLiteral("root may write every file");
             return nullptr;
         }
         QFile::setPermissions(db::databaseFilePath(), QFileDevice::ReadOwner);
         return std::make_shared<int>(0);
     },
     [] {
         return "There is an issue connecting to the database: you may not write to its file "
                "CobaltquillDatabase.rsd in the folder " +
                QDir::toNativeSeparators(db::dataFolderPath()) + '.' + kRemedy;
     }},
};

void PrintTo(const Unwritable& unwritable, std::ostream* out) { *out << unwritable.name; }

class UnwritableBooks : public ::testing::TestWithParam<Unwritable> {};

TEST_P(UnwritableBooks, AreToldOnceWithTheFolderAndWhatToDo) {
    testing_support::createCompany();
    testing_support::recorder().shown.clear();
    const app_testing::LinkedApplication application;
    QString whyNot;
    const std::shared_ptr<void> unwritable = GetParam().make(whyNot);
    if (!unwritable) GTEST_SKIP() << whyNot.toStdString();
    EXPECT_EQ(startUpToItsEnd(), 1);
    EXPECT_EQ(testing_support::recorder().shown.join(u'\n').toStdString(), GetParam().told().toStdString());
    EXPECT_TRUE(application.link.calls.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Books, UnwritableBooks, ::testing::ValuesIn(kUnwritable),
                         [](const ::testing::TestParamInfo<Unwritable>& info) { return info.param.name; });

}  // namespace
