#pragma once
// The program's own print dialog, built of Qt's widgets as Qt's print dialog lays them out: the
// printer or "Print to File (PDF)" with its Properties (the paper and its orientation, and for a
// printer all it offers by its own names: PrinterProperties.h), the PDF file's name, the pages
// (all, from ... to ..., or a list), the odd or even pages, the copies, collated, in reverse, and
// two-sided printing. Unlike Qt's dialog it never talks to the print server on the window thread:
// it shows at once with a PDF file, and asks the server for the printers apart
// (PrinterQuestion.h) while it takes its input; at Print for a printer it asks whether the server
// answers (PrintServerCheck.h). A key or a click acts on what the dialog showed when it was
// pressed: printers that come later are added to the list, and chosen only where the user has
// done nothing yet. What is typed is judged by the program's rules before anything is opened.
#include "platform/Messages.h"
#include "platform/PrintSettings.h"
#include "platform/printjob/server/PrintServerCheck.h"
#include "platform/printjob/server/PrinterList.h"
#include "platform/printjob/server/PrinterPpd.h"
#include "platform/printjob/server/QueueChoices.h"
#include <QDialog>
#include <QMap>
#include <functional>
#include <memory>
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

class PrinterQuestion;

// How the dialog tells the user why it refuses a choice: the program's message box.
using PrintDialogTell = std::function<void(const QString&)>;

class PrintDialog : public QDialog {
    Q_OBJECT
public:
    // Offers a range of pages, proposed as 1 to `pageCount` (none when it is 0), for `settings`,
    // which it fills in at Print. `known`: the printers asked for already (none offered where the
    // server did not answer then); otherwise the dialog asks as it opens. A silence of the server
    // is borne as long as `patience` bears it.
    PrintDialog(PrintSettings& settings, QWidget* parent, int pageCount, PrintDialogTell tell,
                std::optional<PrinterList> known = std::nullopt, const ServerPatience& patience = clockPatience());
    ~PrintDialog() override;

    // Ends when the dialog does; so does asking for the printers.
    int exec() override;
    // Print, or Return: the choices judged, and the settings filled in where they hold.
    void accept() override;

protected:
    // Notes that the user pressed something in the dialog, and offers the printers that came
    // while the list of printers was open once it closes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QGroupBox* buildPrinterBox();
    QGroupBox* buildRangeBox(QWidget* tab);
    QGroupBox* buildOutputBox(QWidget* tab);
    QWidget* buildOptionsTab();
    QLayout* buildButtonRow();
    void offer(const PrinterList& list);
    void fitOptions();
    void printerChosen();
    // The paper proposed for `printer`: the one chosen where the user chose one, else the user's
    // own for it (lpoptions), else its own default.
    const PrinterPaper* paperProposed(const PrinterDescription& printer) const;
    // The chosen printer's own description (its PPD), asked the first time its Properties open.
    ServerAnswer askOwnDescription(const QString& printer);
    void showProperties();
    void browse();
    void followTo();
    const PrinterDescription* chosenPrinter() const;
    // The page list and the file's name judged by the program's rules, in the user's words where
    // they are refused; a file standing there is written over only once the user says so.
    bool choicesHold();
    bool choicesGoTogether(const PrinterDescription& printer);
    OptionConflict conflictShown(const PrinterDescription& printer) const;
    void markSidesConflict();
    bool mayPrintTo(const QString& typed);
    bool toLeftAlone() const;
    void fillIn();

    PrintSettings& settings_;
    PrintSettings chosen_;  // the paper and orientation chosen in Properties, until Print
    // What was chosen in each printer's Properties for its queue, by printer.
    QMap<QString, QueueChoices> queueChoices_;
    PrintDialogTell tell_;
    int proposedTo_;
    PrinterList printers_;
    bool asksForPrinters_;
    const ServerPatience& patience_;
    std::unique_ptr<PrinterQuestion> question_;  // while the printers are asked
    // The user was told that the server does not answer: a box that may still show.
    bool toldSilent_ = false;
    // The user pressed something in the dialog before the printers came: the choice shown stays.
    bool userActed_ = false;
    // Printers that came while the list of printers was open, offered once it closes: an open list
    // is never changed under the pointer.
    std::optional<PrinterList> held_;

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
    // The user chose two-sided printing, or a paper in Properties: each printer then keeps it.
    bool sidesChosen_ = false;
    bool paperChosen_ = false;
    // The user's last edit of "to" left a figure in it, typed or stepped to.
    bool toEdited_ = false;
    // The PDF file judged, where printing to one.
    QString destination_;
};

// Shows the dialog for `settings`; false when cancelled.
bool showPrintDialog(PrintSettings& settings, QWidget* parent, int pageCount, const PrintDialogTell& tell);
// What shows the dialog offering `printers`, asked for already.
PrintDialogShow printDialogOffering(PrinterList printers);
// What shows the dialog asking for the printers, a silence of the server borne as `patience` bears it.
PrintDialogShow printDialogWaiting(const ServerPatience& patience);

}  // namespace platform
