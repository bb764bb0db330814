#pragma once
// The real print dialog answered as a person answers it: once it shows, "Print to File (PDF)" is
// chosen in its printer list, the file name is typed into its field and, a few seconds later, its
// Print button is pressed. The busy probe runs from that press: across the dialog's close and the
// printing, until asked.
#include "BusyProbe.h"
#include <QElapsedTimer>
#include <QObject>
#include <memory>

namespace platform {
class PrintDialog;
}  // namespace platform

namespace bench {

class PrintDialogPerson : public QObject {
public:
    // Answers every print dialog shown while it lives with the PDF file `file`; meanwhile `home`
    // is the home folder ($HOME), where the dialog's file completer starts.
    PrintDialogPerson(const QString& home, QString file);
    ~PrintDialogPerson() override;

    // Whether Print was pressed in a dialog it answered.
    bool printPressed() const { return bool(probe_); }
    // The longest busy spell of the event loop since the last press of Print, in milliseconds.
    double longestBusySincePrint();
    // How long the last dialog waited for the person, from its showing to the press, in seconds.
    double answeringSeconds() const { return answering_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer(platform::PrintDialog* dialog);

    QByteArray home_;  // the one it stands in for
    QString file_;
    QElapsedTimer shown_;
    double answering_ = 0;
    std::unique_ptr<BusyProbe> probe_;
};

}  // namespace bench
