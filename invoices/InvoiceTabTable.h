#pragma once
// The Invoice page: the frame "Invoice Data" and the invoice editor inside it.
#include "platform/controls/ControlTable.h"
#include <span>

namespace invoices {

std::span<const platform::ControlRow> invoiceTabControls();

}  // namespace invoices
