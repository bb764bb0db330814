// The time from a printout's asking for the print dialog to the first printer the dialog offers,
// against the print server CUPS_SERVER names (one behind a relay that answers late, for instance):
// the dialog opens as a printout opens it, and is closed as soon as it shows a printer in its list.
// Each run prints its seconds, the last line their median. Run each case in a process of its own,
// so that nothing a run leaves behind speeds up the next.
// Run: CUPS_SERVER=/path/to/socket build/bench/first_printer_bench [runs]
#include "platform/PrintSettings.h"
#include "platform/printjob/dialogs/PrintDialog.h"
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// The print dialog on show, once it offers a printer beside the PDF file.
QDialog* offeringAPrinter() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() != QLatin1String("printDialog") || !window->isVisible()) continue;
        const auto* printers = window->findChild<QComboBox*>(QStringLiteral("printers"));
        if (printers && printers->count() > 1) return qobject_cast<QDialog*>(window);
    }
    return nullptr;
}

// -1 where the dialog ended without offering one.
double secondsToFirstPrinter() {
    platform::PrintSettings settings;
    settings.docName = QStringLiteral("First printer");
    double seconds = -1;
    QElapsedTimer clock;
    QTimer looking;
    QObject::connect(&looking, &QTimer::timeout, [&] {
        QDialog* dialog = offeringAPrinter();
        if (!dialog) return;
        seconds = double(clock.nsecsElapsed()) / 1e9;
        looking.stop();
        dialog->reject();
    });
    looking.start(1);
    clock.start();
    platform::showPrintDialog(settings, nullptr, 1,
                              [](const QString& text) { std::fprintf(stderr, "told: %s\n", qPrintable(text)); });
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        times.push_back(secondsToFirstPrinter());
        std::printf("%.3f\n", times.back());
    }
    std::sort(times.begin(), times.end());
    std::printf("median %.3f\n", times[times.size() / 2]);
    return 0;
}
