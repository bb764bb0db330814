#pragma once
// Qt's print dialog with the program's checks of what is typed in it coming first. Qt's own check
// of a PDF file's name, when Print is pressed, opens it to append: it would wait on a FIFO, follow
// another user's link, make the file where it is missing and say only that it "is not writable".
// The dialog takes Print over from that check, finding Qt's pieces by name.
#include <QPrintDialog>
#include <optional>

namespace platform {

class PrintDialog : public QPrintDialog {
public:
    // Offers a range of pages, proposed as 1 to `pageCount` (none when it is 0).
    PrintDialog(QPrinter* printer, QWidget* parent, int pageCount);

    void accept() override;
    void done(int result) override;

private:
    void printPressed();
    // A list of pages Qt cannot read, and would take for every page, is refused in the user's words.
    bool pageListReads();
    // Where the printout's own rule refuses the name, the user reads why and the dialog stays
    // open; a file standing there is written over only once the user says so, as Qt asked.
    bool mayPrintTo(const QString& typed);

    // The PDF file checked when Print was pressed, where printing to one.
    std::optional<QString> destination_;
    int proposedTo_;
    // The user's last edit of "to" left a figure in it, typed or stepped to.
    bool toEdited_ = false;
};

// Shows the dialog for `printer`; false when cancelled.
bool showPrintDialog(QPrinter& printer, QWidget* parent, int pageCount);

}  // namespace platform
