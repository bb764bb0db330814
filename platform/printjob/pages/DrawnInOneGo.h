#pragma once
// A printout drawn in one go (every page, calling nextPage between them) as a paged printout:
// counted by drawing it without painting, and each page drawn by drawing it again up to that
// page, painting only that page. Meant for printouts of a few pages (an invoice).
#include "platform/printjob/pages/PagedPrintout.h"
#include <functional>

namespace platform {

// Draws every page of a printout. It runs on the print worker, so it reads only what was
// prepared for it beforehand, never a window or a control.
using DrawPages = std::function<void(PageCanvas&)>;

class DrawnInOneGo : public PagedPrintout {
public:
    // `page`: the size its pages are drawn for, from the origin, whatever the paper; it is
    // scaled down whole on paper that leaves less. Empty: drawn for the room the paper leaves.
    explicit DrawnInOneGo(DrawPages draw, QSizeF page = {}) : draw_(std::move(draw)), page_(page) {}
    QSizeF pageFor(QSizeF room) const override { return page_.isEmpty() ? room : page_; }
    int countPages(QSizeF page, ApartWork& work) const override;
    void drawPage(int page, PageCanvas& canvas) const override;

private:
    DrawPages draw_;
    QSizeF page_;
};

}  // namespace platform
