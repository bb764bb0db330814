#pragma once
// Prints a stored invoice or estimate, read from the database by its number, in one of the
// three layouts: the pages laid out, the print dialog, then the pages chosen. A failed
// connection is reported before any dialog; a cancelled dialog prints nothing and says nothing.
#include "app/AppState.h"
#include "printing/DocumentPages.h"

namespace printing {

void printDocument(app::Document document, PageLayout layout, long long number);

inline void printInvoice(long long number) { printDocument(app::Document::Invoice, PageLayout::Standard, number); }
inline void printInvoice2(long long number) { printDocument(app::Document::Invoice, PageLayout::WithLogo, number); }
inline void printInvoice3(long long number) { printDocument(app::Document::Invoice, PageLayout::Letterhead, number); }
inline void printEstimate(long long number) { printDocument(app::Document::Estimate, PageLayout::Standard, number); }
inline void printEstimate2(long long number) { printDocument(app::Document::Estimate, PageLayout::WithLogo, number); }
inline void printEstimate3(long long number) {
    printDocument(app::Document::Estimate, PageLayout::Letterhead, number);
}

}  // namespace printing
