#include "platform/printjob/PrintServerCheck.h"
#include "platform/Messages.h"
#include "platform/printjob/PrintProgressWindow.h"
#include "platform/printjob/PrintWorker.h"
#include "platform/printjob/QueueAnswer.h"
#include "platform/printjob/QueueConnection.h"
#include <QPrinter>
#include <QTimer>

namespace platform {

namespace {

const QString kOnlyAFileOffered =
    QStringLiteral("The print server does not answer, so only printing to a PDF file is offered.");

// On the print worker: whether the server answers the lightest of questions, its default printer.
bool serverAnswers(ApartWork& work) {
    // A question libcups would ask again through a connection of its own would wait without end.
    const OwnConnectionsOnly only;
    QueueConnection connection(only.server(), work);
    if (!connection.http()) return false;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_DEFAULT);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    const QueueAnswer answer = askServer(connection.http(), request, "/");
    ippDelete(request);
    return answer.isWhole();
}

}  // namespace

QString printServerSilentAtPrint() {
    return QStringLiteral("The print server does not answer, so the printout cannot go to a printer now. Choose "
                          "\"Print to File (PDF)\", or press Print again once the server answers.");
}

QString printServerSilentAtChoice() {
    return QStringLiteral("The print server does not answer, so another printer cannot be chosen now. Choose "
                          "\"Print to File (PDF)\", or choose the printer again once the server answers.");
}

QString printServerSilentAtProperties() {
    return QStringLiteral("The print server does not answer, so the printer's properties cannot be shown now. "
                          "Choose \"Print to File (PDF)\", or press Properties again once the server answers.");
}

bool printServerSilent(QWidget* parent, const QString& title) {
    // Told through the heap, which the worker's hand-over publishes, not through this frame.
    const auto answered = std::make_shared<bool>(false);
    const std::shared_ptr<ApartWork> work =
        runApart([answered](ApartWork& apart) { *answered = serverAnswers(apart); });
    QTimer givingUp;
    givingUp.setSingleShot(true);
    QObject::connect(&givingUp, &QTimer::timeout, [&work] { work->cancel(); });
    givingUp.start(kPrintServerWaitMs);
    PrintProgressWindow window(parent, title, [] { return QStringLiteral("Waiting for the print server"); });
    window.follow(work);
    return work->cancelled() && !*answered;
}

CheckedPrinter::CheckedPrinter(const QString& documentName, QWidget* parent) {
    const bool silent =
        printServerSilent(parent, documentName.isEmpty() ? QStringLiteral("Printing") : documentName);
    if (silent) serverKeptAway_ = std::make_unique<OwnConnectionsOnly>();
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setDocName(documentName);
    if (silent) MsgBox(kOnlyAFileOffered);
}

CheckedPrinter::~CheckedPrinter() = default;

}  // namespace platform
