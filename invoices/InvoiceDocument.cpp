/*
 * Describes the invoice to the shared document editor as data: which control plays which part,
 * which tables and columns store it, which messages it shows and which controls are enabled in
 * which state. InvoiceTab builds its page on kInvoiceDocument, and the go-to window looks numbers
 * up through the same tables entry. The two enabling tables serve different moments: kEnabling is
 * part of the description and has a column for each state of the shown invoice, while kPaidLock is
 * applied by InvoiceTab::showPaidState when a stored invoice's paid state is reported. Controls
 * are named by text, so a misspelt name still compiles.
 */
#include "InvoiceDocument.h"
#include "ConfirmSaveInvoice.h"

namespace invoices {

namespace {

using app::documents::EnablingRow;
using enum app::documents::Enabling;

// A stored invoice that is not "Open" keeps its status pop-up, "Save Changes" and "Payment",
// so that its status can be saved or set back; a new one takes no payment.
const EnablingRow kEnabling[] = {
    // control               stored Open  stored other  new
    {"customer",             On,          Off,          On},
    {"customerID",           On,          Keep,         On},
    {"invoiceList",          On,          Off,          On},
    {"popStatus",            On,          Keep,         On},
    {"txtCode",              On,          Off,          On},
    {"txtTerms",             On,          Off,          On},
    {"txtDescription",       On,          Off,          On},
    {"txtPrice",             On,          Off,          On},
    {"txtQuantity",          On,          Off,          On},
    {"txtComments",          On,          Off,          On},
    {"txtPO",                On,          Off,          On},
    {"txtDate",              On,          Off,          On},
    {"invoiceItem",          On,          Off,          On},
    {"invoiceService",       On,          Off,          On},
    {"invoiceSaveChanges",   On,          Keep,         Off},
    {"paymentButton",        On,          Keep,         Off},
    {"invoiceDeleteEntry",   On,          Off,          On},
    {"invoiceAddItem",       On,          Off,          On},
    {"invoiceSave",          Off,         Off,          On},
};

// A paid invoice can no longer be changed; its payments window stays reachable.
const PaidLockRow kPaidLockRows[] = {
    // control               paid   open
    {"invoiceList",          Off,   On},
    {"customer",             Off,   On},
    {"customerID",           Keep,  On},
    {"txtCode",              Off,   On},
    {"txtTerms",             Off,   On},
    {"txtDescription",       Off,   On},
    {"txtPrice",             Off,   On},
    {"txtQuantity",          Off,   On},
    {"txtComments",          Off,   On},
    {"txtPO",                Off,   On},
    {"txtDate",              Off,   On},
    {"invoiceItem",          Off,   On},
    {"invoiceService",       Off,   On},
    {"popStatus",            Off,   On},
    {"invoiceSaveChanges",   Off,   On},
    {"invoiceAddItem",       Off,   On},
    {"invoiceSave",          Off,   On},
};

}  // namespace

// A view of the array above, which lives for the whole run, so the span stays valid; the extern
// declaration in the header makes it visible to InvoiceTab. showPaidState walks the rows and takes
// the paid column for the status "Paid" and the open column for any other text. For example,
// txtPrice is set to Off for "Paid" and to On for "Open". paymentButton has no row, so the lock
// leaves it alone, which is what keeps the payments window reachable.
const std::span<const PaidLockRow> kPaidLock = kPaidLockRows;

// Designated initialisers must follow the order in which the members are declared, so a new entry
// cannot go just anywhere. The values bound to the queries must follow the question marks:
// selectHeader takes the active flag before the number, selectLine the line's id before the
// invoice number. The column indexes count from 0 and must agree with the headings of invoiceList
// in the tab's control table, from lineID at 0 to Discount at 13. saveBeforeNew is a function, so
// the window is asked for when it is called, not when this constant is set up.
const app::documents::DocumentKind kInvoiceDocument{
    .document = app::Document::Invoice,
    .controls =
        {
            .number = "txtInvoiceNumber",
            .list = "invoiceList",
            .customer = "customer",
            .customerId = "customerID",
            .status = "popStatus",
            .date = "txtDate",
            .terms = "txtTerms",
            .taxRate = "txtTaxRate",
            .code = "txtCode",
            .itemBox = "invoiceItem",
            .serviceBox = "invoiceService",
            .description = "txtDescription",
            .price = "txtPrice",
            .quantity = "txtQuantity",
            .discount = "txtDiscount",
            .comments = "txtComments",
            .lineId = "txtLineID",
            .addButton = "invoiceAddItem",
            .editButton = "invoiceEditItem",
            .saveButton = "invoiceSave",
            .saveChangesButton = "invoiceSaveChanges",
            .deleteButton = "invoiceDeleteEntry",
            .discountTotal = "txtDiscountAmount",
            .subTotal = "txtSubTotal",
            .taxTotal = "txtTaxAmount",
            .total = "txtTotal",
            .poNumber = "txtPO",
            .fromEstimate = "txtFromEstimate",
            .fromProject = "txtFromProject",
            .totalSeconds = "txtTotalSeconds",
        },
    .tables =
        {
            .headers = "tblInvoices",
            .lines = "tblInvoiceItems",
            .number = "invoiceNumber",
            .date = "invoiceDate",
            .selectHeader = "SELECT * from tblInvoices WHERE active = ? and invoiceNumber = ?",
            .selectLines = "SELECT * from tblInvoiceItems WHERE invoiceNumber = ? order by lineID",
            .selectLine = "select * from tblInvoiceItems where lineID = ? and invoiceNumber = ?",
            .poNumber = "poNumber",
            .fromEstimate = "fromEstimate",
            .fromProject = "fromProject",
            .lineStatus = "status",
            .lineProject = "fromProject",
        },
    .columns = {.lineId = 0,
                .itemCode = 1,
                .serviceCode = 2,
                .description = 3,
                .price = 4,
                .quantity = 5,
                .tax = 6,
                .amount = 7,
                .newMark = 8,
                .project = 9,
                .seconds = 10,
                .taxRate = 11,
                .comments = 12,
                .discount = 13},
    .messages =
        {
            .quantityMissing = "Please enter a quantity for this item.",
            .customerMissingOnAdd = "Please select a customer to invoice.",
            .customerMissingOnSave = "Please select a customer to invoice.",
            .linesMissing = "Please finish creating this Invoice before saving.",
            .atFirst = "You are at your first invoice.",
            .atLast = "You are at your last Invoice. Click 'New' to create a new Invoice.",
            .noLineSelected = "Please select an entry to delete.",
            .totalTooLarge = "This invoice would come to more than %1.",
        },
    .enabling = kEnabling,
    .newDocumentEmptiesDiscount = false,
    .saveBeforeNew = []() -> app::documents::SaveBeforeNew* { return confirmSaveInvoice::instance(); },
};

}  // namespace invoices
