#pragma once
// The printers the print server offers, with what the print dialog and its Properties show of
// each: its papers and its own options by its own names, and the job options the server takes
// for it. Asked off the window thread, over connections of the program's own, so that choosing a
// printer, its paper or its options asks the server nothing more. Plain values: what speaks to
// the server stays behind PrinterList.cpp.
#include "platform/PrintSettings.h"
#include "platform/printjob/apart/ApartWork.h"
#include <QByteArray>
#include <QList>
#include <QMarginsF>
#include <QPair>
#include <QPageSize>
#include <QString>

namespace platform {

struct PrinterPaper {
    QString name;  // as the printer names it ("16K", "US Letter"), else as Qt names it
    QPageSize size;
    QMarginsF unprintable;  // in points, on the paper upright: what the printer cannot print on
    QByteArray media;       // what a job calls it ("16K", "Env10"); empty: as Qt keys it
};

// Whether an option names the paper: "media", or a PPD's "PageSize" or "PageRegion".
bool isPaperKeyword(const QByteArray& keyword);

// Whether two papers are one: of the same kind, or of the same size.
bool samePaper(const QPageSize& one, const QPageSize& other);

// The paper `paper` chosen for a printout: its size, what the printer cannot print on, and the
// name its queue knows it by.
void choosePaper(PrintSettings& settings, const PrinterPaper& paper);

// One choice of an option: what the job carries, and the printer's words for it.
struct PrinterChoice {
    QByteArray value;
    QString text;
};

// A choice the printer's queue applies to a job: one of the printer's own options ("Paper
// Source", "Color Mode") or a job option the server takes for it ("Pages per sheet").
struct PrinterOption {
    QByteArray keyword;  // as the job names it: "InputSlot", "number-up"
    QString text;        // as the printer words it: "Paper Source"
    QString group;       // the printer's own group of options ("General"); empty for the others
    QList<PrinterChoice> choices;
    // The printer's default, or the user's own (lpoptions): a choice's value; for banner pages the
    // start's and the end's ("standard,none"), for when to print a time of day too ("22:00:00", in
    // UTC).
    QByteArray chosen;
    // Where `value` is among the choices; -1: nowhere.
    int indexOf(const QByteArray& value) const;
};

struct PrinterDescription {
    QString name;  // the queue, or "queue/instance"
    QString location;
    QString type;  // its make and model
    QList<PrinterPaper> papers;
    int defaultPaper = -1;  // in papers; -1: none said
    // A paper of any width and height may be typed (a PDF file's).
    bool takesCustomPaper = false;
    bool twoSided = false;
    // Two-sided printing where the user changes nothing: the user's own (lpoptions), else the queue's.
    PrintSettings::Sides sides = PrintSettings::Sides::OneSided;
    // The queue's own, which it applies to a job that does not say.
    PrintSettings::Sides queueSides = PrintSettings::Sides::OneSided;
    // Its PPD's own option for two-sided printing ("Duplex") and its choice for each way, as libcups
    // maps them; empty where it has none.
    QByteArray duplexKeyword;
    QList<QPair<QByteArray, PrintSettings::Sides>> duplexChoices;
    // The options the user set for it (lpoptions), an instance's over its queue's.
    QList<QPair<QByteArray, QByteArray>> usersOptions;
    // Its own description (its PPD) has been asked: read, or it has none. Until then its papers
    // and options are those the server lists for it.
    bool ownDescriptionAsked = false;
    // Its PPD as the server sent it, for the choices it forbids together; empty: none read.
    QByteArray ppd;
    // A class of printers, whose jobs go to whichever of its printers is free.
    bool isClass = false;
    // Its own options, from its PPD, in its order; and the job options the server takes for it:
    // pages per sheet and their order ("number-up", "number-up-layout"), banner pages
    // ("job-sheets", the start's and the end's), when to print ("job-hold-until").
    QList<PrinterOption> ownOptions;
    QList<PrinterOption> jobOptions;
    int defaultPriority = 0;  // of a job, 1 to 100; 0: it takes none
    // The paper of the same size as `paper`, or the printer's own, or the first, or none.
    const PrinterPaper* paperLike(const QPageSize& paper) const;
    // The paper the user set for it (lpoptions: "media=A4", or in its PPD's words "PageSize=A4"),
    // or none.
    const PrinterPaper* usersPaper() const;
    // The printer's own default paper, or none.
    const PrinterPaper* ownPaper() const;
    // The job option named so, or none.
    const PrinterOption* jobOption(const QByteArray& keyword) const;
};

// What a PDF file offers: every paper Qt knows by name, and one of any size.
const PrinterDescription& aFile();

struct PrinterList {
    QList<PrinterDescription> printers;  // by name
    QString defaultPrinter;              // empty: none
    const PrinterDescription* find(const QString& name) const;
    PrinterDescription* find(const QString& name);
};

// How the server met a question.
enum class ServerAnswer { Answered, Unreachable, Silent };

// On a thread apart from the window's: the printers as the server lists them, each with the papers
// and the job options it takes, and the default (the user's own, as libcups reads it from LPDEST,
// PRINTER and lpoptions, else the server's); no printer's own description, which is asked apart,
// but for the queues the user set options for in lpoptions, which only it maps.
// Its start and each answer begin a step of `work`, so that a slow server that answers is told
// from a silent one. Unreachable: no server could be reached at all, so none is offered; Silent:
// no answer came before `work` was cancelled.
ServerAnswer askForPrinters(ApartWork& work, PrinterList& list);

// On a thread apart from the window's: `printer`'s own description (its PPD), its papers and
// options by its own names, taken into it with the user's own options shown as chosen. A class of
// printers has none.
ServerAnswer askForOwnDescription(ApartWork& work, PrinterDescription& printer);

// On a thread apart from the window's: whether the server answers its lightest question.
ServerAnswer askWhetherServerAnswers(ApartWork& work);

}  // namespace platform
