// The print dialog takes Print over from Qt's own check, which would open a PDF file's name to
// append before the program has looked at it: every piece it looks for is found on this Qt, and a
// dialog built otherwise, with a piece missing, never lets Qt open the name, never crashes, and
// tells the user why no file is offered.
#include "PdfText.h"
#include "PrintDialogGestures.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "platform/printjob/PagedPrintRun.h"
#include "platform/printjob/PrintDialog.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::PrintResult;
using testing_support::recorder;

const QString kNoFileOfferedText =
    "Printing to a PDF file is not offered: the print dialog of this version of Qt is not built as the program "
    "expects, so a file's name could not be checked before Qt opens it.";

// A FIFO with its reading end held open, so that a writer's open does not wait for ever: whether
// one opened it and went, which poll() tells at once.
class WatchedFifo {
public:
    explicit WatchedFifo(const QString& path)
        : made_(::mkfifo(QFile::encodeName(path).constData(), 0644) == 0),
          reader_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~WatchedFifo() { ::close(reader_); }
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;
    bool holds() const { return made_ && reader_ >= 0; }
    bool openedByAWriter() const {
        pollfd reader{reader_, POLLIN, 0};
        return ::poll(&reader, 1, 0) == 1 && (reader.revents & POLLHUP);
    }

private:
    bool made_;
    int reader_;
};

// Qt's dialog as another Qt might build it: `rebuild` is done to it before it opens, and so before
// the program takes it over.
using Rebuild = std::function<void(QPrintDialog&)>;

// The recorder's answers, its real print dialog rebuilt so, for the scope of a test.
class RebuiltDialogMessages : public platform::RecordingMessages {
public:
    explicit RebuiltDialogMessages(Rebuild rebuild) : rebuild_(std::move(rebuild)) { showRealPrintDialog = true; }
    bool printDialog(QPrinter& printer, QWidget* parent, int pageCount, const platform::PrintDialogShow&) override {
        return RecordingMessages::printDialog(
            printer, parent, pageCount,
            [this](QPrinter& shownFor, QWidget* over, int count, const platform::PrintDialogTell& tell) {
                platform::PrintDialog dialog(&shownFor, over, count, tell);
                rebuild_(dialog);
                return dialog.exec() == QDialog::Accepted;
            });
    }

private:
    Rebuild rebuild_;
};

class RebuiltDialogScope {
public:
    explicit RebuiltDialogScope(Rebuild rebuild) {
        auto messages = std::make_unique<RebuiltDialogMessages>(std::move(rebuild));
        recorder_ = messages.get();
        replaced_ = platform::installMessages(std::move(messages));
    }
    ~RebuiltDialogScope() { platform::installMessages(std::move(replaced_)); }
    RebuiltDialogScope(const RebuiltDialogScope&) = delete;
    RebuiltDialogScope& operator=(const RebuiltDialogScope&) = delete;
    platform::RecordingMessages& recorder() { return *recorder_; }

private:
    platform::RecordingMessages* recorder_;
    std::unique_ptr<platform::Messages> replaced_;
};

platform::DrawPages statementOfOnePage() {
    return [](platform::PageCanvas& canvas) { canvas.drawString(QStringLiteral("Page1"), 25, 110); };
}

TEST(PrintDialogTakeOver, FindsEveryPieceOfQtsDialogItLooksFor) {
    recorder().showRealPrintDialog = true;
    QStringList missing{"the program's own dialog"};
    bool offersFiles = false;
    const testing_support::PrintDialogAnswer answer([&](QPrintDialog* dialog) {
        if (const auto* ours = dynamic_cast<platform::PrintDialog*>(dialog)) {
            missing = ours->missingPieces();
            offersFiles = ours->offersFiles();
        }
        testing_support::pressCancel(dialog);
    });
    EXPECT_EQ(platform::printPages("Statement", statementOfOnePage()), PrintResult::Cancelled);
    EXPECT_EQ(missing.join(", ").toStdString(), "");
    EXPECT_TRUE(offersFiles);
    EXPECT_EQ(recorder().shown.join('\n').toStdString(), "");
}

// Qt's dialog as another Qt might build it: the name's field named otherwise, so that the program
// cannot keep Qt's check from it, or Print wired to Qt's check by way of another receiver, so that
// the program cannot take it over. The field holds a FIFO's name, which Qt's check would open to
// append.
TEST(PrintDialogTakeOver, WhereQtsDialogIsBuiltOtherwiseNoFileIsOfferedAndQtOpensNoName) {
    const struct {
        const char* name;
        Rebuild rebuild;
        const char* missing;
    } cases[] = {
        {"the name's field named otherwise",
         [](QPrintDialog& dialog) { dialog.findChild<QLineEdit*>("filename")->setObjectName("fileName"); },
         "filename"},
        {"Print wired to Qt's check by way of the button box",
         [](QPrintDialog& dialog) {
             auto* buttons = dialog.findChild<QDialogButtonBox*>(QString(), Qt::FindDirectChildrenOnly);
             QObject::disconnect(buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
             QObject::connect(buttons, &QDialogButtonBox::accepted, buttons,
                              [&dialog] { QMetaObject::invokeMethod(&dialog, "_q_checkFields"); });
         },
         "Print's own check"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString fifo = testing_support::freshFolder(c.name) + "/statement.pdf";
        const WatchedFifo watched(fifo);
        ASSERT_TRUE(watched.holds());
        RebuiltDialogScope rebuilt([&](QPrintDialog& dialog) {
            dialog.findChild<QLineEdit*>("filename")->setText(fifo);
            c.rebuild(dialog);
        });
        QStringList missing;
        // Qt's own check asks whether to write over what stands there, once it has opened it.
        const testing_support::MessageBoxAnswer qtsOwn(QMessageBox::No);
        const testing_support::PrintDialogAnswer answer([&](QPrintDialog* dialog) {
            missing = dynamic_cast<platform::PrintDialog*>(dialog)->missingPieces();
            testing_support::pressPrint(dialog);
            EXPECT_TRUE(dialog->isVisible());
            testing_support::pressCancel(dialog);
        });
        EXPECT_EQ(platform::printPages("Statement", statementOfOnePage()), PrintResult::Cancelled);
        EXPECT_EQ(missing.join(", ").toStdString(), c.missing);
        EXPECT_EQ(rebuilt.recorder().shown.join('\n').toStdString(),
                  (kNoFileOfferedText + '\n' + kNoFileOfferedText).toStdString());
        EXPECT_FALSE(watched.openedByAWriter());
        EXPECT_EQ(qtsOwn.texts().join('\n').toStdString(), "");
    }
}

// Qt's dialog as another Qt might build it, where a choice the program reads or watches is not found:
// the fields of the range and the pages named otherwise, so that they are only as Qt reads them;
// Qt's choice of printer and Properties wired to its slots by way of another receiver, so that the
// program cannot ask the server before them and leaves them as Qt makes them. A file still prints.
TEST(PrintDialogTakeOver, WhereAChoiceOfQtsIsNotFoundItIsLeftAsQtMakesItAndAFileStillPrints) {
    const struct {
        const char* name;
        Rebuild rebuild;
        const char* missing;
    } cases[] = {
        {"the range and the pages named otherwise",
         [](QPrintDialog& dialog) {
             dialog.findChild<QSpinBox*>("from")->setObjectName("first");
             dialog.findChild<QSpinBox*>("to")->setObjectName("last");
             dialog.findChild<QRadioButton*>("pagesRadioButton")->setObjectName("pagesChoice");
             dialog.findChild<QLineEdit*>("pagesLineEdit")->setObjectName("pagesList");
         },
         "from, to, pagesRadioButton, pagesLineEdit"},
        {"the choice of printer and Properties wired otherwise",
         [](QPrintDialog& dialog) {
             auto* printers = dialog.findChild<QComboBox*>("printers");
             QWidget* qtWidget = printers->parentWidget();
             while (!qtWidget->inherits("QUnixPrintWidget")) qtWidget = qtWidget->parentWidget();
             auto* properties = dialog.findChild<QPushButton*>("properties");
             QObject::disconnect(printers, SIGNAL(currentIndexChanged(int)), qtWidget,
                                 SLOT(_q_printerChanged(int)));
             QObject::connect(printers, &QComboBox::currentIndexChanged, printers, [qtWidget](int chosen) {
                 QMetaObject::invokeMethod(qtWidget, "_q_printerChanged", Q_ARG(int, chosen));
             });
             QObject::disconnect(properties, SIGNAL(clicked()), qtWidget, SLOT(_q_btnPropertiesClicked()));
             QObject::connect(properties, &QPushButton::clicked, properties,
                              [qtWidget] { QMetaObject::invokeMethod(qtWidget, "_q_btnPropertiesClicked"); });
         },
         "the choice of printer, the printer's properties"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = testing_support::freshFolder(c.name) + "/statement.pdf";
        RebuiltDialogScope rebuilt(c.rebuild);
        QStringList missing;
        const testing_support::PrintDialogAnswer answer([&](QPrintDialog* dialog) {
            missing = dynamic_cast<platform::PrintDialog*>(dialog)->missingPieces();
            testing_support::typeFileName(dialog, pdf);
            testing_support::pressPrint(dialog);
            // Refused, it stays open: closed so that the test goes on to say why.
            if (dialog->isVisible()) testing_support::pressCancel(dialog);
        });
        EXPECT_EQ(platform::printPages("Statement", statementOfOnePage()), PrintResult::Printed);
        EXPECT_EQ(missing.join(", ").toStdString(), c.missing);
        EXPECT_EQ(rebuilt.recorder().shown.join('\n').toStdString(), "");
        QStringList printed;
        for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf)) printed << word.text;
        EXPECT_EQ(printed, QStringList{"Page1"});
    }
}

}  // namespace
