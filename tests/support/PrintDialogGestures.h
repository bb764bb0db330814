#pragma once
// What a person does in the print dialog: the paper chosen in the printer's properties, its
// options read and chosen, a range of pages typed, a PDF file's name typed, Print pressed, and the
// message boxes it shows answered.
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

namespace platform {
class PrintDialog;
}  // namespace platform
class QComboBox;
class QRadioButton;
class QWidget;

namespace testing_support {

// The print dialog on show, or nullptr.
platform::PrintDialog* shownPrintDialog();

// When a person acts on the dialog: as it shows, or once it offers a printer, or once the user
// was told something.
using DialogReady = std::function<bool(platform::PrintDialog*)>;
bool dialogShown(platform::PrintDialog*);
DialogReady offering(const QString& printer);
DialogReady afterBeingTold(const QStringList& shown, const QString& text);

// Clicks a radio button on its round button: a click on the room right of its label does nothing.
void clickRadio(QRadioButton* radio);

// Chooses a paper by the name the dialog lists it under ("A5", "Letter / ANSI A") and an
// orientation ("portrait", "landscape"): Properties, the paper, the orientation, OK. Returns once
// the properties window has closed.
void choosePaper(platform::PrintDialog* dialog, const QString& paper, const char* orientation);

// Chooses "Pages from ... to ..." and types "from" over what its field held, leaving "to" as
// proposed.
void typeFrom(platform::PrintDialog* dialog, int from);

// Chooses "Pages from ... to ..." and types both numbers over what their fields held.
void typeRange(platform::PrintDialog* dialog, int from, int to);

// Steps "to" with the arrow keys, up `up` times and then down as many, back to where it was.
void stepToUpAndBack(platform::PrintDialog* dialog, int up);

// Erases what "to" holds, leaving the cursor in it.
void eraseTo(platform::PrintDialog* dialog);

// Leaves "to" as Tab does.
void leaveTo(platform::PrintDialog* dialog);

// Chooses "Pages" and types the list over what its field held.
void typePages(platform::PrintDialog* dialog, const QString& pages);

// Chooses a printer, or "Print to File (PDF)", by the name the dialog lists it under, stepped to
// with the arrow keys.
void choosePrinter(platform::PrintDialog* dialog, const QString& name);

// Picks a printer by its name in the open list of printers, as a person clicks it there; returns
// once the dialog took the choice, or refused it.
void pickPrinter(platform::PrintDialog* dialog, const QString& name);

// Clicks Properties; returns once the dialog took it.
void pressProperties(platform::PrintDialog* dialog);

// Opens the Properties of the printer or PDF file chosen, has `look` read and choose there, and
// presses OK (or `leaveBy`); returns once the properties window has closed.
void inProperties(platform::PrintDialog* dialog, const std::function<void(QWidget* properties)>& look,
                  QDialogButtonBox::StandardButton leaveBy = QDialogButtonBox::Ok);
// In a properties window: the drop-down labelled `label` ("Paper Source", "Pages per sheet"), or
// nullptr; its entries as listed; the entry `entry` chosen with the arrow keys.
QComboBox* labelledDropDown(QWidget* properties, const QString& label);
// Clicks the tab that holds `control`, where another lies over it.
void bringForward(QWidget* control);
QStringList entries(const QComboBox* dropDown);
void chooseEntry(QComboBox* dropDown, const QString& entry);

// Types the PDF file's name over what its field held.
void typeFileName(platform::PrintDialog* dialog, const QString& name);
// Pastes it there instead.
void pasteFileName(platform::PrintDialog* dialog, const QString& name);

// Clicks Print; returns once the dialog took it: closed, or open again after saying why not.
void pressPrint(platform::PrintDialog* dialog);
void pressCancel(platform::PrintDialog* dialog);

// Presses Return in the field "from" or "to", as a person confirms the dialog from where they
// typed; returns as pressPrint does.
void pressReturnIn(platform::PrintDialog* dialog, const char* field);

// While it lives, reads each message box that shows and answers it with `button` (Escape where it
// has none), as a person would.
class MessageBoxAnswer {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button);
    // The texts of the boxes answered, in order.
    const QStringList& texts() const { return texts_; }

private:
    QTimer timer_;
    QStringList texts_;
};

// While it lives, answers the print dialog with `answer` once `ready` holds, as it shows unless
// said otherwise.
class PrintDialogAnswer {
public:
    explicit PrintDialogAnswer(std::function<void(platform::PrintDialog*)> answer);
    PrintDialogAnswer(DialogReady ready, std::function<void(platform::PrintDialog*)> answer);

private:
    QTimer timer_;
};

}  // namespace testing_support
