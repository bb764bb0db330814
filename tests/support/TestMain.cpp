// Shared main of every test executable.
#include "TestRun.h"
#include <QByteArray>

int main(int argc, char** argv) {
    // The machine's own printers stay out of the tests: a print server that is not there leaves
    // the print dialog with a PDF file only, whatever queues the machine has.
    qputenv("CUPS_SERVER", QByteArray("/nonexistent/cobaltquill-tests/cups.sock"));
    return testing_support::runTests(argc, argv);
}
