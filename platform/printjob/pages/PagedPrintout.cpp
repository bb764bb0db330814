/*
 * Draws a whole printout onto one canvas, counting its pages for that canvas's size before drawing
 * the first.
 */
#include "platform/printjob/pages/PagedPrintout.h"

namespace platform {

void drawEveryPage(const PagedPrintout& printout, PageCanvas& canvas) {
    ApartWork here;
    const int pages = printout.countPages(canvas.pageSize(), here);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) canvas.nextPage();
        printout.drawPage(page, canvas);
    }
}

}  // namespace platform
