#pragma once
// The layout and logo chooser "Choose an Output Option", brought to the front (created when
// none is open); the preferences window opens it.
namespace printing {

void showInvoiceLayouts();

}  // namespace printing
