#include "PrintDialogPerson.h"
#include "Gestures.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace bench {

namespace {

constexpr int kLookingOverMs = 3000;

// Answered inside the dialog's event loop, which takes no exception: a dialog other than the one
// known stops the benchmark.
template <typename Control>
Control* childOf(platform::PrintDialog* dialog, const char* name = nullptr) {
    auto* control = name ? dialog->findChild<Control*>(QLatin1String(name)) : dialog->findChild<Control*>();
    if (!control) qFatal("the print dialog has no %s", name ? name : Control::staticMetaObject.className());
    return control;
}

}  // namespace

PrintDialogPerson::PrintDialogPerson(const QString& home, QString file)
    : home_(qgetenv("HOME")), file_(std::move(file)) {
    qputenv("HOME", QFile::encodeName(home));
    qApp->installEventFilter(this);
}

PrintDialogPerson::~PrintDialogPerson() {
    qApp->removeEventFilter(this);
    qputenv("HOME", home_);
}

double PrintDialogPerson::longestBusySincePrint() {
    if (!probe_) throw std::runtime_error("Print was not pressed in the print dialog");
    return probe_->longestMilliseconds();
}

bool PrintDialogPerson::eventFilter(QObject* watched, QEvent* event) {
    auto* dialog = qobject_cast<platform::PrintDialog*>(watched);
    if (dialog && event->type() == QEvent::Show) {
        shown_.start();
        // Answered from the dialog's own event loop, once it has shown: it takes what is typed
        // while it asks for the printers, and keeps the choice a person made meanwhile.
        QTimer::singleShot(0, dialog, [this, dialog] { answer(dialog); });
    }
    return false;
}

void PrintDialogPerson::answer(platform::PrintDialog* dialog) {
    auto* printers = childOf<QComboBox>(dialog, "printers");
    const int pdf = printers->findText(QStringLiteral("Print to File (PDF)"));
    if (pdf < 0) qFatal("the print dialog offers no PDF file");
    printers->setCurrentIndex(pdf);
    auto* name = childOf<QLineEdit>(dialog, "filename");
    testing_support::click(name);
    testing_support::type(name, file_);
    // A person looks the dialog over before pressing Print, while its file completer reads the
    // folder typed.
    QTest::qWait(kLookingOverMs);
    QPushButton* print = childOf<QDialogButtonBox>(dialog)->button(QDialogButtonBox::Ok);
    if (!print) qFatal("the print dialog has no Print button");
    answering_ = double(shown_.nsecsElapsed()) / 1e9;
    probe_ = std::make_unique<BusyProbe>();
    testing_support::click(print);
}

}  // namespace bench
