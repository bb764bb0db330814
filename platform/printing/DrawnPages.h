#pragma once
// A printout drawn in one go (every page, calling nextPage between them) as a paged printout:
// counted by drawing it without painting, and each page drawn by drawing it again up to that
// page, painting only that page. Meant for printouts of a few pages (an invoice).
#include "platform/printing/PagedPrintout.h"
#include <functional>

namespace platform {

// Draws every page of a printout. It runs on the print worker, so it reads only what was
// prepared for it beforehand, never a window or a control.
using DrawPages = std::function<void(PageCanvas&)>;

class DrawnPages : public PagedPrintout {
public:
    explicit DrawnPages(DrawPages draw) : draw_(std::move(draw)) {}
    int countPages(QSizeF paper, ApartWork& work) const override;
    void drawPage(int page, PageCanvas& canvas) const override;

private:
    DrawPages draw_;
};

}  // namespace platform
