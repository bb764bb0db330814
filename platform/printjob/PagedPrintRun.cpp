#include "platform/printjob/PagedPrintRun.h"
#include "platform/printjob/apart/PrintProgressWindow.h"
#include "platform/printjob/apart/PrintWorker.h"
#include "platform/printjob/pages/PaperPlacement.h"
#include "platform/printjob/pages/QtPageCanvas.h"

namespace platform {

namespace {

class CanvasPrintout : public Printout {
public:
    CanvasPrintout(const PagedPrintout& pages, QString name) : pages_(pages), name_(std::move(name)) {}

    // Apart, with progress and Cancel, laid out for `page`; false when cancelled.
    bool count(QSizeF page, QWidget* parent) {
        // Told through the heap, which the worker's hand-over publishes, not through this frame.
        const auto counted = std::make_shared<int>(0);
        const std::shared_ptr<ApartWork> work = runApart(
            [&pages = pages_, page, counted](ApartWork& apart) { *counted = pages.countPages(page, apart); });
        PrintProgressWindow window(parent, name_, [&work] {
            return QStringLiteral("Preparing page %1").arg(pageCountText(std::max(work->step(), 1)));
        });
        window.follow(work);
        counted_ = *counted;
        page_ = page;
        return !work->cancelled();
    }

    int pageCount() const override { return counted_; }
    // Counted again only when the paper and margins chosen ask for another page.
    Fitting fitTo(const PrintSettings& settings, QWidget* parent) override {
        const QSizeF page = pages_.pageFor(pageRoom(settings.paperRect().size(), settings.unprintableOnPage()));
        if (page.isEmpty()) return Fitting::PaperTooSmall;
        return page == page_ || count(page, parent) ? Fitting::Fitted : Fitting::Cancelled;
    }
    // The pages drawn are those counted, placed on the sheet's paper.
    std::function<void(int)> drawerOn(const Sheet& sheet) const override {
        auto canvas = std::make_shared<QtPageCanvas>(sheet, page_, placePage(page_, sheet.paper, sheet.unprintable));
        return [this, canvas](int page) {
            pages_.drawPage(page, *canvas);
            canvas->endPage();
        };
    }

private:
    const PagedPrintout& pages_;
    QString name_;
    QSizeF page_;
    int counted_ = 0;
};

}  // namespace

PrintResult printPages(const QString& documentName, const PagedPrintout& pages, QWidget* parent) {
    const QPageSize paper = localePaper(QLocale());
    CanvasPrintout printout(pages, documentName);
    if (!printout.count(pages.pageFor(pageRoom(paper.size(QPageSize::Point), {})), parent))
        return PrintResult::Cancelled;
    PrintSettings settings;
    settings.docName = documentName;
    settings.paper = paper;
    return print(settings, printout, parent);
}

PrintResult printPages(const QString& documentName, const DrawPages& draw, QSizeF page, QWidget* parent) {
    return printPages(documentName, DrawnInOneGo(draw, page), parent);
}

}  // namespace platform
