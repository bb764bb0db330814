/*
 * Puts a question to the print server in front of Qt's own handling of Print, the choice of a
 * printer and Properties. For the last two, Qt's private slot is disconnected from its signal and
 * a lambda takes its place, which calls the slot by name once the server has answered. Where a
 * widget or connection is not found, Qt's wiring stays as it was and the caller gets the name of
 * what is missing.
 */
#include "platform/printjob/ServerBoundChoices.h"
#include "platform/printjob/PrintServerCheck.h"
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QSignalBlocker>

namespace platform {

namespace {

bool serverSilentAt(QDialog& dialog, const PrintDialogTell& tell, const QString& told) {
    if (!printServerSilent(&dialog, dialog.windowTitle())) return false;
    tell(told);
    return true;
}

// Qt's widget of the printer's choices, whose private slots reach the server.
QWidget* qtsPrinterWidget(const QDialog& dialog) {
    // Matched by class name, as the class is private to Qt and has no public header.
    for (QWidget* child : dialog.findChildren<QWidget*>())
        if (child->inherits("QUnixPrintWidget")) return child;
    return nullptr;
}

// Qt's entry for a PDF file, in Qt's own words; a CUPS queue's name holds no space.
bool isPdfEntry(const QComboBox& printers, int index) {
    return printers.itemText(index) == QPrintDialog::tr("Print to File (PDF)");
}

bool takePrinterChoice(QDialog& dialog, QWidget& qtWidget, const PrintDialogTell& tell) {
    auto* printers = qtWidget.findChild<QComboBox*>(QStringLiteral("printers"));
    // The disconnect doubles as the test that Qt still has this slot: it returns false when there
    // was no such connection, and then nothing is replaced.
    if (!printers ||
        !QObject::disconnect(printers, SIGNAL(currentIndexChanged(int)), &qtWidget, SLOT(_q_printerChanged(int))))
        return false;
    // The lambda keeps in shown the last index let through. With 2 shown and 4 chosen on a silent
    // server, the list returns to 2 and Qt never hears of 4. An index of -1 goes to Qt unasked.
    QObject::connect(printers, &QComboBox::currentIndexChanged, &qtWidget,
                     [&dialog, &qtWidget, printers, tell, shown = printers->currentIndex()](int chosen) mutable {
                         if (chosen >= 0 && !isPdfEntry(*printers, chosen) &&
                             serverSilentAt(dialog, tell, printServerSilentAtChoice())) {
                             // Unblocked, going back would emit the signal again and ask the
                             // server a second time.
                             const QSignalBlocker unchanged(printers);
                             printers->setCurrentIndex(shown);
                             return;
                         }
                         shown = chosen;
                         QMetaObject::invokeMethod(&qtWidget, "_q_printerChanged", Q_ARG(int, chosen));
                     });
    return true;
}

bool takeProperties(QDialog& dialog, QWidget& qtWidget, const QLineEdit* file, const PrintDialogTell& tell) {
    auto* properties = qtWidget.findChild<QPushButton*>(QStringLiteral("properties"));
    if (!properties ||
        !QObject::disconnect(properties, SIGNAL(clicked()), &qtWidget, SLOT(_q_btnPropertiesClicked())))
        return false;
    QObject::connect(properties, &QPushButton::clicked, &qtWidget, [&dialog, &qtWidget, file, tell] {
        // The file field is looked at on each click, as the user may switch between file and
        // printer while the dialog is open.
        if ((file && file->isEnabled()) || !serverSilentAt(dialog, tell, printServerSilentAtProperties()))
            QMetaObject::invokeMethod(&qtWidget, "_q_btnPropertiesClicked");
    });
    return true;
}

}  // namespace

bool serverTakesPrinter(QDialog& dialog, const QLineEdit* file, const PrintDialogTell& tell) {
    return (file && file->isEnabled()) || !serverSilentAt(dialog, tell, printServerSilentAtPrint());
}

QStringList askServerBeforeQtsChoices(QDialog& dialog, const QLineEdit* file, const PrintDialogTell& tell) {
    QWidget* qtWidget = qtsPrinterWidget(dialog);
    if (!qtWidget) return {QStringLiteral("the printer's widget")};
    QStringList missing;
    if (!takePrinterChoice(dialog, *qtWidget, tell)) missing << QStringLiteral("the choice of printer");
    if (!takeProperties(dialog, *qtWidget, file, tell)) missing << QStringLiteral("the printer's properties");
    return missing;
}

}  // namespace platform
