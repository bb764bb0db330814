/*
 * Describes the estimate to the shared document editor as data: control names, queries, list
 * columns, messages and an enabling table, with one callback that supplies the save-before-new
 * window. The control names are plain text shared with the tab's control table and its event code,
 * so a renamed control must be renamed in all of them. In the enabling table a row's three
 * settings are picked by the state of the shown estimate. For example, a new estimate gives Off
 * for estimateSaveChanges and On for estimateSave, while a stored open one gives the reverse, so
 * no state switches both on.
 */
#include "EstimateDocument.h"
#include "ConfirmSaveEstimate.h"

namespace estimates {

namespace {

using app::documents::EnablingRow;
using enum app::documents::Enabling;

// An estimate has no payments; "Invoice" turns an open or a new one into an invoice. A stored
// estimate that is not "Open" keeps its status pop-up and "Save Changes", so that its status
// can be saved or set back.
const EnablingRow kEnabling[] = {
    // control                          stored Open  stored other  new
    {"estCustomer",                     On,          Off,          On},
    {"estCustomerID",                   On,          Keep,         On},
    {"estimateList",                    On,          Off,          On},
    {"estStatus",                       On,          Keep,         On},
    {"convertEstimateToInvoiceButton",  On,          Off,          On},
    {"estCode",                         On,          Off,          On},
    {"estTerms",                        On,          Off,          On},
    {"estDescription",                  On,          Off,          On},
    {"estPrice",                        On,          Off,          On},
    {"estQuantity",                     On,          Off,          On},
    {"estComments",                     On,          Off,          On},
    {"estDate",                         On,          Off,          On},
    {"estimateItem",                    On,          Off,          On},
    {"estimateService",                 On,          Off,          On},
    {"estimateDeleteEntry",             On,          Off,          On},
    {"estimateAddItem",                 On,          Off,          On},
    {"estimateSaveChanges",             On,          Keep,         Off},
    {"estimateSave",                    Off,         Off,          On},
};

}  // namespace

// The extern declaration in the header gives this const object external linkage. nullptr and -1
// stand for what an estimate does not have, such as a PO number or a project column. The column
// positions must follow the list's headings: 0 is lineID, 4 is Price and 11 is Discount.
// Parameters are bound by position: selectHeader takes the active mark before the number, and
// selectLine takes the line's key before the estimate's number. The %1 in totalTooLarge is the
// place for the limit. The saveBeforeNew lambda asks for the window when it is called, not while
// this object is initialized.
const app::documents::DocumentKind kEstimateDocument{
    .document = app::Document::Estimate,
    .controls =
        {
            .number = "estEstimateNumber",
            .list = "estimateList",
            .customer = "estCustomer",
            .customerId = "estCustomerID",
            .status = "estStatus",
            .date = "estDate",
            .terms = "estTerms",
            .taxRate = "estTaxRate",
            .code = "estCode",
            .itemBox = "estimateItem",
            .serviceBox = "estimateService",
            .description = "estDescription",
            .price = "estPrice",
            .quantity = "estQuantity",
            .discount = "estDiscount",
            .comments = "estComments",
            .lineId = "estLineID",
            .addButton = "estimateAddItem",
            .editButton = "estimateEditItem",
            .saveButton = "estimateSave",
            .saveChangesButton = "estimateSaveChanges",
            .deleteButton = "estimateDeleteEntry",
            .discountTotal = "estDiscountAmount",
            .subTotal = "estSubTotal",
            .taxTotal = "estTaxAmount",
            .total = "estTotal",
            .poNumber = nullptr,
            .fromEstimate = nullptr,
            .fromProject = nullptr,
            .totalSeconds = nullptr,
        },
    .tables =
        {
            .headers = "tblEstimates",
            .lines = "tblEstimateItems",
            .number = "estimateNumber",
            .date = "estimateDate",
            .selectHeader = "SELECT * from tblEstimates WHERE active = ? and estimateNumber = ?",
            .selectLines = "SELECT * from tblEstimateItems WHERE estimateNumber = ? order by lineID",
            .selectLine = "select * from tblEstimateItems where lineID = ? and estimateNumber = ?",
            .poNumber = nullptr,
            .fromEstimate = nullptr,
            .fromProject = nullptr,
            .lineStatus = nullptr,
            .lineProject = nullptr,
        },
    // No project or tracked seconds: the twelve columns end with the rate, comments and discount.
    .columns = {.lineId = 0,
                .itemCode = 1,
                .serviceCode = 2,
                .description = 3,
                .price = 4,
                .quantity = 5,
                .tax = 6,
                .amount = 7,
                .newMark = 8,
                .project = -1,
                .seconds = -1,
                .taxRate = 9,
                .comments = 10,
                .discount = 11},
    .messages =
        {
            .quantityMissing = "Please enter a quantity for this item.",
            .customerMissingOnAdd = "Please select a customer to estimate.",
            .customerMissingOnSave = "Please select a customer for this estimate.",
            .linesMissing = "Please finish creating this Estimate before saving.",
            .atFirst = "You are at your first estimate.",
            .atLast = "You are at your last Estimate. Click 'New' to create a new Estimate.",
            .noLineSelected = "Please select an entry to delete.",
            .totalTooLarge = "This estimate would come to more than %1.",
        },
    .enabling = kEnabling,
    .newDocumentEmptiesDiscount = true,
    .saveBeforeNew = []() -> app::documents::SaveBeforeNew* { return confirmSaveEstimate::instance(); },
};

}  // namespace estimates
