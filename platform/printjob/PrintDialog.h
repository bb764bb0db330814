#pragma once
// The program's own print dialog, built of Qt's widgets as Qt's print dialog lays them out: the
// printer or "Print to File (PDF)" with its Properties (the paper and its orientation), the PDF
// file's name, the pages (all, from ... to ..., or a list), the odd or even pages, the copies,
// collated, in reverse, and two-sided printing. Unlike Qt's dialog it never talks to the print
// server on the window thread: it shows at once with a PDF file, and asks the server for the
// printers apart (PrintServerCheck.h), each with what Properties offers of it, waiting with a
// window and Cancel where the server is slow; at Print for a printer it asks whether the server
// answers. What is typed is judged by the program's rules before anything is opened.
#include "platform/Messages.h"
#include "platform/PrintSettings.h"
#include "platform/printjob/PrinterList.h"
#include <QDialog>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;

namespace platform {

// How the dialog tells the user why it refuses a choice: the program's message box.
using PrintDialogTell = std::function<void(const QString&)>;

class PrintDialog : public QDialog {
    Q_OBJECT
public:
    // Offers a range of pages, proposed as 1 to `pageCount` (none when it is 0), for `settings`,
    // which it fills in at Print. `known`: the printers asked for already (none offered where the
    // server did not answer then); otherwise the dialog asks as it opens.
    PrintDialog(PrintSettings& settings, QWidget* parent, int pageCount, PrintDialogTell tell,
                std::optional<PrinterList> known = std::nullopt);

    // Whether the printers were asked for and the answer, or its absence, is shown.
    bool printersSettled() const { return settled_; }

    int exec() override;
    // Print, or Return: the choices judged, and the settings filled in where they hold.
    void accept() override;

private:
    QGroupBox* buildPrinterBox();
    QGroupBox* buildRangeBox(QWidget* tab);
    QGroupBox* buildOutputBox(QWidget* tab);
    QWidget* buildOptionsTab();
    QLayout* buildButtonRow();
    void askForPrinters();
    void offer(const PrinterList& list);
    void printerChosen();
    void showProperties();
    void browse();
    void followTo();
    const PrinterDescription* chosenPrinter() const;
    // The page list and the file's name judged by the program's rules, in the user's words where
    // they are refused; a file standing there is written over only once the user says so.
    bool choicesHold();
    bool mayPrintTo(const QString& typed);
    bool toLeftAlone() const;
    void fillIn();

    PrintSettings& settings_;
    PrintSettings chosen_;  // the paper and orientation chosen in Properties, until Print
    PrintDialogTell tell_;
    int proposedTo_;
    PrinterList printers_;
    bool asksForPrinters_;
    bool settled_ = false;
    // The user chose a printer before the printers came: the answer does not change it.
    bool printerTouched_ = false;

    QComboBox* printerList_;
    QPushButton* properties_;
    QLabel* location_;
    QLabel* type_;
    QLabel* fileLabel_;
    QLineEdit* file_;
    QToolButton* fileBrowser_;
    QTabWidget* options_;
    QPushButton* fold_;
    QRadioButton* all_;
    QRadioButton* range_;
    QSpinBox* from_;
    QSpinBox* to_;
    QRadioButton* pagesChosen_;
    QLineEdit* pages_;
    QComboBox* pageSet_;
    QSpinBox* copies_;
    QCheckBox* collate_;
    QCheckBox* reverse_;
    QButtonGroup* sides_;
    // The user's last edit of "to" left a figure in it, typed or stepped to.
    bool toEdited_ = false;
    // The PDF file judged, where printing to one.
    QString destination_;
};

// Shows the dialog for `settings`; false when cancelled.
bool showPrintDialog(PrintSettings& settings, QWidget* parent, int pageCount, const PrintDialogTell& tell);
// What shows the dialog offering `printers`, asked for already.
PrintDialogShow printDialogOffering(PrinterList printers);

}  // namespace platform
