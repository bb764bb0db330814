#pragma once
// While false, choosing a customer on the Invoice or Estimate tab leaves the tax rate and
// terms alone: the operations that load, clear, save or convert a document clear it while
// they fill the customer pop-ups themselves.
namespace invoices {

inline bool taxSwitch = false;

}  // namespace invoices
