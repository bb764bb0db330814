#include "printing/DocumentPages.h"
#include "platform/Conversions.h"
#include "platform/printjob/pages/PageCanvas.h"
#include "platform/printjob/pages/PaperPlacement.h"
#include "platform/printjob/pages/TextRoom.h"
#include "printing/PrintedDocumentRows.h"
#include <algorithm>
#include <cmath>

namespace printing {

namespace {

using app::documents::DocumentLine;
using platform::endBeforeRule;
using platform::kTextGap;
using platform::roomBetween;
using platform::TextRoom;

// What a page starts in: the printing platform's default font and size.
constexpr const char* kPageFont = "System";
constexpr int kPageSize = 12;
constexpr const char* kTextFont = "Arial";
constexpr const char* kNumberFont = "Courier";
constexpr int kTextSize = 12;
// The smallest text of a page.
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
constexpr int kTotalsBottom = 730;
constexpr int kDescriptionQuantitySeparator = 320;
constexpr int kPriceRateSeparator = 435;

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

// The terms stand left of the totals' labels on the same baselines.
constexpr int kTermsX = 25;
constexpr TextRoom kTermsLabelRoom{kTermsX, kTotalRows[0].labelX - kTextGap};
constexpr TextRoom kTermsRoom{kTermsX, kTotalRows[1].labelX - kTextGap};

// A page of `rows` lines: the item table ends higher by the lines it drops, and what stands
// under it moves up with it.
QSizeF pageOfRows(int rows) {
    return {kRight + platform::kPenWidth, kTotalsBottom + platform::kPenWidth - (kRowsPerPage - rows) * kRowStep};
}

// The lines a page of `height` points holds: all of them on a page as high as the whole layout.
int rowsOnPageOf(double height) {
    const int dropped = int(std::ceil((pageOfRows(kRowsPerPage).height() - height) / kRowStep));
    return std::clamp(kRowsPerPage - dropped, 1, kRowsPerPage);
}

class PagePrinter {
public:
    PagePrinter(platform::PageCanvas& canvas, const PrintedDocument& document, PageLayout layout, const QImage& logo)
        : canvas_(canvas),
          document_(document),
          variant_(document.document == app::Document::Invoice ? kInvoiceVariant : kEstimateVariant),
          layout_(layout),
          logo_(logo),
          rowsPerPage_(rowsOnPageOf(canvas.pageSize().height())),
          raised_((kRowsPerPage - rowsPerPage_) * kRowStep) {}

    void print() {
        drawFurniture();
        int y = kFirstRowY;
        int rowsOnPage = 0;
        for (const DocumentLine& line : document_.lines) {
            if (rowsOnPage == rowsPerPage_) {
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
    void value(const QString& text, double x, double y, TextRoom room) {
        if (!text.isEmpty()) platform::drawInRoom(canvas_, text, x, y, room);
    }
    void label(const char* text, double x, double y, TextRoom room) {
        platform::drawInRoom(canvas_, QString::fromUtf8(text), x, y, room);
    }
    void rightAligned(const QString& text, int rightEdge, double y, TextRoom column) {
        const TextRoom room{column.left, std::min<double>(column.right, rightEdge)};
        value(text, rightEdge - kCharacterWidth * text.size(), y, room);
    }
    void boldLabel(const char* text, double x, double y, TextRoom room) {
        canvas_.setBold(true);
        label(text, x, y, room);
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

    // Where what stands at `y` under the item table's lines stands on this page.
    int underTable(int y) const { return y - raised_; }

    void drawItemTable() {
        const int bottom = underTable(kTableBottom);
        canvas_.setPenWidth(1);
        canvas_.drawLine(kLeft, kTableTop, kRight, kTableTop);
        canvas_.drawLine(kLeft, kTableTop, kLeft, bottom);
        canvas_.drawLine(kLeft, bottom, kRight, bottom);
        canvas_.drawLine(kRight, bottom, kRight, kTableTop);
        for (int x : {320, variant_.quantityPriceSeparator, 435, kTotalsLeft})
            canvas_.drawLine(x, kTableTop, x, bottom);
    }

    // The number block ends where the double rule below it ends.
    void drawNumberBlock() {
        const int labelX = variant_.labelX;
        const TextRoom room{double(labelX), endBeforeRule(kRight)};
        boldLabel(variant_.numberLabel, labelX, 20, room);
        value(platform::Str(document_.number), labelX + 5, 35, room);
        if (!variant_.dateAndOrder) return;
        boldLabel("Invoice Date:", labelX, 55, room);
        value(document_.date, labelX + 5, 70, room);
        boldLabel("Purchase Order:", labelX, 90, room);
        value(document_.poNumber, labelX + 5, 105, room);
    }

    // The heading ends where the number block beside it begins.
    void drawCompanyHeading() {
        const double right = variant_.labelX - kTextGap;
        canvas_.setBold(true);
        canvas_.setItalic(true);
        canvas_.setTextSize(kHeadingSize);
        value(document_.company.name, kLeft, 20, {kLeft, right});
        canvas_.setTextSize(kTextSize);
        canvas_.setBold(false);
        canvas_.setItalic(false);
        value(document_.company.line1, 25, 40, {25, right});
        QStringList below;
        if (!document_.company.line2.isEmpty()) below << document_.company.line2;
        below << cityLine(document_.company) << document_.companyPhone << document_.companyEmail;
        for (int index = 0; index < below.size(); ++index) value(below[index], 25, 55 + 15 * index, {25, right});
    }

    void drawDoubleRule() {
        canvas_.setPenHeight(3);
        canvas_.drawLine(kLeft, kRuleY, kRight, kRuleY);
        canvas_.setPenHeight(1);
        canvas_.drawLine(kLeft, kRuleY + 4, kRight, kRuleY + 4);
    }

    // Only the parts of the address that exist, so that a missing part leaves no stray comma.
    static QString cityLine(const PrintedAddress& address) {
        QStringList parts{address.city, address.stateProvince, address.postalCode};
        parts.removeAll(QString());
        return parts.join(QStringLiteral(", "));
    }

    // The caption stands in the gap of the top edge; the texts stay inside the frame.
    void drawBox(const AddressBox& box, const PrintedAddress& address) {
        canvas_.drawLine(box.left, kBoxTop, box.left + 10, kBoxTop);
        boldLabel(box.caption, box.left + 10, kBoxTop + 4, {box.left + 10.0, endBeforeRule(box.captionEnd)});
        canvas_.drawLine(box.captionEnd, kBoxTop, box.right, kBoxTop);
        canvas_.drawLine(box.left, kBoxTop, box.left, kBoxBottom);
        canvas_.drawLine(box.left, kBoxBottom, box.right, kBoxBottom);
        canvas_.drawLine(box.right, kBoxTop, box.right, kBoxBottom);
        const double right = endBeforeRule(box.right);
        value(address.name, box.left + 5, 165, {box.left + 5.0, right});
        value(address.line1, box.left + 10, 180, {box.left + 10.0, right});
        QStringList below;
        if (!address.line2.isEmpty()) below << address.line2;
        below << cityLine(address);
        for (int index = 0; index < below.size(); ++index)
            value(below[index], box.left + 10, 195 + 15 * index, {box.left + 10.0, right});
    }

    // Each heading and each cell keeps to its column of the item table.
    TextRoom descriptionColumn() const { return roomBetween(kLeft, kDescriptionQuantitySeparator); }
    TextRoom quantityColumn() const {
        return roomBetween(kDescriptionQuantitySeparator, variant_.quantityPriceSeparator);
    }
    TextRoom priceColumn() const { return roomBetween(variant_.quantityPriceSeparator, kPriceRateSeparator); }
    TextRoom rateColumn() const { return roomBetween(kPriceRateSeparator, kTotalsLeft); }
    TextRoom amountColumn() const { return roomBetween(kTotalsLeft, kRight); }

    void drawColumnHeadings() {
        canvas_.setBold(true);
        const std::tuple<const char*, int, TextRoom> headings[] = {{"Description", 25, descriptionColumn()},
                                                                   {"Qty", 325, quantityColumn()},
                                                                   {"Price", variant_.priceHeadingX, priceColumn()},
                                                                   {"Tax %", 440, rateColumn()},
                                                                   {"Amount", 495, amountColumn()}};
        for (const auto& [heading, x, column] : headings) label(heading, x, kHeadingY, column);
        canvas_.setBold(false);
    }

    // The amount printed on a line carries its tax, so that the lines add up to the Amount Due; its
    // price keeps all its decimals, so that it and the amount agree. Every line starts in the text
    // font, the first one too.
    void drawRow(const DocumentLine& line, int y) {
        canvas_.setTextFont(kTextFont);
        value(line.description, 25, y, descriptionColumn());
        canvas_.setTextFont(kNumberFont);
        rightAligned(platform::Str(line.quantity), variant_.quantityRight, y, quantityColumn());
        rightAligned(platform::FormatInFull(line.price, kAmountMask), kPriceRight, y, priceColumn());
        canvas_.setTextSize(kRateSize);
        const QString rate = platform::Str(line.taxRate);
        rightAligned(rate, rate == QLatin1String("0") ? variant_.rateRight - 3 : variant_.rateRight, y, rateColumn());
        canvas_.setTextSize(kTextSize);
        rightAligned(platform::Format(lineTotal(line), kAmountMask), kAmountRight, y, amountColumn());
        canvas_.setTextFont(kTextFont);
    }

    void drawTerms() {
        label("Terms:", kTermsX, underTable(665), kTermsLabelRoom);
        value(document_.terms, kTermsX, underTable(685), kTermsRoom);
    }

    void drawTotals() {
        canvas_.drawLine(kRight, underTable(kTableBottom), kRight, underTable(kTotalsBottom));
        canvas_.drawLine(kTotalsLeft, underTable(kTableBottom), kTotalsLeft, underTable(kTotalsBottom));
        for (int y : {kTotalsBottom, 670, 690, 710})
            canvas_.drawLine(kTotalsLeft, underTable(y), kRight, underTable(y));
        for (const TotalRow& row : kTotalRows)
            label(row.label, row.labelX, underTable(row.y), {double(row.labelX), endBeforeRule(kTotalsLeft)});
        const app::documents::DocumentTotals totals = app::documents::totalsOf(document_.lines);
        const platform::Decimal values[] = {totals.discount, totals.subTotal, totals.tax, totals.total()};
        canvas_.setTextFont(kNumberFont);
        for (int index = 0; index < 4; ++index)
            rightAligned(platform::Format(values[index], kAmountMask), kAmountRight,
                         underTable(kTotalRows[index].y), amountColumn());
        canvas_.setTextFont(kTextFont);
    }

    platform::PageCanvas& canvas_;
    const PrintedDocument& document_;
    const DocumentVariant& variant_;
    const PageLayout layout_;
    const QImage& logo_;
    const int rowsPerPage_;
    const int raised_;  // points the item table's bottom stands higher than on a page of all the lines
};

}  // namespace

QSizeF documentPageFor(QSizeF room) {
    for (int rows = kRowsPerPage; rows > 0; --rows) {
        const QSizeF page = pageOfRows(rows);
        if (kRateSize * platform::placedScale(page, room) >= platform::kSmallestPrintedSize) return page;
    }
    return {};
}

void drawDocumentPages(platform::PageCanvas& canvas, const PrintedDocument& document, PageLayout layout,
                       const QImage& logo) {
    PagePrinter(canvas, document, layout, logo).print();
}

}  // namespace printing
