#include "printing/DocumentPages.h"
#include "platform/Conversions.h"
#include "platform/printing/PageCanvas.h"
#include "printing/PrintedDocumentRows.h"

namespace printing {

namespace {

using app::documents::DocumentLine;

// What a page starts in: the printing platform's default font and size.
constexpr const char* kPageFont = "System";
constexpr int kPageSize = 12;
constexpr const char* kTextFont = "Arial";
constexpr const char* kNumberFont = "Courier";
constexpr int kTextSize = 12;
constexpr int kRateSize = 10;
constexpr int kHeadingSize = 16;

constexpr const char* kAmountMask = "#,###,##0.00";

// Right alignment counts characters, whatever the font and size.
constexpr int kCharacterWidth = 7;

constexpr int kLeft = 20;
constexpr int kRight = 565;
constexpr int kRuleY = 120;
constexpr int kTableTop = 270;
constexpr int kTableBottom = 650;
constexpr int kHeadingY = 260;
constexpr int kFirstRowY = 290;
constexpr int kRowStep = 20;
constexpr int kRowsPerPage = 18;
constexpr int kPriceRight = 433;
constexpr int kAmountRight = 563;
constexpr int kTotalsLeft = 477;

// What sets an invoice page apart from an estimate page.
struct DocumentVariant {
    const char* numberLabel;
    int labelX;  // the values stand 5 points further right
    bool dateAndOrder;
    int quantityPriceSeparator;
    int priceHeadingX;
    int quantityRight;
    int rateRight;  // a rate of "0" stands 3 points further left
    bool terms;
};

constexpr DocumentVariant kInvoiceVariant{"Invoice Number:", 466, true, 375, 380, 373, 480, true};
constexpr DocumentVariant kEstimateVariant{"Estimate Number:", 456, false, 365, 375, 363, 477, false};

// A frame whose top edge is broken by its caption.
struct AddressBox {
    int left;
    int right;
    const char* caption;
    int captionEnd;  // where the top edge goes on right of the caption
};

constexpr int kBoxTop = 140;
constexpr int kBoxBottom = 230;
constexpr AddressBox kBillToLeft{20, 250, " Bill To ", 78};
constexpr AddressBox kShipToRight{335, 565, " Ship To ", 399};
constexpr AddressBox kRemitToLeft{20, 250, " Remit To ", 92};
constexpr AddressBox kBillToRight{335, 565, " Bill To ", 391};

struct TotalRow {
    const char* label;
    int labelX;
    int y;
};

constexpr TotalRow kTotalRows[] = {
    {"Discount: ", 420, 665}, {"Subtotal: ", 422, 685}, {"Sales Tax: ", 414, 705}, {"Amount Due: ", 397, 725}};

class PagePrinter {
public:
    PagePrinter(platform::PageCanvas& canvas, const PrintedDocument& document, PageLayout layout, const QImage& logo)
        : canvas_(canvas),
          document_(document),
          variant_(document.document == app::Document::Invoice ? kInvoiceVariant : kEstimateVariant),
          layout_(layout),
          logo_(logo) {}

    void print() {
        drawFurniture();
        int y = kFirstRowY;
        int rowsOnPage = 0;
        for (const DocumentLine& line : document_.lines) {
            if (rowsOnPage == kRowsPerPage) {
                startNextPage();
                y = kFirstRowY;
                rowsOnPage = 0;
            }
            drawRow(line, y);
            y += kRowStep;
            ++rowsOnPage;
        }
        if (variant_.terms) drawTerms();
        drawTotals();
    }

private:
    // An empty value draws nothing; labels and lines are drawn whatever they frame.
    void value(const QString& text, double x, double y) {
        if (!text.isEmpty()) canvas_.drawString(text, x, y);
    }
    void rightAligned(const QString& text, int rightEdge, double y) {
        value(text, rightEdge - kCharacterWidth * text.size(), y);
    }
    void boldLabel(const char* text, double x, double y) {
        canvas_.setBold(true);
        canvas_.drawString(QString::fromUtf8(text), x, y);
        canvas_.setBold(false);
    }

    void startNextPage() {
        canvas_.nextPage();
        canvas_.setTextFont(kPageFont);
        canvas_.setTextSize(kPageSize);
        canvas_.setBold(false);
        canvas_.setItalic(false);
        drawFurniture();
    }

    void drawFurniture() {
        drawItemTable();
        if (layout_ == PageLayout::WithLogo && !logo_.isNull()) canvas_.drawPicture(logo_, kLeft, 5);
        drawNumberBlock();
        if (layout_ == PageLayout::Standard) drawCompanyHeading();
        drawDoubleRule();
        if (layout_ == PageLayout::WithLogo) {
            drawBox(kRemitToLeft, document_.company);
            drawBox(kBillToRight, document_.billTo);
        } else {
            drawBox(kBillToLeft, document_.billTo);
            drawBox(kShipToRight, document_.shipTo);
        }
        drawColumnHeadings();
    }

    void drawItemTable() {
        canvas_.setPenWidth(1);
        canvas_.drawLine(kLeft, kTableTop, kRight, kTableTop);
        canvas_.drawLine(kLeft, kTableTop, kLeft, kTableBottom);
        canvas_.drawLine(kLeft, kTableBottom, kRight, kTableBottom);
        canvas_.drawLine(kRight, kTableBottom, kRight, kTableTop);
        for (int x : {320, variant_.quantityPriceSeparator, 435, kTotalsLeft})
            canvas_.drawLine(x, kTableTop, x, kTableBottom);
    }

    void drawNumberBlock() {
        const int labelX = variant_.labelX;
        boldLabel(variant_.numberLabel, labelX, 20);
        value(platform::Str(document_.number), labelX + 5, 35);
        if (!variant_.dateAndOrder) return;
        boldLabel("Invoice Date:", labelX, 55);
        value(document_.date, labelX + 5, 70);
        boldLabel("Purchase Order:", labelX, 90);
        value(document_.poNumber, labelX + 5, 105);
    }

    void drawCompanyHeading() {
        canvas_.setBold(true);
        canvas_.setItalic(true);
        canvas_.setTextSize(kHeadingSize);
        value(document_.company.name, kLeft, 20);
        canvas_.setTextSize(kTextSize);
        canvas_.setBold(false);
        canvas_.setItalic(false);
        value(document_.company.line1, 25, 40);
        QStringList below;
        if (!document_.company.line2.isEmpty()) below << document_.company.line2;
        below << cityLine(document_.company) << document_.companyPhone << document_.companyEmail;
        for (int index = 0; index < below.size(); ++index) value(below[index], 25, 55 + 15 * index);
    }

    void drawDoubleRule() {
        canvas_.setPenHeight(3);
        canvas_.drawLine(kLeft, kRuleY, kRight, kRuleY);
        canvas_.setPenHeight(1);
        canvas_.drawLine(kLeft, kRuleY + 4, kRight, kRuleY + 4);
    }

    static QString cityLine(const PrintedAddress& address) {
        return address.city + ", " + address.stateProvince + ", " + address.postalCode;
    }

    void drawBox(const AddressBox& box, const PrintedAddress& address) {
        canvas_.drawLine(box.left, kBoxTop, box.left + 10, kBoxTop);
        boldLabel(box.caption, box.left + 10, kBoxTop + 4);
        canvas_.drawLine(box.captionEnd, kBoxTop, box.right, kBoxTop);
        canvas_.drawLine(box.left, kBoxTop, box.left, kBoxBottom);
        canvas_.drawLine(box.left, kBoxBottom, box.right, kBoxBottom);
        canvas_.drawLine(box.right, kBoxTop, box.right, kBoxBottom);
        value(address.name, box.left + 5, 165);
        value(address.line1, box.left + 10, 180);
        QStringList below;
        if (!address.line2.isEmpty()) below << address.line2;
        below << cityLine(address);
        for (int index = 0; index < below.size(); ++index) value(below[index], box.left + 10, 195 + 15 * index);
    }

    void drawColumnHeadings() {
        canvas_.setBold(true);
        const std::pair<const char*, int> headings[] = {
            {"Description", 25}, {"Qty", 325}, {"Price", variant_.priceHeadingX}, {"Tax %", 440}, {"Amount", 495}};
        for (const auto& [heading, x] : headings) canvas_.drawString(QString::fromUtf8(heading), x, kHeadingY);
        canvas_.setBold(false);
    }

    // The amount printed on a line carries its tax, so that the lines add up to the Amount Due.
    void drawRow(const DocumentLine& line, int y) {
        value(line.description, 25, y);
        canvas_.setTextFont(kNumberFont);
        rightAligned(platform::Str(line.quantity), variant_.quantityRight, y);
        rightAligned(platform::Format(line.price, kAmountMask), kPriceRight, y);
        canvas_.setTextSize(kRateSize);
        const QString rate = platform::Str(line.taxRate);
        rightAligned(rate, rate == QLatin1String("0") ? variant_.rateRight - 3 : variant_.rateRight, y);
        canvas_.setTextSize(kTextSize);
        rightAligned(platform::Format(lineAmount(line) + lineTax(line), kAmountMask), kAmountRight, y);
        canvas_.setTextFont(kTextFont);
    }

    void drawTerms() {
        canvas_.drawString(QStringLiteral("Terms:"), 25, 665);
        value(document_.terms, 25, 685);
    }

    void drawTotals() {
        canvas_.drawLine(kRight, kTableBottom, kRight, 730);
        canvas_.drawLine(kTotalsLeft, kTableBottom, kTotalsLeft, 730);
        for (int y : {730, 670, 690, 710}) canvas_.drawLine(kTotalsLeft, y, kRight, y);
        for (const TotalRow& row : kTotalRows) canvas_.drawString(QString::fromUtf8(row.label), row.labelX, row.y);
        const app::documents::DocumentTotals totals = app::documents::totalsOf(document_.lines);
        const double values[] = {totals.discount, totals.subTotal, totals.tax, totals.total()};
        canvas_.setTextFont(kNumberFont);
        for (int index = 0; index < 4; ++index)
            rightAligned(platform::Format(values[index], kAmountMask), kAmountRight, kTotalRows[index].y);
        canvas_.setTextFont(kTextFont);
    }

    platform::PageCanvas& canvas_;
    const PrintedDocument& document_;
    const DocumentVariant& variant_;
    const PageLayout layout_;
    const QImage& logo_;
};

}  // namespace

void drawDocumentPages(platform::PageCanvas& canvas, const PrintedDocument& document, PageLayout layout,
                       const QImage& logo) {
    PagePrinter(canvas, document, layout, logo).print();
}

}  // namespace printing
