#pragma once
// A printout drawn on a page canvas one page at a time, in any order, so that only the page in
// hand is ever kept: its pages are counted before the print dialog, and each page chosen is
// drawn as it is printed.
#include "platform/printjob/pages/PageCanvas.h"
#include "platform/printjob/apart/ApartWork.h"

namespace platform {

class PagedPrintout {
public:
    virtual ~PagedPrintout() = default;
    // The page it lays itself out for where the paper leaves it `room` points (pageRoom()): the
    // room itself, or a page it needs beyond the room, which is then scaled down to fit whole;
    // empty where no page of it keeps its text at the floor (kSmallestPrintedSize) in the room.
    virtual QSizeF pageFor(QSizeF room) const { return room; }
    // On the print worker: the pages when laid out for `page` points (pageFor()). `work` takes
    // the pages begun as its steps; once it is cancelled, the count may stop short.
    virtual int countPages(QSizeF page, ApartWork& work) const = 0;
    // On the print worker: draws page `page` (from 0) of those counted for the canvas's page size.
    // It reads only what was prepared for it beforehand, never a window or a control.
    virtual void drawPage(int page, PageCanvas& canvas) const = 0;
};

// Draws every page in turn on `canvas`, starting a new page before each but the first.
void drawEveryPage(const PagedPrintout& printout, PageCanvas& canvas);

}  // namespace platform
