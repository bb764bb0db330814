#pragma once
// The statements behind the reports' lists and pop-ups, in one place so that the benchmark
// times the very text the reports run.

namespace reports {

// Invoice and estimate reports.
// A line adds its amount a = quantity × price − discount and its tax primaryTax × a, a missing
// value counting 0; a document without lines has no total. Each listed document sums its own
// lines, a keyed look-up. ?1: the status listed, or NULL for every status.
inline constexpr const char* kInvoiceRows =
    "select d.invoiceNumber as number, d.invoiceDate as date, c.companyName, d.status, "
    "(select SUM(a + rate * a) from (select ifnull(primaryTax, 0) as rate, "
    "ifnull(quantity, 0) * ifnull(price, 0) - ifnull(discount, 0) as a "
    "from tblInvoiceItems l where l.invoiceNumber = d.invoiceNumber)) as total "
    "from tblInvoices d join tblCustomers c on c.customerID = d.customerID "
    "where d.invoiceNumber > ifnull((select MIN(invoiceNumber) from tblInvoices), 0) "
    "and (?1 is null or d.status = ?1) order by d.invoiceNumber";

inline constexpr const char* kEstimateRows =
    "select d.estimateNumber as number, d.estimateDate as date, c.companyName, d.status, "
    "(select SUM(a + rate * a) from (select ifnull(primaryTax, 0) as rate, "
    "ifnull(quantity, 0) * ifnull(price, 0) - ifnull(discount, 0) as a "
    "from tblEstimateItems l where l.estimateNumber = d.estimateNumber)) as total "
    "from tblEstimates d join tblCustomers c on c.customerID = d.customerID "
    "where d.estimateNumber > ifnull((select MIN(estimateNumber) from tblEstimates), 0) "
    "and (?1 is null or d.status = ?1) order by d.estimateNumber";

// Sales tax report.
inline constexpr const char* kOpenInvoiceLines =
    "select i.invoiceNumber, i.invoiceDate, c.companyName, l.price, l.quantity, l.discount, l.primaryTax "
    "from tblInvoices i join tblInvoiceItems l on l.invoiceNumber = i.invoiceNumber "
    "join tblCustomers c on c.customerID = i.customerID "
    "where i.status = 'Open' and i.invoiceNumber > ifnull((select MIN(invoiceNumber) from tblInvoices), 0) "
    "order by i.invoiceNumber, l.lineID";

// Customer list and customers by location.
inline constexpr const char* kActiveCustomers =
    "select companyName, billAddressLine1, billAddressCity, billAddressStateProvince, customerPhone "
    "from tblCustomers where customerID > 0 and active = 'Yes' order by customerID";
inline constexpr const char* kActiveCustomersOfCity =
    "select companyName, billAddressLine1, billAddressCity, billAddressStateProvince, customerPhone "
    "from tblCustomers where billAddressCity = ? and customerID > 0 and active = 'Yes' order by customerID";

// Every customer's city, the placeholder's "Select Location..." first; neither sorted nor unique.
inline constexpr const char* kCities = "select billAddressCity from tblCustomers order by customerID";

// In-stock and inventory movement reports.
// Deactivated items too, in the order they were added.
inline constexpr const char* kItems =
    "select itemID, itemName, itemDescription, unit, unitCost, unitPrice from tblInventoryItems order by lineID";

inline constexpr const char* kItemNames = "select itemName from tblInventoryItems order by lineID";

// Lines are found by the name they carry, on invoices of every status.
inline constexpr const char* kLinesNamed =
    "select l.itemID, l.description, l.comments, i.invoiceDate, i.invoiceNumber, c.companyName, l.quantity, l.price "
    "from tblInvoiceItems l join tblInvoices i on i.invoiceNumber = l.invoiceNumber "
    "join tblCustomers c on c.customerID = i.customerID where l.description = ? order by l.lineID";

// Customer statement: the invoice's total as its lines add up (a = quantity × price − discount,
// plus primaryTax × a; none without lines) and the sum of its payments, each by the invoice's number.
inline constexpr const char* kInvoicesOfCustomer =
    "select i.invoiceNumber, i.invoiceDate, "
    "(select SUM(a + rate * a) from (select ifnull(primaryTax, 0) as rate, "
    "ifnull(quantity, 0) * ifnull(price, 0) - ifnull(discount, 0) as a "
    "from tblInvoiceItems l where l.invoiceNumber = i.invoiceNumber)) as total, "
    "(select SUM(paymentAmount) from tblPayments p where p.invoiceNumber = i.invoiceNumber) as paid "
    "from tblInvoices i join tblCustomers c on c.customerID = i.customerID "
    "where c.customerID = ? order by i.invoiceNumber";

}  // namespace reports
