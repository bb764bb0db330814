#pragma once
// The printers the print server offers, with what the print dialog and the page setup show of
// each: asked in one request, off the window thread, over a connection of the program's own, so
// that choosing a printer or its paper asks the server nothing more.
#include "platform/printjob/ApartWork.h"
#include <QList>
#include <QMarginsF>
#include <QPageSize>
#include <QString>
#include <cups/ipp.h>

namespace platform {

struct PrinterPaper {
    QPageSize size;
    QMarginsF unprintable;  // in points: what the printer cannot print on
};

struct PrinterDescription {
    QString name;  // the queue, or "queue/instance"
    QString location;
    QString type;  // its make and model
    QList<PrinterPaper> papers;
    int defaultPaper = -1;  // in papers; -1: none said
    bool twoSided = false;
    // The paper of the same size as `paper`, or the printer's own, or none.
    const PrinterPaper* paperLike(const QPageSize& paper) const;
};

struct PrinterList {
    QList<PrinterDescription> printers;  // by name
    QString defaultPrinter;              // empty: none
    const PrinterDescription* find(const QString& name) const;
};

// How the server met a question.
enum class ServerAnswer { Answered, Unreachable, Silent };

// On a thread apart from the window's: the printers, each with its papers, and the default
// (the user's own, as libcups reads it from LPDEST, PRINTER and lpoptions, else the server's).
// Unreachable: no server could be reached at all, so none is offered; Silent: no answer came
// before `work` was cancelled.
ServerAnswer askForPrinters(ApartWork& work, PrinterList& list);

// On a thread apart from the window's: whether the server answers its lightest question.
ServerAnswer askWhetherServerAnswers(ApartWork& work);

// What a CUPS-Get-Printers answer says of the printers, the user's default set aside.
PrinterList readPrinters(ipp_t* answer);

}  // namespace platform
