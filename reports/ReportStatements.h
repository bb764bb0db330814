#pragma once
// The statements behind the reports' lists and pop-ups, in one place so that the benchmark
// times the very text the reports run. The lists read each row's columns by their place in
// the select list.

namespace reports {

// Invoice and estimate reports.
// The documents above the numbering seed row numbered ?2 to ?3, by number, at most ?4 of them (all
// for -1), with their customer's name and key (a document whose customer row is missing is not
// listed). ?1: the status listed, or NULL for every status.
inline constexpr const char* kInvoiceRows =
    "select i.invoiceNumber, i.invoiceDate, c.companyName, i.status, c.customerID "
    "from tblInvoices i cross join tblCustomers c on c.customerID = i.customerID "
    "where i.invoiceNumber > ifnull((select MIN(invoiceNumber) from tblInvoices), 0) "
    "and (?1 is null or i.status = ?1) and i.invoiceNumber between ?2 and ?3 order by i.invoiceNumber limit ?4";
inline constexpr const char* kEstimateRows =
    "select e.estimateNumber, e.estimateDate, c.companyName, e.status, c.customerID "
    "from tblEstimates e cross join tblCustomers c on c.customerID = e.customerID "
    "where e.estimateNumber > ifnull((select MIN(estimateNumber) from tblEstimates), 0) "
    "and (?1 is null or e.status = ?1) and e.estimateNumber between ?2 and ?3 order by e.estimateNumber limit ?4";
// The same with the customer's key alone and no name, for a list that holds every customer's name
// by key (kCustomerNames): it leaves out a document whose customer's key is not among them. Looking
// up each document's customer row costs a page read for most of them.
inline constexpr const char* kInvoiceRowsByCustomerKey =
    "select i.invoiceNumber, i.invoiceDate, null, i.status, i.customerID from tblInvoices i "
    "where i.invoiceNumber > ifnull((select MIN(invoiceNumber) from tblInvoices), 0) "
    "and (?1 is null or i.status = ?1) and i.invoiceNumber between ?2 and ?3 order by i.invoiceNumber limit ?4";
inline constexpr const char* kEstimateRowsByCustomerKey =
    "select e.estimateNumber, e.estimateDate, null, e.status, e.customerID from tblEstimates e "
    "where e.estimateNumber > ifnull((select MIN(estimateNumber) from tblEstimates), 0) "
    "and (?1 is null or e.status = ?1) and e.estimateNumber between ?2 and ?3 order by e.estimateNumber limit ?4";

// The least and the greatest number of the documents, by which a long report is read in parts.
inline constexpr const char* kInvoiceNumberBounds =
    "select (select MIN(invoiceNumber) from tblInvoices), (select MAX(invoiceNumber) from tblInvoices)";
inline constexpr const char* kEstimateNumberBounds =
    "select (select MIN(estimateNumber) from tblEstimates), (select MAX(estimateNumber) from tblEstimates)";

// Every customer's name by key, which the invoice and estimate reports repeat.
inline constexpr const char* kCustomerNames = "select customerID, companyName from tblCustomers order by customerID";

// The documents' totals by number, as their lines add up (documentTotal, db/ExactSums.h); a
// document without lines has none. Those of the documents numbered ?1 to ?2: every document's
// in one pass over that range of the lines' index, or, for a status few documents have (?3),
// those documents' through their own lines.
inline constexpr const char* kInvoiceTotals =
    "select invoiceNumber, documentTotal(quantity, price, discount, primaryTax) from tblInvoiceItems "
    "where invoiceNumber between ?1 and ?2 group by invoiceNumber order by invoiceNumber";
inline constexpr const char* kInvoiceTotalsOfStatus =
    "select d.invoiceNumber, documentTotal(l.quantity, l.price, l.discount, l.primaryTax) "
    "from tblInvoices d join tblInvoiceItems l on l.invoiceNumber = d.invoiceNumber "
    "where d.invoiceNumber between ?1 and ?2 and d.status = ?3 group by d.invoiceNumber order by d.invoiceNumber";

inline constexpr const char* kEstimateTotals =
    "select estimateNumber, documentTotal(quantity, price, discount, primaryTax) from tblEstimateItems "
    "where estimateNumber between ?1 and ?2 group by estimateNumber order by estimateNumber";

// Sales tax report: the lines of the open invoices (above the numbering seed row, with their
// customer's row), by invoice and line, from line ?1:?2 to line ?3:?4 (invoice number:line key),
// at most ?5 of them (all for -1), each with its line key and its customer's key last. (The cross
// join keeps the invoices first: the range would otherwise lead the engine to walk every line of
// it.)
inline constexpr const char* kOpenInvoiceLines =
    "select i.invoiceNumber, i.invoiceDate, c.companyName, l.price, l.quantity, l.discount, l.primaryTax, l.lineID, "
    "c.customerID "
    "from tblInvoices i cross join tblInvoiceItems l on l.invoiceNumber = i.invoiceNumber "
    "join tblCustomers c on c.customerID = i.customerID "
    "where i.status = 'Open' and i.invoiceNumber > ifnull((select MIN(invoiceNumber) from tblInvoices), 0) "
    "and i.invoiceNumber between ?1 and ?3 and (i.invoiceNumber > ?1 or l.lineID >= ?2) "
    "and (i.invoiceNumber < ?3 or l.lineID <= ?4) order by i.invoiceNumber, l.lineID limit ?5";
// The same with the customer's key alone and no name, as kInvoiceRowsByCustomerKey.
inline constexpr const char* kOpenInvoiceLinesByCustomerKey =
    "select i.invoiceNumber, i.invoiceDate, null, l.price, l.quantity, l.discount, l.primaryTax, l.lineID, "
    "i.customerID "
    "from tblInvoices i cross join tblInvoiceItems l on l.invoiceNumber = i.invoiceNumber "
    "where i.status = 'Open' and i.invoiceNumber > ifnull((select MIN(invoiceNumber) from tblInvoices), 0) "
    "and i.invoiceNumber between ?1 and ?3 and (i.invoiceNumber > ?1 or l.lineID >= ?2) "
    "and (i.invoiceNumber < ?3 or l.lineID <= ?4) order by i.invoiceNumber, l.lineID limit ?5";

// Customer list and customers by location: the active customers above the placeholder, by key;
// for the customer list those keyed ?1 to ?2, at most ?3 of them (all for -1). (The index on the
// state would lead the engine to sort every active customer for a few rows.)
inline constexpr const char* kActiveCustomers =
    "select companyName, billAddressLine1, billAddressCity, billAddressStateProvince, customerPhone, customerID "
    "from tblCustomers where customerID > 0 and +active = 'Yes' and customerID between ?1 and ?2 "
    "order by customerID limit ?3";
inline constexpr const char* kCustomerKeyBounds =
    "select (select MIN(customerID) from tblCustomers), (select MAX(customerID) from tblCustomers)";
inline constexpr const char* kActiveCustomersOfCity =
    "select companyName, billAddressLine1, billAddressCity, billAddressStateProvince, customerPhone "
    "from tblCustomers where billAddressCity = ? and customerID > 0 and active = 'Yes' order by customerID";

// Every customer's city, the placeholder's "Select Location..." first; neither sorted nor unique.
inline constexpr const char* kCities = "select billAddressCity from tblCustomers order by customerID";
// The first of them that is not empty.
inline constexpr const char* kFirstCity =
    "select billAddressCity from tblCustomers where ifnull(billAddressCity, '') <> '' order by customerID limit 1";

// In-stock and inventory movement reports.
// Deactivated items too, in the order they were added: those keyed ?1 to ?2, at most ?3 of them
// (all for -1), each with the two sums of its stock (app/StockRule.h), then its key.
inline constexpr const char* kItemsBetween =
    "select item.itemID, item.itemName, item.itemDescription, item.unit, item.unitCost, item.unitPrice, %1, "
    "item.lineID from tblInventoryItems item where item.lineID between ?1 and ?2 order by item.lineID limit ?3";

inline constexpr const char* kItemKeyBounds =
    "select (select MIN(lineID) from tblInventoryItems), (select MAX(lineID) from tblInventoryItems)";

inline constexpr const char* kItemNames = "select itemName from tblInventoryItems order by lineID";

// Lines are found by the name they carry, on invoices of every status.
inline constexpr const char* kLinesNamed =
    "select l.itemID, l.description, l.comments, i.invoiceDate, i.invoiceNumber, c.companyName, l.quantity, l.price "
    "from tblInvoiceItems l join tblInvoices i on i.invoiceNumber = l.invoiceNumber "
    "join tblCustomers c on c.customerID = i.customerID where l.description = ? order by l.lineID";

// Customer statement: the invoice's status, its total as its lines add up (documentTotal; none
// without lines) and the sum of its payments, each by the invoice's number.
inline constexpr const char* kInvoicesOfCustomer =
    "select i.invoiceNumber, i.invoiceDate, i.status, "
    "(select documentTotal(quantity, price, discount, primaryTax) from tblInvoiceItems l "
    "where l.invoiceNumber = i.invoiceNumber) as total, "
    "(select exactSum(paymentAmount) from tblPayments p where p.invoiceNumber = i.invoiceNumber) as paid "
    "from tblInvoices i join tblCustomers c on c.customerID = i.customerID "
    "where c.customerID = ? order by i.invoiceNumber";

}  // namespace reports
