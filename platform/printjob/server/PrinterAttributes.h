#pragma once
// What the print server's description of its printers (a CUPS-Get-Printers answer) says of each:
// name, location, make and model, the papers it takes with what it cannot print on, two-sided
// printing, and the job options the server takes for it, worded as the print dialog shows them.
// Only the files that talk to the server include it.
#include "platform/printjob/server/PrinterList.h"
#include <array>
#include <cups/ipp.h>

namespace platform {

// The attributes asked of each printer.
inline constexpr std::array kPrinterAttributes{
    "printer-name",           "printer-type",           "printer-location",        "printer-make-and-model",
    "sides-supported",        "sides-default",          "media-col-default",      "media-col-database",      "number-up-supported",
    "number-up-default",      "number-up-layout-supported", "job-sheets-supported", "job-sheets-default",
    "job-hold-until-supported", "job-hold-until-default", "job-priority-supported", "job-priority-default",
    "print-color-mode-supported", "print-color-mode-default", "print-quality-supported", "print-quality-default"};

// The printers an answer describes, by name, the user's default set aside.
PrinterList readPrinters(ipp_t* answer);

}  // namespace platform
