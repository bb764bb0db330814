// The sales tax report: one row per line of every open invoice, with the line's tax.
#include "app/ConnectOrReport.h"
#include "db/Database.h"
#include "db/DocumentArithmetic.h"
#include "platform/controls/Controls.h"
#include "platform/Conversions.h"
#include "reports/ReadingSource.h"
#include "reports/RepeatedTexts.h"
#include "reports/ReportStatements.h"
#include "reports/ReportText.h"
#include "reports/ReportWindow.h"
#include "reports/ReportWindows.h"
#include "reports/TotalledControls.h"
#include <optional>
#include <vector>

namespace reports {

namespace {

// Counted from 0 in the order in which read pushes its columns: number, date, customer, tax, rate.
// The cell format and the window's total both go by it.
constexpr int kTaxColumn = 3;

// The customers' names repeat: each is kept once. The taxes are shown to the cent, and kept so.
class TaxLinesSource : public TwoKeysSource {
public:
    // everyRow reads the customers' names once with the first statement, and the second gives it
    // the least and greatest invoice number, from which it divides the reading into parts.
    TaxLinesSource() : TwoKeysSource(kCustomerNames, kInvoiceNumberBounds) {}
    RowWindow read(db::Connection& connection, RowKey first, RowKey last, int most,
                   const TextsByKey* repeated) const override {
        RowWindow window;
        // Each line kept adds one entry to every column and to the keys, so one index means the
        // same line in all of them.
        std::vector<qint64> numbers;
        std::vector<QDate> days;
        RepeatedTexts customers(repeated);
        std::vector<std::optional<platform::Decimal>> taxes;
        std::vector<std::optional<double>> rates;
        // firstRows passes no texts and everyRow passes those it read beforehand, so the two take
        // different statements; both must give the same fields at the same positions, since one
        // handler reads them.
        connection.forEachRow(repeated ? kOpenInvoiceLinesByCustomerKey : kOpenInvoiceLines,
                              {first.major, first.minor, last.major, last.minor, most}, [&](const db::RowReader& line) {
                                  const RowKey key{line.key(0).value_or(0), line.key(7).value_or(0)};
                                  // Noted before the line can be left out: readPart compares the
                                  // rows given with the keys kept and goes on after the last one
                                  // given, so a dropped line neither ends a part early nor comes
                                  // again.
                                  window.gave(key);
                                  if (!customers.append(line, 8, 2)) return;
                                  numbers.push_back(key.major);
                                  window.keys.push_back(key);
                                  days.push_back(line.day(1));
                                  const platform::Decimal amount =
                                      db::lineAmount(line.decimal(3), line.decimal(4), line.decimal(5));
                                  taxes.emplace_back(db::lineTax(amount, line.decimal(6)));
                                  rates.emplace_back(line.number(6));
                              });
        window.columns.push_back(platform::ListColumn::ofKeys(std::move(numbers)));
        window.columns.push_back(platform::ListColumn::ofDays(std::move(days)));
        window.columns.push_back(customers.take());
        window.columns.push_back(platform::ListColumn::ofCents(taxes));
        window.columns.push_back(platform::ListColumn::ofNumbers(std::move(rates)));
        return window;
    }
};

// The window total adds the taxes as shown, in the list's order; with no row it stays empty.
void listTaxedInvoices(ReportWindow& window) {
    // Without a connection the window is only marked as not read; the clearing below is not
    // reached.
    if (!app::connectOrReport(app::kConnectIssue)) return window.markNotRead();
    window.setRows({});
    platform::Listbox* list = window.reportList();
    list->setColumnFormat(1, platform::shortDateCell);
    list->setColumnFormat(kTaxColumn, platform::moneyCell);
    list->setColumnFormat(4, platform::plainNumberCell);
    window.showRowsOf({std::make_shared<TaxLinesSource>(), kTaxColumn});
}

constexpr auto kSalesTaxReportControls = totalledReportControls("Invoice Number\tDate\tCustomer\tSales Tax Total\tRate");

// Rules, headings and cells share one scale: each heading after the first starts 10 past a rule
// (80 gives 90, 375 gives 385), and the tax cell ends at 470, 5 short of the rule at 475.
constexpr int kSalesTaxSeparators[] = {80, 150, 375, 475};
constexpr PrintText kSalesTaxHeadings[] = {
    {"Invoice", 25}, {"Date", 90}, {"Customer", 160}, {"Sales Tax Total", 385}, {"Rate", 485}};
constexpr RowStep kSalesTaxRowSteps[] = {
    useFont("Monaco"), cellAt(0, 25), cellAt(1, 90), cellAt(2, 160), cellRightAt(3, 470), cellAt(4, 485)};
constexpr TotalBox kSalesTaxTotal{375, 475, "Monaco", {"Total: ", 325}, TotalSource::TotalLabel, 0, 450};
constexpr PrintLayout kSalesTaxPrint{{"Sales Tax Report", 200}, kSalesTaxHeadings, kSalesTaxSeparators, kSalesTaxRowSteps, &kSalesTaxTotal};

// Its window carries the open invoices' title; "Sales Tax Report" is the printout's.
const ReportDescriptor kSalesTax{"reportSalesTax", "Open Invoices Report", kSalesTaxReportControls, "LLLRR", kSalesTaxPrint, nullptr,
                                 listTaxedInvoices};

}  // namespace

void showReportSalesTax() { showReport(kSalesTax); }

}  // namespace reports
