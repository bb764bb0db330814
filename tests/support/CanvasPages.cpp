/*
 * Groups the logged calls by page, dropping the "page" entries themselves: a, page, b gives {a}
 * and {b}.
 */
#include "CanvasPages.h"

namespace testing_support {

QList<QStringList> pagesOf(const platform::RecordingCanvas& canvas) {
    // One empty page to begin with keeps last() valid, and an empty log gives one empty page.
    QList<QStringList> pages{{}};
    for (const QString& call : canvas.log) {
        if (call == "page")
            pages.append(QStringList());
        else
            pages.last() << call;
    }
    return pages;
}

}  // namespace testing_support
