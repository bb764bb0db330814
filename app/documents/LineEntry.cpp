#include "app/documents/LineEntry.h"

#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "platform/Conversions.h"
#include "platform/ErrorGuard.h"
#include "platform/Messages.h"
#include "platform/controls/ControlWindow.h"

namespace app::documents {

namespace {

// How a picked price or discount is put into its field.
QString fieldAmount(double value) { return platform::Format(value, "######0.00"); }

bool customerChosen(const QString& id) { return !id.isEmpty() && id != QLatin1String("0"); }

}  // namespace

LineEntry::LineEntry(const DocumentPage& page) : page_(page) {}

void LineEntry::untickBoxes() const {
    page_.window().check(QString::fromUtf8(page_.controls().itemBox))->setValue(false);
    page_.window().check(QString::fromUtf8(page_.controls().serviceBox))->setValue(false);
}

void LineEntry::showAdding(bool adding) const {
    page_.window().button(QString::fromUtf8(page_.controls().addButton))->setEnabled(adding);
    page_.window().button(QString::fromUtf8(page_.controls().editButton))->setEnabled(!adding);
}

std::optional<bool> LineEntry::shownIsStored(const char* connectionFailure) const {
    auto connection = connectOrReport(connectionFailure);
    if (!connection) return std::nullopt;
    return page_.shownIsStored(*connection);
}

void LineEntry::add() {
    const DocumentControls& c = page_.controls();
    const DocumentMessages& messages = page_.kind().messages;
    if (page_.text(c.quantity).isEmpty()) {
        platform::MsgBox(messages.quantityMissing);
        return;
    }
    if (!customerChosen(page_.customerPair().chosenId())) {
        platform::MsgBox(messages.customerMissingOnAdd);
        untickBoxes();
        return;
    }
    const std::optional<bool> stored = shownIsStored(kConnectIssue);
    if (!stored) {
        untickBoxes();
        return;
    }

    const platform::ControlWindow& window = page_.window();
    const QString code = page_.text(c.code).toUpper();
    DocumentLine line;
    if (window.check(QString::fromUtf8(c.itemBox))->value())
        line.itemCode = code;
    else if (window.check(QString::fromUtf8(c.serviceBox))->value())
        line.serviceCode = code;
    line.description = page_.text(c.description);
    line.price = platform::CDbl(page_.text(c.price));
    line.quantity = platform::CDbl(page_.text(c.quantity));
    line.taxRate = platform::CDbl(page_.text(c.taxRate));
    line.comments = page_.text(c.comments);
    line.discount = platform::CDbl(page_.text(c.discount));
    line.projectId = static_cast<long long>(platform::CDbl(page_.label(c.fromProject)));
    const LineTexts texts{page_.text(c.price), page_.text(c.quantity), page_.text(c.taxRate), page_.text(c.discount)};

    page_.lines().append(line, texts, *stored);
    page_.showTotals();
    page_.emptyFields({c.code, c.description, c.price, c.quantity, c.comments, c.discount});
    page_.setUnsaved(true);
    untickBoxes();
    // The next line starts with its code.
    page_.field(c.code)->setFocus();
}

void LineEntry::pick() {
    const LineList lines = page_.lines();
    const int row = lines.selectedRow();
    if (row < 0) return;
    const std::optional<bool> stored = shownIsStored(kConnectProblem);
    if (!stored) return;

    const DocumentControls& c = page_.controls();
    const LineColumns& columns = page_.kind().columns;
    const DocumentLine line = lines.line(row);
    page_.setLabel(c.lineId, lines.cell(row, columns.lineId));
    if (!line.itemCode.isEmpty())
        page_.setText(c.code, line.itemCode);
    else if (!line.serviceCode.isEmpty())
        page_.setText(c.code, line.serviceCode);
    page_.setLabel(c.totalSeconds, lines.cell(row, columns.seconds));
    page_.setLabel(c.fromProject, lines.cell(row, columns.project));
    page_.setText(c.description, line.description);
    page_.setText(c.price, *stored ? fieldAmount(line.price) : lines.cell(row, columns.price));
    page_.setText(c.quantity, lines.cell(row, columns.quantity));
    page_.setText(c.taxRate, lines.cell(row, columns.taxRate));
    page_.setText(c.comments, line.comments);
    page_.setText(c.discount, *stored ? fieldAmount(line.discount) : lines.cell(row, columns.discount));
    picked_ = {page_.text(c.price), line.price, page_.text(c.discount), line.discount};
    showAdding(false);
}

void LineEntry::edit() {
    LineList lines = page_.lines();
    const int row = lines.selectedRow();
    if (row < 0) return;

    const DocumentControls& c = page_.controls();
    const platform::ControlWindow& window = page_.window();
    DocumentLine line = lines.line(row);
    const QString code = page_.text(c.code).toUpper();
    if (window.check(QString::fromUtf8(c.itemBox))->value())
        line.itemCode = code;
    else if (window.check(QString::fromUtf8(c.serviceBox))->value())
        line.serviceCode = code;
    line.description = page_.text(c.description);
    const QString priceText = page_.text(c.price);
    line.price = priceText == picked_.priceText ? picked_.price : platform::CDbl(priceText);
    line.quantity = platform::CDbl(page_.text(c.quantity));
    line.seconds = platform::CDbl(page_.label(c.totalSeconds));
    line.taxRate = platform::CDbl(page_.text(c.taxRate));
    line.comments = page_.text(c.comments);
    const QString discountText = page_.text(c.discount);
    line.discount = discountText == picked_.discountText ? picked_.discount : platform::CDbl(discountText);
    const LineTexts texts{priceText, page_.text(c.quantity), page_.text(c.taxRate), discountText};

    lines.rewrite(row, line, texts);
    page_.showTotals();
    page_.emptyFields({c.code, c.description, c.price, c.quantity, c.comments, c.discount});
    picked_ = {};
    page_.setUnsaved(true);
    showAdding(true);
    untickBoxes();
    page_.field(c.code)->setFocus();
}

void LineEntry::remove() {
    LineList lines = page_.lines();
    const int row = lines.selectedRow();
    if (row < 0) {
        platform::MsgBox(page_.kind().messages.noLineSelected);
        return;
    }
    auto connection = connectOrReport(kConnectProblem);
    if (!connection) return;
    const DocumentTables& tables = page_.kind().tables;
    const DocumentLine line = lines.line(row);
    const bool storedLine = page_.shownIsStored(*connection) && !lines.markedNew(row) && line.lineId > 0;
    if (storedLine && !db::inTransaction(*connection, [&] {
            return deleteDocumentLine(*connection, tables, page_.shownNumber(), line.lineId);
        })) {
        platform::MsgBox(platform::kUnexpectedErrorText);
        return;
    }
    connection.reset();

    lines.remove(row);
    page_.showTotals();
    page_.setUnsaved(true);
    if (storedLine) emit state().documentSaved(page_.kind().document);
}

void LineEntry::boxClicked(CodeKind kind) {
    const DocumentControls& c = page_.controls();
    const bool item = kind == CodeKind::Item;
    platform::ControlWindow& window = page_.window();
    if (window.check(QString::fromUtf8(item ? c.itemBox : c.serviceBox))->value())
        window.check(QString::fromUtf8(item ? c.serviceBox : c.itemBox))->setValue(false);
    lookUp(kind);
}

void LineEntry::lookUp(CodeKind kind) {
    const DocumentControls& c = page_.controls();
    const QString code = page_.text(c.code).toUpper();
    if (code.isEmpty()) return;
    auto connection = connectOrReport(kConnectIssue);
    if (!connection) return;
    const std::optional<CatalogueOffer> offer = catalogueOffer(*connection, kind, code);
    if (!offer) return;
    page_.setText(c.description, offer->name);
    page_.setText(c.comments, offer->description);
    page_.setText(c.price, platform::Str(offer->price));
}

}  // namespace app::documents
