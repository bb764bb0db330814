// Every list shows the longest texts its columns hold whole, in the list's own font and at its
// window's size, also while its vertical scroll bar narrows it: 35-character company names,
// ten-character dates, amounts up to 999,999,999.99 (a document's total up to
// -999,999,999,999.99), times of many hours, and every heading.
// A list whose columns need more than its width scrolls sideways to the last of them.
// With ordinary values, the lists show their free text, codes and units whole and their figures in
// view, and a text is cut only where the texts beside it have no room to spare. Where the figures
// need more, the free texts give way, then the codes, their headings cut to a readable word, and
// every figure stays whole and in view.
#include "ShownReport.h"
#include "TestEnvironment.h"
#include "app/TabPanel.h"
#include "catalog/ReactivateWindows.h"
#include "customers/CustomerImport.h"
#include "mainwindow/MainWindow.h"
#include "payments/PaymentsWindow.h"
#include "reports/ReportWindow.h"
#include "reports/ReportWindows.h"
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QString kName = QStringLiteral("Northwestern Industrial Supply Corp");
const QString kDate = QStringLiteral("12/31/2024");
const QString kMoney = QStringLiteral("999,999,999.99");
const QString kDocumentTotal = QStringLiteral("-999,999,999,999.99");
const QString kTime = QStringLiteral("999:59:59");
const QString kQuantity = QStringLiteral("1234.25");
const QString kNumber = QStringLiteral("1234567");

// A column whose texts have no longest form (descriptions, codes, addresses) only shows its heading
// whole; its sample is empty.
struct ListCase {
    const char* where;
    const char* list;
    std::function<platform::ControlWindow*()> open;
    QStringList longest;  // one text per column up to the last shown one
};

template <class Window>
platform::ControlWindow* single() {
    Window* window = Window::instance();
    platform::showInFront(window);
    return window;
}

platform::ControlWindow* mainWindowShowing(const char* list) {
    mainwindow::MainWindow* window = mainwindow::MainWindow::instance();
    platform::showInFront(window);
    platform::TabPanel* panel = window->tabPanel(app::kTabPanelName);
    for (int page = 0; page < panel->pageCount(); ++page)
        if (panel->page(page)->isAncestorOf(window->list(list))) panel->setValue(page);
    return window;
}

std::function<platform::ControlWindow*()> onMainWindow(const char* list) {
    return [list] { return mainWindowShowing(list); };
}

std::function<platform::ControlWindow*()> reportWindow(void (*show)(), const char* name) {
    return [show, name] { return testing_support::shownReport(show, name); };
}

const QStringList kDocumentLine{"", "", "", "", kMoney, kQuantity, kMoney, kMoney};
const QStringList kCheckLedger{"Deposit", kDate, kNumber, "", "", "", kMoney, ""};
const QStringList kOtherLedger{"Deposit", kDate, "", "", "", kMoney, "", ""};
const QStringList kStock{"", "", "", "", kMoney, kMoney, kQuantity};
const QStringList kCustomerReport{kName, "", "", "", ""};

const ListCase kCases[] = {
    {"InvoiceTab", "invoiceList", onMainWindow("invoiceList"), kDocumentLine},
    {"EstimateTab", "estimateList", onMainWindow("estimateList"), kDocumentLine},
    {"ProjectsTab", "projectList", onMainWindow("projectList"), {kNumber, kName, "Invoiced", kDate}},
    {"JobList", "ttJobList", onMainWindow("ttJobList"), {"", "", "", "Invoiced", kQuantity, kTime, kMoney}},
    {"CustomersTab", "customerListBox", onMainWindow("customerListBox"), {"", kName, "", "", ""}},
    {"InventoryTab", "inventoryListBox", onMainWindow("inventoryListBox"), kStock},
    {"ServicesTab", "serviceListBox", onMainWindow("serviceListBox"), {"", "", "", "", kMoney, kMoney}},
    {"ReactivateInventory", "inventoryListBox", single<catalog::confirmReactivateInventory>, kStock},
    {"ReactivateServices", "serviceListBox", single<catalog::confirmReactivateService>, {"", "", "", "", kMoney}},
    {"CustomerImport", "cqListBox", single<customers::customerImport>, {kName, "", "", ""}},
    {"Payments", "paymentList", single<payments::paymentsWindow>, {"", kDate, "Credit", kMoney}},
    {"CheckReport", "reportList", reportWindow(reports::showReportCheck, "reportCheck"), kCheckLedger},
    {"ExpendituresReport", "reportList", reportWindow(reports::showReportExpenditures, "reportExpenditures"),
     kCheckLedger},
    {"CashReport", "reportList", reportWindow(reports::showReportCash, "reportCash"), kOtherLedger},
    {"DepositReport", "reportList", reportWindow(reports::showReportDeposit, "reportDeposit"), kOtherLedger},
    {"ByProductReport", "reportList", reportWindow(reports::showReportByProduct, "reportByProduct"), kOtherLedger},
    // The customer shares the room with the item's texts (see OrdinaryValues below).
    {"InventoryMovement", "reportList", reportWindow(reports::showReportInventoryMovement, "reportInventoryMovement"),
     {"", "", "", kDate, kNumber, "", kQuantity, kMoney}},
    {"InStock", "reportList", reportWindow(reports::showReportInStock, "reportInStock"), kStock},
    {"Register", "reportList", reportWindow(reports::showReportRegister, "reportRegister"),
     {kNumber, kDate, kName, kDocumentTotal, "Invoiced"}},
    {"SalesTax", "reportList", reportWindow(reports::showReportSalesTax, "reportSalesTax"),
     {kNumber, kDate, kName, kDocumentTotal, "0.0825"}},
    {"Statement", "reportList", reportWindow(reports::showReportStatement, "reportStatement"),
     {kNumber, kDate, kDocumentTotal, kDocumentTotal, kDocumentTotal}},
    {"CustomerList", "reportList", reportWindow(reports::showReportCustomerList, "reportCustomerList"),
     kCustomerReport},
    {"CustomerByLocation", "reportList",
     reportWindow(reports::showReportCustomerByLocation, "reportCustomerByLocation"),
     kCustomerReport},
};

class LongestTexts : public ::testing::TestWithParam<ListCase> {};

TEST_P(LongestTexts, ShowWholeInTheirColumns) {
    const ListCase& listCase = GetParam();
    platform::ControlWindow* window = listCase.open();
    ASSERT_NE(window, nullptr);
    platform::Listbox* list = window->list(listCase.list);
    QStringList longest = listCase.longest;  // hidden data columns past the shown ones stay empty
    ASSERT_LE(longest.size(), list->columnCount());
    while (longest.size() < list->columnCount()) longest << QString();
    list->deleteAllRows();
    list->addRows(QList<QStringList>(40, longest));  // enough rows for the vertical scroll bar
    list->doItemsLayout();
    QApplication::processEvents();
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());

    for (int column = 0; column < list->columnCount(); ++column) {
        if (list->isColumnHidden(column)) continue;
        SCOPED_TRACE("column " + list->heading(column).toStdString());
        EXPECT_LE(list->header()->sectionSizeHint(column), list->columnWidth(column));
        if (!longest[column].isEmpty()) {
            EXPECT_LE(list->sizeHintForIndex(list->model()->index(0, column)).width(), list->columnWidth(column));
        }
    }
    const int outOfSight = std::max(0, list->header()->length() - list->viewport()->width());
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), outOfSight);
}

std::string caseName(const ::testing::TestParamInfo<ListCase>& info) {
    return info.param.where;
}

INSTANTIATE_TEST_SUITE_P(EveryList, LongestTexts, ::testing::ValuesIn(kCases), caseName);

const QString kDescription = QStringLiteral("Annual support plan, 12 months");  // 30 characters
const QString kCode = QStringLiteral("MWX-4400-BLK");                          // 12 characters, the most
const QString kWidestCode = QStringLiteral("WMWM-WMWM-WM");                    // and of the widest letters
const QString kUnit = QStringLiteral("carton of 12");

struct OrdinaryCase {
    const char* where;
    const char* list;
    std::function<platform::ControlWindow*()> open;
    QStringList row;
    QList<int> whole;    // texts, codes and units shown whole
    QList<int> figures;  // right-aligned, whole and in view without scrolling sideways
    bool scrollBar = true;  // a report's rows need the vertical scroll bar; a document's few lines do not
    QList<int> givingWay = {};  // free texts that give their room to the figures, their headings cut
};

const QString kCheckNumber = QStringLiteral("100000000042");  // 12 characters
const QString kNegativeMoney = QStringLiteral("-999,999,999.99");

const OrdinaryCase kOrdinaryCases[] = {
    {"InvoiceTab", "invoiceList", onMainWindow("invoiceList"),
     {"1", "", "SUP-12", kDescription, "45,000.00", "2", "7,425.00", "90,000.00"}, {3}, {4, 5, 6, 7}, false},
    {"EstimateTab", "estimateList", onMainWindow("estimateList"),
     {"1", "W-100", "", kDescription, "99,999.99", "1", "8,250.00", "99,999.99"}, {3}, {4, 5, 6, 7}},
    // The empty code columns give the description the room their headings do not need.
    {"InvoiceTabScrolling", "invoiceList", onMainWindow("invoiceList"),
     {"1", "", "", kDescription, "99,999.99", "1", "10,000.00", "99,999.99"}, {3}, {4, 5, 6, 7}},
    {"EstimateTabScrolling", "estimateList", onMainWindow("estimateList"),
     {"1", "", "", kDescription, "99,999.99", "1", "10,000.00", "99,999.99"}, {3}, {4, 5, 6, 7}},
    {"CheckReport", "reportList", reportWindow(reports::showReportCheck, "reportCheck"),
     {"Check", kDate, "1042", "Chairs", "Furniture", "Front office", "1,249.99", ""}, {3}, {6}},
    {"ExpendituresReport", "reportList", reportWindow(reports::showReportExpenditures, "reportExpenditures"),
     {"Debit", kDate, "", "Printer paper", "Supplies", "", "86,412.50", ""}, {3}, {6}},
    // A long note gives way to the short texts beside it.
    {"CheckReportWithANote", "reportList", reportWindow(reports::showReportCheck, "reportCheck"),
     {"Check", kDate, "1042", "Office Supplies", "Office Supplies", "Paid from the petty cash box in the front office",
      "1,249.99", ""},
     {3, 4}, {6}},
    {"CashReportWithANote", "reportList", reportWindow(reports::showReportCash, "reportCash"),
     {"Cash", kDate, "Office Supplies", "Office Supplies", "Paid from the petty cash box in the front office",
      "1,249.99", "", "7"},
     {2, 3}, {5}},
    {"InventoryMovement", "reportList", reportWindow(reports::showReportInventoryMovement, "reportInventoryMovement"),
     {"W-100", "Water heater 50 gal", "Gas water heater, 50 gallons", kDate, "1042", "Acme Plumbing Co", "12",
      "1,249.99"},
     {1, 5},  // the item's name and the customer are whole; the comment takes what is left
     {6, 7}},
    {"InventoryMovementLongestCustomer", "reportList",
     reportWindow(reports::showReportInventoryMovement, "reportInventoryMovement"),
     {"W-100", "Valve", "", kDate, "1042", kName, "12", "1,249.99"}, {1, 5}, {6, 7}},
    {"InventoryMovementLongCustomer", "reportList",
     reportWindow(reports::showReportInventoryMovement, "reportInventoryMovement"),
     {kCode, "Water heater", "Gas, 50 gal", kDate, "1042", kName, "12", "1,249.99"}, {0, 1, 2}, {6, 7}},
    {"InStock", "reportList", reportWindow(reports::showReportInStock, "reportInStock"),
     {"W-100", "Water heater 50 gal", "Gas water heater, 50 gallons", "each", "612.40", "899.00", "25"},
     {1, 2, 4},  // Unit Cost is whole but stays left-aligned, as the report has always shown it
     {5, 6}},
    {"InStockLongCode", "reportList", reportWindow(reports::showReportInStock, "reportInStock"),
     {kCode, "Water heater 50 gal", "Gas water heater, 50 gallons", kUnit, "612.40", "899.00", "25"}, {0, 1, 3, 4},
     {5, 6}},
    {"InventoryTab", "inventoryListBox", onMainWindow("inventoryListBox"),
     {kCode, "Water heater 50 gal", "Gas water heater, 50 gallons", kUnit, "612.40", "899.00", "25"}, {0, 1, 3},
     {4, 5, 6}},
    {"ReactivateInventory", "inventoryListBox", single<catalog::confirmReactivateInventory>,
     {kCode, "Water heater", "Gas, 50 gal", kUnit, "612.40", "899.00", "25"}, {0, 1, 2, 3}, {4, 5, 6}},
    {"ServicesTab", "serviceListBox", onMainWindow("serviceListBox"),
     {kCode, "Water heater install", "Install of a gas water heater", kUnit, "612.40", "899.00"}, {0, 1, 3}, {4, 5}},
    {"ReactivateServices", "serviceListBox", single<catalog::confirmReactivateService>,
     {kCode, "Water heater install", "Gas, 50 gal", kUnit, "899.00"}, {0, 1, 2, 3}, {4}},
    {"JobList", "ttJobList", onMainWindow("ttJobList"),
     {"1", kCode, "Install", "Invoiced", "85.00", "12:00:00", "1,020.00"}, {1, 2}, {6}},
    // A 12-character check number and a wide amount leave the free texts less than their headings.
    {"CheckReportLongCheckNumber", "reportList", reportWindow(reports::showReportCheck, "reportCheck"),
     {"Check", kDate, kCheckNumber, "Chairs", "Furniture", "Front office", "1,234,567.89", ""}, {}, {1, 2, 6}, true,
     {3, 4, 5}},
    {"CheckReportLongCheckNumberWidestAmount", "reportList", reportWindow(reports::showReportCheck, "reportCheck"),
     {"Check", kDate, kCheckNumber, "Chairs", "Furniture", "Front office", kMoney, ""}, {}, {1, 2, 6}, true,
     {3, 4, 5}},
    {"ExpendituresReportLongCheckNumber", "reportList",
     reportWindow(reports::showReportExpenditures, "reportExpenditures"),
     {"Debit", kDate, kCheckNumber, "Printer paper", "Supplies", "", "1,234,567.89", ""}, {}, {1, 2, 6}, true,
     {3, 4, 5}},
    {"ExpendituresReportLongCheckNumberNegativeAmount", "reportList",
     reportWindow(reports::showReportExpenditures, "reportExpenditures"),
     {"Debit", kDate, kCheckNumber, "Printer paper", "Supplies", "", kNegativeMoney, ""}, {}, {1, 2, 6}, true,
     {3, 4, 5}},
    {"CashReportWidestAmount", "reportList", reportWindow(reports::showReportCash, "reportCash"),
     {"Cash", kDate, "Office Supplies", "Office Supplies", "Front office", kNegativeMoney, "", "7"}, {}, {1, 5}, true,
     {2, 3, 4}},
    // Item and service codes of 12 characters beside amounts of 9 digits: the description gives
    // way, then the codes, and every figure stays in view.
    {"InvoiceTabLongCodes", "invoiceList", onMainWindow("invoiceList"),
     {"1", kWidestCode, kWidestCode, kDescription, kMoney, kQuantity, kMoney, kMoney}, {}, {4, 5, 6, 7}, false,
     {1, 2, 3}},
    {"EstimateTabLongCodes", "estimateList", onMainWindow("estimateList"),
     {"1", kWidestCode, kWidestCode, kDescription, kMoney, kQuantity, kMoney, kMoney}, {}, {4, 5, 6, 7}, false,
     {1, 2, 3}},
};

// As the header draws it: the heading's text in the header's font between the style's margins.
bool headingShownWhole(const platform::Listbox* list, int column) {
    const int margins = 2 * list->header()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list->header());
    return list->header()->fontMetrics().horizontalAdvance(list->heading(column)) + margins <= list->columnWidth(column);
}

// A heading that gave way still shows its first word, or the first four letters of it.
bool headingKeepsAWord(const platform::Listbox* list, int column) {
    const int margins = 2 * list->header()->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, list->header());
    const QString heading = list->heading(column);
    const QString shown =
        list->header()->fontMetrics().elidedText(heading, Qt::ElideRight, list->columnWidth(column) - margins);
    return shown.startsWith(heading.section(u' ', 0, 0).left(4));
}

void PrintTo(const OrdinaryCase& ordinary, std::ostream* out) { *out << ordinary.where; }

class OrdinaryValues : public ::testing::TestWithParam<OrdinaryCase> {};

TEST_P(OrdinaryValues, ShowTheirTextsWholeAndTheirFiguresInView) {
    const OrdinaryCase& ordinary = GetParam();
    platform::ControlWindow* window = ordinary.open();
    ASSERT_NE(window, nullptr);
    platform::Listbox* list = window->list(ordinary.list);
    QStringList row = ordinary.row;
    while (row.size() < list->columnCount()) row << QString();
    list->deleteAllRows();
    list->addRows(QList<QStringList>(ordinary.scrollBar ? 40 : 6, row));
    list->doItemsLayout();
    QApplication::processEvents();
    ASSERT_EQ(list->horizontalScrollBar()->value(), 0);
    ASSERT_EQ(list->verticalScrollBar()->isVisible(), ordinary.scrollBar);

    const auto shownWhole = [list](int column) {
        return list->sizeHintForIndex(list->model()->index(0, column)).width() <= list->columnWidth(column);
    };
    for (int column = 0; column < list->columnCount(); ++column) {
        if (!list->isColumnHidden(column) && !ordinary.givingWay.contains(column)) {
            EXPECT_TRUE(headingShownWhole(list, column)) << list->heading(column).toStdString();
        }
    }
    for (const int column : ordinary.givingWay)
        EXPECT_TRUE(headingKeepsAWord(list, column)) << list->heading(column).toStdString();
    for (const int column : ordinary.whole)
        EXPECT_TRUE(shownWhole(column)) << list->cell(0, column).toStdString();
    for (const int column : ordinary.figures) {
        SCOPED_TRACE("column " + list->heading(column).toStdString());
        EXPECT_EQ(list->columnAlignment(column), 3);
        EXPECT_TRUE(shownWhole(column));
        EXPECT_LE(list->columnViewportPosition(column) + list->columnWidth(column), list->viewport()->width());
    }
}

std::string ordinaryName(const ::testing::TestParamInfo<OrdinaryCase>& info) { return info.param.where; }

INSTANTIATE_TEST_SUITE_P(TheirOwnSize, OrdinaryValues, ::testing::ValuesIn(kOrdinaryCases), ordinaryName);

}  // namespace
