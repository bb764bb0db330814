#pragma once
// The printed pages of an invoice or an estimate in one of the three layouts. Every page
// carries the item table, the number block, the double rule and two address boxes; the
// layouts differ only above the rule. Eighteen lines fill a page; further lines continue on
// further pages under the same furniture, and the terms and the totals close the last page.
// A page too short for all eighteen at the floor of printed text holds fewer.
#include <QImage>
#include <QSizeF>

namespace platform {
class PageCanvas;
}

namespace printing {

struct PrintedDocument;

enum class PageLayout {
    Standard = 1,    // the company's name and address as the heading; Bill To and Ship To
    WithLogo = 2,    // the logo as the heading; Remit To (the company) and Bill To
    Letterhead = 3,  // no heading, for paper that has one; Bill To and Ship To
};

// The page a document lays itself out for where the paper leaves it `room` points: up to the
// item table's right side and the totals box's bottom, with their pen, scaled down to the room
// where it needs more. Where that would print its smallest text below the floor, the item table
// holds fewer lines, as many as keep the floor; empty where even one line cannot.
QSizeF documentPageFor(QSizeF room);

// `logo` is drawn at its own size in the layout with logo; a null picture leaves its place empty.
void drawDocumentPages(platform::PageCanvas& canvas, const PrintedDocument& document, PageLayout layout,
                       const QImage& logo = {});

}  // namespace printing
