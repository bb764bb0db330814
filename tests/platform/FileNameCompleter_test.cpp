// A file name field completed from the folder typed, listed apart, as a person types into it.
#include "Gestures.h"
#include "HangLimit.h"
#include "TestEnvironment.h"
#include "platform/printjob/FileNameCompleter.h"
#include <QAbstractItemView>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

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
