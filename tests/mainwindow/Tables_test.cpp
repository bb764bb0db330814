// The main window's control tables, built on a bare control window: every tab's controls
// exist by name where they belong, look as they should at creation, and reach their handlers.
#include "app/Pictures.h"
#include "mainwindow/tables/CustomersTabTable.h"
#include "mainwindow/tables/EstimateTabTable.h"
#include "mainwindow/tables/InventoryTabTable.h"
#include "mainwindow/tables/InvoiceTabTable.h"
#include "mainwindow/tables/ProjectsTabTable.h"
#include "mainwindow/tables/TabPanelTable.h"
#include "platform/controls/ControlWindow.h"
#include <QHeaderView>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::ControlKind;
using platform::EventKind;
using K = ControlKind;
using E = EventKind;

enum State : unsigned {
    Hidden = 1 << 0,
    Disabled = 1 << 1,
    Bold = 1 << 2,
    Default = 1 << 3,
    Cancel = 1 << 4,
    ReadOnly = 1 << 5,
    Centred = 1 << 6,
    RightAligned = 1 << 7,
    Small = 1 << 8,      // 10 instead of 12
    MultiLine = 1 << 9,  // fields: several lines; labels: wrapped
};

// What a control looks like at creation; every state not named is the default one.
struct Expected {
    const char* name;
    ControlKind kind;
    QRect rect;           // window coordinates
    const char* caption;  // pop-up items joined by "\r", list headings by "\t"
    unsigned state = 0;
    int limit = 0;        // edit fields only
};

struct ExpectedList {
    const char* name;
    int columns;
    std::vector<int> hiddenColumns;
};

struct ExpectedBinding {
    const char* control;
    EventKind kind;
    const char* handler;
};

// ---- Estimate (page 0) ----

const Expected kEstimate[] = {
    {"GroupBox2", K::GroupBox, {38, 60, 659, 552}, "Estimate Data"},
    {"StaticText2", K::Label, {47, 145, 46, 20}, "Bill To:"},
    {"estCustomer", K::PopupMenu, {47, 163, 145, 19}, "Select Customer..."},
    {"estCustomerID", K::PopupMenu, {204, 163, 50, 20}, "", Hidden},
    {"estStatus", K::PopupMenu, {599, 108, 80, 20}, "Open\rInvoiced\rVoid"},
    {"StaticText23", K::Label, {599, 90, 95, 20}, "Estimate Status:"},
    {"estDate", K::EditField, {327, 107, 80, 22}, nullptr},
    {"StaticText26", K::Label, {48, 90, 71, 20}, "Estimate #:", Bold},
    {"estimateNavigate", K::LittleArrows, {126, 109, 13, 23}, ""},
    {"estEstimateNumber", K::Label, {47, 111, 66, 20}, "", RightAligned},
    {"estLineID", K::Label, {430, 107, 50, 20}, "", Hidden},
    {"estCode", K::EditField, {47, 221, 110, 22}, ""},
    {"estDescription", K::EditField, {47, 271, 291, 22}, "", 0, 41},
    {"estPrice", K::EditField, {351, 271, 69, 22}, ""},
    {"estComments", K::EditField, {47, 320, 513, 22}, ""},
    {"StaticText20", K::Label, {48, 299, 147, 22}, "Comments On This Item:"},
    {"estimateItem", K::CheckBox, {176, 200, 80, 20}, "Item"},
    {"estimateService", K::CheckBox, {176, 225, 80, 20}, "Service"},
    {"StaticText22", K::Label, {351, 200, 40, 20}, "Terms:"},
    {"estTerms", K::EditField, {351, 221, 139, 22}, ""},
    {"estTaxRate", K::EditField, {502, 221, 58, 22}, ""},
    {"StaticText116", K::Label, {502, 250, 58, 20}, "Discount:"},
    {"estimateAddItem", K::PushButton, {572, 221, 115, 21}, "Add Item", Default},
    {"estimateEditItem", K::PushButton, {572, 254, 115, 20}, "Edit Item", Disabled},
    {"estimateSaveChanges", K::PushButton, {573, 286, 113, 20}, "Save Changes", Hidden | Disabled},
    {"estimateSave", K::PushButton, {572, 286, 115, 20}, "Save Estimate"},
    {"estimateDeleteEntry", K::PushButton, {572, 318, 115, 20}, "Delete Entry"},
    {"estimateList", K::Listbox, {48, 358, 639, 168},
     "lineID\tItem Code\tService Code\tDescription\tPrice\tQuantity\tTax\tAmount\tNew Item\tTax Rate\tComments\tDiscount"},
    {"StaticText118", K::Label, {278, 528, 179, 20}, "(Double-click an item to edit...)", Centred | Small},
    {"estDiscountAmount", K::Label, {604, 528, 65, 20}, "", RightAligned},
    {"StaticText27", K::Label, {504, 548, 60, 20}, "Sub Total:"},
    {"estTaxAmount", K::Label, {604, 568, 65, 20}, "", RightAligned},
    {"StaticText29", K::Label, {504, 588, 60, 20}, "Total:", Bold},
    {"estTotal", K::Label, {604, 588, 65, 20}, "", Bold | RightAligned},
    {"PushButton29", K::PushButton, {48, 538, 75, 20}, "New", Bold},
    {"PushButton16", K::PushButton, {150, 538, 75, 20}, "Print"},
    {"convertEstimateToInvoiceButton", K::PushButton, {48, 576, 75, 20}, "Invoice"},
};

const ExpectedList kEstimateLists[] = {
    {"estimateList", 12, {0, 8, 9, 10, 11}},
};

const ExpectedBinding kEstimateBindings[] = {
    {"estCustomer", E::Change, "estCustomer_Change"},
    {"estPrice", E::TextChange, "estPrice_TextChange"},
    {"estQuantity", E::TextChange, "estQuantity_TextChange"},
    {"estDiscount", E::TextChange, "estDiscount_TextChange"},
    {"estTaxRate", E::TextChange, "estTaxRate_TextChange"},
    {"estStatus", E::Change, "estStatus_Change"},
    {"estDate", E::Open, "estDate_Open"},
    {"estimateAddItem", E::Action, "estimateAddItem_Action"},
    {"estimateEditItem", E::Action, "estimateEditItem_Action"},
    {"estimateNavigate", E::Up, "estimateNavigate_Up"},
    {"estimateNavigate", E::Down, "estimateNavigate_Down"},
    {"PushButton16", E::Action, "PushButton16_Action"},
    {"convertEstimateToInvoiceButton", E::Action, "convertEstimateToInvoiceButton_Action"},
    {"estimateItem", E::Action, "estimateItem_Action"},
    {"estimateService", E::Action, "estimateService_Action"},
    {"estimateList", E::Open, "estimateList_Open"},
    {"estimateList", E::DoubleClick, "estimateList_DoubleClick"},
    {"estimateList", E::CellBackgroundPaint, "estimateList_CellBackgroundPaint"},
    {"PushButton29", E::Action, "PushButton29_Action"},
    {"estimateSaveChanges", E::Action, "estimateSaveChanges_Action"},
    {"estimateSave", E::Action, "estimateSave_Action"},
    {"estimateDeleteEntry", E::Action, "estimateDeleteEntry_Action"},
};

// ---- Invoice (page 1) ----

const Expected kInvoice[] = {
    {"GroupBox1", K::GroupBox, {38, 60, 659, 552}, "Invoice Data"},
    {"customer", K::PopupMenu, {47, 163, 145, 19}, "Select Customer..."},
    {"customerID", K::PopupMenu, {204, 163, 62, 19}, "", Hidden},
    {"popStatus", K::PopupMenu, {599, 108, 80, 20}, "Open\rPaid\rVoid"},
    {"StaticText13", K::Label, {327, 90, 80, 20}, "Invoice Date:"},
    {"txtDate", K::EditField, {327, 107, 80, 22}, nullptr},
    {"StaticText8", K::Label, {48, 90, 60, 20}, "Invoice #:", Bold},
    {"invoiceNavigate", K::LittleArrows, {115, 110, 13, 23}, ""},
    {"txtInvoiceNumber", K::Label, {47, 111, 55, 20}, "", RightAligned},
    {"txtFromEstimate", K::Label, {450, 90, 100, 20}, "", Hidden},
    {"StaticText102", K::Label, {47, 145, 46, 20}, "Bill To:", Bold},
    {"txtFromProject", K::Label, {450, 122, 100, 20}, "", Hidden},
    {"txtTotalSeconds", K::Label, {450, 158, 100, 20}, "", Hidden},
    {"StaticText3", K::Label, {47, 200, 110, 20}, "Item/Service Code:"},
    {"txtCode", K::EditField, {47, 221, 110, 22}, ""},
    {"txtPO", K::EditField, {290, 221, 76, 22}, ""},
    {"txtDescription", K::EditField, {47, 271, 291, 22}, "", 0, 41},
    {"txtQuantity", K::EditField, {432, 271, 58, 22}, ""},
    {"txtDiscount", K::EditField, {502, 271, 58, 22}, ""},
    {"txtComments", K::EditField, {47, 320, 513, 22}, ""},
    {"StaticText1", K::Label, {48, 299, 147, 22}, "Comments On This Item:"},
    {"StaticText38", K::Label, {290, 200, 30, 20}, "PO #:"},
    {"txtTerms", K::EditField, {378, 221, 112, 22}, ""},
    {"invoiceService", K::CheckBox, {176, 225, 80, 20}, "Service"},
    {"invoiceItem", K::CheckBox, {176, 200, 80, 20}, "Item"},
    {"txtLineID", K::Label, {176, 247, 50, 20}, "", Hidden},
    {"txtTaxRate", K::EditField, {502, 221, 58, 22}, ""},
    {"StaticText113", K::Label, {502, 250, 58, 20}, "Discount:"},
    {"invoiceAddItem", K::PushButton, {572, 221, 115, 21}, "Add Item", Default},
    {"invoiceEditItem", K::PushButton, {572, 254, 115, 20}, "Edit Item", Disabled},
    {"invoiceSaveChanges", K::PushButton, {573, 286, 113, 20}, "Save Changes", Hidden | Disabled},
    {"invoiceSave", K::PushButton, {572, 286, 115, 20}, "Save Invoice"},
    {"invoiceDeleteEntry", K::PushButton, {572, 318, 115, 20}, "Delete Entry"},
    {"invoiceList", K::Listbox, {48, 358, 639, 168},
     "lineID\tItem Code\tService Code\tDescription\tPrice\tQuantity\tTax\tAmount\tNew Item\tTT ProjectID\t"
     "TotalSeconds\tTax Rate\tComments\tDiscount"},
    {"StaticText117", K::Label, {278, 528, 179, 20}, "(Double-click an item to edit...)", Centred | Small},
    {"StaticText15", K::Label, {504, 528, 60, 20}, "Discount:"},
    {"txtDiscountAmount", K::Label, {604, 528, 65, 20}, "", RightAligned},
    {"txtSubTotal", K::Label, {604, 548, 65, 20}, "", RightAligned},
    {"StaticText11", K::Label, {504, 568, 60, 20}, "Tax:"},
    {"StaticText12", K::Label, {504, 588, 60, 20}, "Total:", Bold},
    {"txtTotal", K::Label, {604, 588, 65, 20}, "", Bold | RightAligned},
    {"PushButton8", K::PushButton, {48, 538, 75, 20}, "New", Bold},
    {"PushButton9", K::PushButton, {150, 538, 75, 20}, "Print"},
    {"paymentButton", K::PushButton, {48, 576, 75, 20}, "Payment"},
};

const ExpectedList kInvoiceLists[] = {
    {"invoiceList", 14, {0, 8, 9, 10, 11, 12, 13}},
};

const ExpectedBinding kInvoiceBindings[] = {
    {"customer", E::Change, "customer_Change"},
    {"txtPO", E::TextChange, "txtPO_TextChange"},
    {"txtPrice", E::TextChange, "txtPrice_TextChange"},
    {"txtQuantity", E::TextChange, "txtQuantity_TextChange"},
    {"txtDiscount", E::TextChange, "txtDiscount_TextChange"},
    {"txtTaxRate", E::TextChange, "txtTaxRate_TextChange"},
    {"popStatus", E::Change, "popStatus_Change"},
    {"txtDate", E::Open, "txtDate_Open"},
    {"invoiceAddItem", E::Action, "invoiceAddItem_Action"},
    {"invoiceEditItem", E::Action, "invoiceEditItem_Action"},
    {"invoiceNavigate", E::Up, "invoiceNavigate_Up"},
    {"invoiceNavigate", E::Down, "invoiceNavigate_Down"},
    {"PushButton9", E::Action, "PushButton9_Action"},
    {"paymentButton", E::Action, "paymentButton_Action"},
    {"invoiceService", E::Action, "invoiceService_Action"},
    {"invoiceItem", E::Action, "invoiceItem_Action"},
    {"invoiceList", E::Open, "invoiceList_Open"},
    {"invoiceList", E::DoubleClick, "invoiceList_DoubleClick"},
    {"invoiceList", E::CellBackgroundPaint, "invoiceList_CellBackgroundPaint"},
    {"PushButton8", E::Action, "PushButton8_Action"},
    {"invoiceSaveChanges", E::Action, "invoiceSaveChanges_Action"},
    {"invoiceSave", E::Action, "invoiceSave_Action"},
    {"invoiceDeleteEntry", E::Action, "invoiceDeleteEntry_Action"},
};

// ---- Projects (page 2) ----

const Expected kProjects[] = {
    {"timeNewJob", K::PushButton, {38, 60, 90, 20}, "New Project"},
    {"convertToInvoiceButton", K::PushButton, {547, 60, 150, 20}, "Convert to Invoice", Disabled},
    {"GroupBox3", K::GroupBox, {38, 107, 659, 171}, "Time Tracking Projects"},
    {"projectList", K::Listbox, {54, 137, 625, 125}, "Project ID\tClient\tStatus\tStarting Date"},
    {"StaticText21", K::Label, {208, 258, 316, 20},
     "(Double-click a project to edit or enable Conversion to Invoice...)", Centred | Small},
    {"GroupBox16", K::GroupBox, {38, 299, 659, 313}, "Edit Project"},
    {"StaticText106", K::Label, {596, 326, 80, 20}, "Project Status:"},
    {"projectCustomer", K::PopupMenu, {54, 347, 145, 19}, "Select Customer...", Disabled},
    {"projectCustomerID", K::PopupMenu, {211, 347, 50, 20}, "", Hidden | Disabled},
    {"ttProjectID", K::EditField, {350, 347, 80, 22}, "", Disabled},
    {"projectStatus", K::PopupMenu, {596, 347, 80, 20}, "Open\rInvoiced", Disabled},
    {"ttJobID", K::Label, {511, 367, 43, 20}, "", Hidden},
    {"StaticText105", K::Label, {146, 378, 80, 20}, "Billing Rate:"},
    {"ttCode", K::EditField, {54, 399, 80, 22}, "", Disabled},
    {"ttRate", K::EditField, {146, 399, 80, 22}, "", Disabled},
    {"ttComments", K::EditField, {474, 399, 80, 22}, "", Hidden | Disabled},
    {"ttStartDate", K::EditField, {596, 399, 80, 22}, "", Disabled | ReadOnly},
    {"StaticText108", K::Label, {55, 430, 100, 22}, "Job Description:"},
    {"StaticText112", K::Label, {474, 430, 80, 20}, "End Time"},
    {"ttDescription", K::EditField, {55, 453, 294, 22}, "", Disabled},
    {"ttStartTime", K::EditField, {382, 453, 80, 22}, "", Disabled | ReadOnly},
    {"ttEndTime", K::EditField, {474, 453, 80, 22}, "", Disabled | ReadOnly},
    {"ttEndDate", K::EditField, {596, 453, 80, 22}, "", Disabled | ReadOnly},
    {"ttJobList", K::Listbox, {54, 496, 500, 100},
     "Job ID\tService ID\tJob Description\tStatus\tRate\tTime\tAmount", Disabled},
    {"ttStartButton", K::PushButton, {576, 495, 100, 20}, "Start", Disabled},
    {"ttPauseButton", K::PushButton, {576, 538, 100, 20}, "Stop", Disabled},
    {"ttClearFields", K::PushButton, {576, 576, 100, 20}, "Clear Fields", Disabled},
    {"StaticText119", K::Label, {209, 593, 179, 20}, "(Double-click an item to edit...)", Centred | Small},
};

const ExpectedList kProjectsLists[] = {
    {"projectList", 4, {}},
    {"ttJobList", 7, {0}},
};

const ExpectedBinding kProjectsBindings[] = {
    {"projectList", E::DoubleClick, "projectList_DoubleClick"},
    {"projectList", E::CellBackgroundPaint, "projectList_CellBackgroundPaint"},
    {"timeNewJob", E::Action, "timeNewJob_Action"},
    {"convertToInvoiceButton", E::Action, "convertToInvoiceButton_Action"},
    {"ttCode", E::LostFocus, "ttCode_LostFocus"},
    {"ttRate", E::TextChange, "ttRate_TextChange"},
    {"projectCustomer", E::Change, "projectCustomer_Change"},
    {"ttJobList", E::Open, "ttJobList_Open"},
    {"ttJobList", E::DoubleClick, "ttJobList_DoubleClick"},
    {"ttJobList", E::CellBackgroundPaint, "ttJobList_CellBackgroundPaint"},
    {"ttStartButton", E::Action, "ttStartButton_Action"},
    {"ttPauseButton", E::Action, "ttPauseButton_Action"},
    {"ttClearFields", E::Action, "ttClearFields_Action"},
};

// ---- Customers (page 3) ----

const Expected kCustomers[] = {
    {"txtInvoice", K::Label, {47, 108, 55, 20}, "1001", Bold | RightAligned},
    {"remainingBalance", K::Label, {47, 559, 100, 20}, "", Bold | RightAligned},
    {"GroupBox4", K::GroupBox, {38, 60, 659, 403}, "Add/Modify Customer Data"},
    {"StaticText33", K::Label, {44, 90, 100, 20}, "Company Name:"},
    {"txtCustomerCompany", K::EditField, {44, 111, 169, 22}, "", 0, 35},
    {"txtCustomerContact", K::EditField, {44, 157, 169, 22}, ""},
    {"StaticText37", K::Label, {44, 273, 100, 20}, "Email Address:"},
    {"txtCustomerTerms", K::EditField, {44, 340, 167, 22}, ""},
    {"txtPrimaryTax", K::EditField, {44, 386, 45, 22}, ""},
    {"StaticText50", K::Label, {153, 365, 66, 20}, "Secondary:", Hidden | Disabled},
    {"txtSecondaryTax", K::EditField, {153, 386, 45, 22}, "", Hidden | Disabled},
    {"StaticText101", K::Label, {55, 411, 134, 40}, "Please use a decimal point. For example, 6% would be 0.06",
     MultiLine | Small},
    {"GroupBox6", K::GroupBox, {225, 90, 467, 324}, "Billing/Shipping Addresses"},
    {"txtCustomerBillLine1", K::EditField, {238, 144, 163, 22}, ""},
    {"txtCustomerBillLine2", K::EditField, {238, 178, 163, 22}, ""},
    {"txtCustomerBillCity", K::EditField, {238, 230, 75, 22}, ""},
    {"StaticText46", K::Label, {238, 306, 100, 20}, "Zip/Postal Code:"},
    {"txtCustomerBillCountry", K::EditField, {238, 376, 75, 22}, ""},
    {"PushButton1", K::PushButton, {421, 145, 85, 20}, "Copy >>>", Bold},
    {"StaticText43", K::Label, {526, 121, 100, 20}, "Ship To Address:"},
    {"txtCustomerShipLine2", K::EditField, {526, 177, 163, 22}, ""},
    {"txtCustomerShipCity", K::EditField, {526, 228, 75, 22}, ""},
    {"StaticText45", K::Label, {526, 257, 100, 20}, "State/Province:"},
    {"txtCustomerShipZip", K::EditField, {526, 327, 75, 22}, ""},
    {"StaticText97", K::Label, {526, 355, 100, 20}, "Country:"},
    {"PushButton2", K::PushButton, {238, 429, 82, 21}, "AB Import"},
    {"PushButton7", K::PushButton, {360, 429, 82, 21}, "Notes", Hidden | Disabled},
    {"customerSave", K::PushButton, {482, 429, 83, 22}, "Save", Default},
    {"customerEdit", K::PushButton, {486, 430, 83, 20}, "Update", Default | Hidden | Disabled},
    {"PushButton3", K::PushButton, {604, 430, 83, 20}, "Cancel", Cancel},
    {"GroupBox5", K::GroupBox, {38, 475, 659, 137}, "Edit Existing Customers"},
    {"customerListBox", K::Listbox, {44, 495, 645, 93}, "Customer #\tCompany Name\tCity\tState\tPhone"},
    {"StaticText48", K::Label, {281, 583, 201, 20}, "(Double-click a customer entry to edit...)", Centred | Small},
    {"txtCustomeriD", K::Label, {44, 79, 56, 11}, "", Hidden},
};

const ExpectedList kCustomersLists[] = {
    {"customerListBox", 5, {0}},
};

const ExpectedBinding kCustomersBindings[] = {
    {"txtPrimaryTax", E::TextChange, "txtPrimaryTax_TextChange"},
    {"PushButton1", E::Action, "PushButton1_Action"},
    {"PushButton3", E::Action, "PushButton3_Action"},
    {"customerEdit", E::Action, "customerEdit_Action"},
    {"customerListBox", E::DoubleClick, "customerListBox_DoubleClick"},
    {"customerListBox", E::CellBackgroundPaint, "customerListBox_CellBackgroundPaint"},
    {"customerSave", E::Action, "customerSave_Action"},
    {"PushButton2", E::Action, "PushButton2_Action"},
};

// ---- Inventory (page 4) ----

const Expected kInventory[] = {
    {"GroupBox7", K::GroupBox, {38, 60, 659, 335}, "Add/Edit Inventory Items"},
    {"txtItemID", K::EditField, {59, 112, 110, 24}, "", 0, 12},
    {"txtItemName", K::EditField, {59, 162, 207, 22}, "", 0, 41},
    {"txtItemComment", K::EditField, {59, 212, 207, 135}, "", MultiLine},
    {"StaticText55", K::Label, {59, 92, 60, 16}, "Item ID:"},
    {"StaticText57", K::Label, {59, 192, 97, 17}, "Description:", MultiLine},
    {"txtUnitCost", K::EditField, {405, 112, 53, 24}, ""},
    {"txtInStock", K::EditField, {518, 162, 53, 24}, ""},
    {"StaticText66", K::Label, {518, 92, 73, 16}, "Price per:"},
    {"itemEdit", K::PushButton, {496, 313, 85, 20}, "Update", Disabled},
    {"itemAdd", K::PushButton, {401, 313, 85, 20}, "Add Item", Default},
    {"itemCancel", K::PushButton, {401, 359, 85, 20}, "Cancel", Cancel},
    {"itemDeactivate", K::PushButton, {496, 359, 85, 20}, "Deactivate"},
    {"GroupBox11", K::GroupBox, {38, 415, 659, 197}, "Inventory Items"},
    {"inventoryListBox", K::Listbox, {44, 438, 648, 150},
     "ItemID\tItem Name\tDescription\tUnit\tUnit Cost\tPrice\tIn Stock"},
    {"StaticText67", K::Label, {250, 589, 234, 19}, "Double Click an item to edit that item", Centred | Small},
};

const ExpectedList kInventoryLists[] = {
    {"inventoryListBox", 7, {}},
};

const ExpectedBinding kInventoryBindings[] = {
    {"txtUnitCost", E::TextChange, "txtUnitCost_TextChange"},
    {"txtUnitPrice", E::TextChange, "txtUnitPrice_TextChange"},
    {"txtInStock", E::TextChange, "txtInStock_TextChange"},
    {"itemAdd", E::Action, "itemAdd_Action"},
    {"itemEdit", E::Action, "itemEdit_Action"},
    {"itemCancel", E::Action, "itemCancel_Action"},
    {"itemDeactivate", E::Action, "itemDeactivate_Action"},
    {"inventoryListBox", E::Open, "inventoryListBox_Open"},
    {"inventoryListBox", E::DoubleClick, "inventoryListBox_DoubleClick"},
    {"inventoryListBox", E::CellBackgroundPaint, "inventoryListBox_CellBackgroundPaint"},
};

// ---- Services (page 5) ----

const Expected kServices[] = {
    {"GroupBox10", K::GroupBox, {38, 60, 659, 335}, "Add/Edit Services"},
    {"txtServiceID", K::EditField, {59, 112, 110, 24}, "", 0, 12},
    {"txtServiceName", K::EditField, {59, 162, 207, 22}, "", 0, 41},
    {"txtServiceComment", K::EditField, {59, 212, 207, 156}, "", MultiLine},
    {"StaticText65", K::Label, {59, 92, 60, 16}, "Service ID:"},
    {"StaticText68", K::Label, {59, 142, 73, 16}, "Item Name:"},
    {"StaticText69", K::Label, {59, 192, 97, 17}, "Comment:", MultiLine},
    {"txtServicePrice", K::EditField, {521, 112, 53, 24}, ""},
    {"txtServiceUnit", K::EditField, {403, 160, 53, 24}, ""},
    {"serviceEdit", K::PushButton, {500, 302, 85, 20}, "Update", Disabled},
    {"serviceAdd", K::PushButton, {403, 302, 85, 20}, "Add Item", Default},
    {"serviceCancel", K::PushButton, {403, 348, 85, 20}, "Cancel", Cancel},
    {"serviceDeactivate", K::PushButton, {500, 348, 85, 20}, "Deactivate"},
    {"StaticText70", K::Label, {403, 140, 60, 16}, "Unit:"},
    {"GroupBox12", K::GroupBox, {38, 415, 659, 197}, "Active Services"},
    {"serviceListBox", K::Listbox, {44, 438, 648, 150}, "Service ID\tItem Name\tDescription\tUnit\tCost\tPrice"},
    {"StaticText74", K::Label, {250, 589, 234, 19}, "Double Click an item to edit that item", Centred | Small},
    {"StaticText122", K::Label, {405, 92, 60, 16}, "Your Cost:"},
};

const ExpectedList kServicesLists[] = {
    {"serviceListBox", 6, {}},
};

const ExpectedBinding kServicesBindings[] = {
    {"txtServiceCost", E::TextChange, "txtServiceCost_TextChange"},
    {"txtServicePrice", E::TextChange, "txtServicePrice_TextChange"},
    {"serviceAdd", E::Action, "serviceAdd_Action"},
    {"serviceEdit", E::Action, "serviceEdit_Action"},
    {"serviceCancel", E::Action, "serviceCancel_Action"},
    {"serviceDeactivate", E::Action, "serviceDeactivate_Action"},
    {"serviceListBox", E::Open, "serviceListBox_Open"},
    {"serviceListBox", E::DoubleClick, "serviceListBox_DoubleClick"},
    {"serviceListBox", E::CellBackgroundPaint, "serviceListBox_CellBackgroundPaint"},
};

// ---- Reports (page 6) ----

const Expected kReports[] = {
    {"GroupBox22", K::GroupBox, {38, 60, 659, 154}, "Estimate and Invoice Reports"},
    {"GroupBox23", K::GroupBox, {38, 256, 659, 154}, "Inventory Reports"},
    {"GroupBox24", K::GroupBox, {38, 452, 659, 154}, "Customer Reports"},
    {"BevelButton22", K::BevelButton, {63, 93, 82, 105}, "Estimate List", Small},
    {"BevelButton28", K::BevelButton, {168, 93, 82, 105}, "Invoiced Estimates", Small},
    {"BevelButton27", K::BevelButton, {274, 93, 82, 105}, "Register", Small},
    {"BevelButton26", K::BevelButton, {379, 93, 82, 105}, "Open Invoices", Small},
    {"BevelButton25", K::BevelButton, {485, 93, 82, 105}, "Paid Invoices", Small},
    {"BevelButton23", K::BevelButton, {591, 93, 82, 105}, "Sales Tax", Small},
    {"BevelButton1", K::BevelButton, {63, 290, 82, 105}, "In Stock", Small},
    {"BevelButton29", K::BevelButton, {168, 290, 82, 105}, "Inventory Movement", Small},
    {"BevelButton30", K::BevelButton, {63, 485, 82, 105}, "Customer List", Small},
    {"BevelButton31", K::BevelButton, {168, 485, 82, 105}, "By Location", Small},
    {"BevelButton32", K::BevelButton, {274, 485, 82, 105}, "Statement", Small},
};

const ExpectedBinding kReportsBindings[] = {
    {"BevelButton22", E::Action, "BevelButton22_Action"}, {"BevelButton28", E::Action, "BevelButton28_Action"},
    {"BevelButton27", E::Action, "BevelButton27_Action"}, {"BevelButton26", E::Action, "BevelButton26_Action"},
    {"BevelButton25", E::Action, "BevelButton25_Action"}, {"BevelButton23", E::Action, "BevelButton23_Action"},
    {"BevelButton1", E::Action, "BevelButton1_Action"},   {"BevelButton29", E::Action, "BevelButton29_Action"},
    {"BevelButton30", E::Action, "BevelButton30_Action"}, {"BevelButton31", E::Action, "BevelButton31_Action"},
    {"BevelButton32", E::Action, "BevelButton32_Action"},
};

const std::span<const ExpectedBinding> kAllBindings[] = {
    kEstimateBindings, kInvoiceBindings,   kProjectsBindings, kCustomersBindings,
    kInventoryBindings, kServicesBindings, kReportsBindings,
};

// ---- reading the controls back ----

ControlKind kindOf(QWidget* w) {
    if (qobject_cast<platform::TabPanel*>(w)) return K::TabPanel;
    if (qobject_cast<platform::Label*>(w)) return K::Label;
    if (qobject_cast<platform::NumericEdit*>(w)) return K::NumericEdit;
    if (qobject_cast<platform::EditField*>(w) || qobject_cast<platform::MultiLineField*>(w)) return K::EditField;
    if (qobject_cast<platform::PopupMenu*>(w)) return K::PopupMenu;
    if (qobject_cast<platform::CheckBox*>(w)) return K::CheckBox;
    if (qobject_cast<platform::RadioButton*>(w)) return K::RadioButton;
    if (qobject_cast<platform::PushButton*>(w)) return K::PushButton;
    if (qobject_cast<platform::BevelButton*>(w)) return K::BevelButton;
    if (qobject_cast<platform::Listbox*>(w)) return K::Listbox;
    if (qobject_cast<platform::LittleArrows*>(w)) return K::LittleArrows;
    if (qobject_cast<platform::GroupBox*>(w)) return K::GroupBox;
    if (qobject_cast<platform::Separator*>(w)) return K::Separator;
    return K::Canvas;
}

QString captionOf(QWidget* w) {
    if (auto* label = qobject_cast<platform::Label*>(w)) return label->text();
    if (auto* field = qobject_cast<QLineEdit*>(w)) return field->text();
    if (auto* area = qobject_cast<platform::MultiLineField*>(w)) return area->text();
    if (auto* popup = qobject_cast<platform::PopupMenu*>(w)) {
        QStringList items;
        for (int i = 0; i < popup->listCount(); ++i) items << popup->list(i);
        return items.join(QLatin1Char('\r'));
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    if (auto* list = qobject_cast<platform::Listbox*>(w)) {
        QStringList headings;
        for (int i = 0; i < list->columnCount(); ++i) headings << list->headerItem()->text(i);
        return headings.join(QLatin1Char('\t'));
    }
    return {};
}

std::string rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()).toStdString();
}

int textSizeOf(QWidget* w) { return w->font().pixelSize() > 0 ? w->font().pixelSize() : w->font().pointSize(); }

class MainWindowTables : public ::testing::Test {
protected:
    MainWindowTables() : window(QStringLiteral("Cobaltquill 1.0"), 735, 650) {
        app::installPictureProvider();
        // Registered before the build so that Open handlers are seen too.
        for (auto bindings : kAllBindings)
            for (const ExpectedBinding& binding : bindings) {
                const QString handler = QString::fromUtf8(binding.handler);
                window.on(handler, [this, handler] { fired << handler; });
            }
        window.build(mainwindow::tabPanelControls());
        window.build(mainwindow::estimateTabControls());
        window.build(mainwindow::invoiceTabControls());
        window.build(mainwindow::projectsTabControls());
        window.build(mainwindow::customersTabControls());
        window.build(mainwindow::inventoryTabControls());
        window.build(mainwindow::servicesTabControls());
    }

    platform::TabPanel* panel() const { return window.tabPanel(QStringLiteral("TabSelect")); }

    void bringToFront(int page) {
        panel()->setValue(page);
        window.show();
    }

    int pageOf(QWidget* w) const {
        for (int page = 0; page < panel()->pageCount(); ++page)
            if (panel()->page(page)->isAncestorOf(w)) return page;
        return -1;
    }

    QStringList namesOnPage(int page) const {
        QStringList names;
        for (const QString& name : window.controlNames())
            if (pageOf(window.control(name)) == page) names << name;
        return names;
    }

    QRect windowRect(QWidget* w) const { return QRect(w->mapTo(window.content(), QPoint(0, 0)), w->size()); }

    void checkControls(int page, std::span<const Expected> rows) {
        bringToFront(page);
        for (const Expected& row : rows) {
            SCOPED_TRACE(row.name);
            QWidget* w = window.control(QString::fromUtf8(row.name));
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(static_cast<int>(kindOf(w)), static_cast<int>(row.kind));
            EXPECT_EQ(pageOf(w), page);
            EXPECT_EQ(rectText(windowRect(w)), rectText(row.rect));
            if (row.caption) {
                EXPECT_EQ(captionOf(w).toStdString(), row.caption);
            }
            EXPECT_EQ(w->isVisible(), !(row.state & Hidden));
            EXPECT_EQ(w->isEnabled(), !(row.state & Disabled));
            EXPECT_EQ(w->font().bold(), bool(row.state & Bold));
            // The kit may draw a caption smaller to keep it whole, never larger.
            const int size = row.state & Small ? 10 : 12;
            const int tableSize = window.rowOf(QString::fromUtf8(row.name))->props.textSize;
            EXPECT_EQ(tableSize > 0 ? tableSize : 12, size);
            EXPECT_LE(textSizeOf(w), size);
            if (auto* button = qobject_cast<platform::PushButton*>(w)) {
                EXPECT_EQ(button->isDefaultButton(), bool(row.state & Default));
                EXPECT_EQ(button->isCancelButton(), bool(row.state & Cancel));
            }
            if (auto* field = qobject_cast<platform::EditField*>(w)) {
                EXPECT_EQ(field->limitText(), row.limit);
                EXPECT_EQ(field->isReadOnly(), bool(row.state & ReadOnly));
            }
            if (row.kind == K::EditField) {
                EXPECT_EQ(qobject_cast<platform::MultiLineField*>(w) != nullptr, bool(row.state & MultiLine));
            }
            if (auto* label = qobject_cast<platform::Label*>(w)) {
                const Qt::Alignment horizontal = label->alignment() & Qt::AlignHorizontal_Mask;
                EXPECT_EQ(bool(horizontal & Qt::AlignHCenter), bool(row.state & Centred));
                EXPECT_EQ(bool(horizontal & Qt::AlignRight), bool(row.state & RightAligned));
                EXPECT_EQ(label->wordWrap(), bool(row.state & MultiLine));
            }
            if (auto* popup = qobject_cast<platform::PopupMenu*>(w)) {
                EXPECT_EQ(popup->listIndex(), popup->listCount() > 0 ? 0 : -1);
            }
            if (auto* check = qobject_cast<platform::CheckBox*>(w)) {
                EXPECT_FALSE(check->value());
            }
        }
    }

    void checkLists(int page, std::span<const ExpectedList> lists) {
        bringToFront(page);
        for (const ExpectedList& expected : lists) {
            SCOPED_TRACE(expected.name);
            platform::Listbox* list = window.list(QString::fromUtf8(expected.name));
            ASSERT_EQ(list->columnCount(), expected.columns);
            EXPECT_EQ(list->listCount(), 0);
            EXPECT_FALSE(list->isHeaderHidden());
            int shownWidth = 0;
            for (int column = 0; column < expected.columns; ++column) {
                const bool hidden = std::ranges::find(expected.hiddenColumns, column) != expected.hiddenColumns.end();
                EXPECT_EQ(list->isColumnHidden(column), hidden) << "column " << column;
                if (!hidden) shownWidth += list->columnWidth(column);
            }
            // The shown columns share the whole width between them.
            EXPECT_NEAR(shownWidth, list->viewport()->width(), expected.columns);
        }
    }

    // Every binding of the page is the expected one, and nothing else on the page is bound.
    void checkBindings(int page, std::span<const ExpectedBinding> bindings) {
        int bound = 0;
        for (const QString& name : namesOnPage(page))
            for (const platform::EventBinding& binding : window.rowOf(name)->events)
                if (binding.handler) ++bound;
        EXPECT_EQ(bound, static_cast<int>(bindings.size()));

        for (const ExpectedBinding& expected : bindings) {
            SCOPED_TRACE(std::string(expected.control) + " " + expected.handler);
            const platform::ControlRow* row = window.rowOf(QString::fromUtf8(expected.control));
            ASSERT_NE(row, nullptr);
            const bool found = std::ranges::any_of(row->events, [&](const platform::EventBinding& binding) {
                return binding.kind == expected.kind && binding.handler &&
                       QString::fromUtf8(binding.handler) == QString::fromUtf8(expected.handler);
            });
            EXPECT_TRUE(found);
        }
    }

    // Clicks every enabled button and check box of the page, types into every enabled field with
    // a TextChange handler, and checks that exactly the bound handler runs each time.
    void checkHandlersRun(int page, std::span<const ExpectedBinding> bindings) {
        bringToFront(page);
        for (const ExpectedBinding& expected : bindings) {
            QWidget* w = window.control(QString::fromUtf8(expected.control));
            if (!w->isVisible() || !w->isEnabled()) continue;
            SCOPED_TRACE(expected.handler);
            fired.clear();
            if (expected.kind == E::Action) {
                QTest::mouseClick(w, Qt::LeftButton);
            } else if (expected.kind == E::TextChange) {
                QTest::keyClicks(w, QStringLiteral("1"));
            } else {
                continue;
            }
            EXPECT_EQ(fired.join(',').toStdString(), expected.handler);
        }
    }

    void checkPage(int page, std::span<const Expected> rows, std::span<const ExpectedList> lists,
                   std::span<const ExpectedBinding> bindings) {
        checkControls(page, rows);
        checkLists(page, lists);
        checkBindings(page, bindings);
        checkHandlersRun(page, bindings);
    }

    platform::ControlWindow window;
    QStringList fired;
};

TEST_F(MainWindowTables, EstimateTab) {
    checkPage(mainwindow::EstimatePage, kEstimate, kEstimateLists, kEstimateBindings);
    EXPECT_EQ(namesOnPage(mainwindow::EstimatePage).size(), 48);
    EXPECT_EQ(window.popup("estStatus")->text().toStdString(), "Open");
    EXPECT_EQ(window.popup("estCustomerID")->listCount(), 0);
}

TEST_F(MainWindowTables, InvoiceTab) {
    checkPage(mainwindow::InvoicePage, kInvoice, kInvoiceLists, kInvoiceBindings);
    EXPECT_EQ(namesOnPage(mainwindow::InvoicePage).size(), 53);
    // Everything but the frame sits inside it.
    auto* frame = window.control("GroupBox1");
    for (const QString& name : namesOnPage(mainwindow::InvoicePage))
        if (name != "GroupBox1") {
            EXPECT_EQ(window.control(name)->parentWidget(), frame) << name.toStdString();
        }
    EXPECT_EQ(window.popup("popStatus")->text().toStdString(), "Open");
    EXPECT_EQ(window.popup("customer")->text().toStdString(), "Select Customer...");
    EXPECT_EQ(window.popup("customerID")->listCount(), 0);
}

TEST_F(MainWindowTables, ProjectsTab) {
    checkPage(mainwindow::ProjectsPage, kProjects, kProjectsLists, kProjectsBindings);
    EXPECT_EQ(namesOnPage(mainwindow::ProjectsPage).size(), 34);
    auto* frame = window.control("GroupBox3");
    EXPECT_EQ(window.control("projectList")->parentWidget(), frame);
    EXPECT_EQ(window.control("StaticText21")->parentWidget(), frame);
    // "Edit Project" only draws around the editor.
    for (const QString& name : namesOnPage(mainwindow::ProjectsPage))
        EXPECT_NE(window.control(name)->parentWidget(), window.control("GroupBox16")) << name.toStdString();
}

TEST_F(MainWindowTables, CustomersTab) {
    checkPage(mainwindow::CustomersPage, kCustomers, kCustomersLists, kCustomersBindings);
    EXPECT_EQ(namesOnPage(mainwindow::CustomersPage).size(), 53);
    // The three frames only draw around the form: every control is the page's own.
    for (const QString& name : namesOnPage(mainwindow::CustomersPage))
        EXPECT_EQ(window.control(name)->parentWidget(), panel()->page(mainwindow::CustomersPage)) << name.toStdString();
}

TEST_F(MainWindowTables, InventoryTab) {
    checkPage(mainwindow::InventoryPage, kInventory, kInventoryLists, kInventoryBindings);
    EXPECT_EQ(namesOnPage(mainwindow::InventoryPage).size(), 22);
    auto* form = window.control("GroupBox7");
    for (const char* name : {"txtItemID", "txtItemName", "txtItemComment", "txtUnitCost", "txtUnitPrice", "txtUnit",
                             "txtInStock", "StaticText55", "StaticText66"})
        EXPECT_EQ(window.control(name)->parentWidget(), form) << name;
    EXPECT_NE(window.control("itemAdd")->parentWidget(), form);
}

TEST_F(MainWindowTables, ServicesTab) {
    checkPage(mainwindow::ServicesPage, kServices, kServicesLists, kServicesBindings);
    EXPECT_EQ(namesOnPage(mainwindow::ServicesPage).size(), 20);
}

TEST_F(MainWindowTables, ReportsTab) {
    checkPage(mainwindow::ReportsPage, kReports, {}, kReportsBindings);
    EXPECT_EQ(namesOnPage(mainwindow::ReportsPage).size(), 14);
    for (const Expected& row : kReports)
        if (row.kind == K::BevelButton) {
            EXPECT_FALSE(window.bevel(row.name)->icon().isNull()) << row.name;
        }
}

TEST_F(MainWindowTables, TabPanelHoldsEveryControlOnceUnderItsName) {
    const QStringList names = window.controlNames();
    EXPECT_EQ(names.size(), 245);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 245);
    EXPECT_EQ(names.first().toStdString(), "TabSelect");
    for (const QString& name : names) EXPECT_EQ(window.control(name)->objectName().toStdString(), name.toStdString());

    QStringList captions;
    for (int i = 0; i < panel()->tabBar()->count(); ++i) captions << panel()->tabBar()->tabText(i);
    EXPECT_EQ(captions.join(',').toStdString(), "Estimate,Invoice,Projects,Customers,Inventory,Services,Reports");
    EXPECT_EQ(panel()->value(), mainwindow::EstimatePage);
    EXPECT_EQ(textSizeOf(panel()->tabBar()), 10);

    // Every control but the panel lives on exactly one page, and only its page's controls show.
    int onPages = 0;
    for (int page = 0; page < 7; ++page) onPages += namesOnPage(page).size();
    EXPECT_EQ(onPages, 244);
    bringToFront(mainwindow::InventoryPage);
    EXPECT_TRUE(window.control("itemAdd")->isVisible());
    EXPECT_FALSE(window.control("invoiceAddItem")->isVisible());
    EXPECT_FALSE(window.control("BevelButton23")->isVisible());
}

TEST_F(MainWindowTables, OpenHandlersRunOnceWhenBuilt) {
    EXPECT_EQ(fired.join(',').toStdString(),
              "estDate_Open,estimateList_Open,txtDate_Open,invoiceList_Open,ttJobList_Open,"
              "inventoryListBox_Open,serviceListBox_Open");
}

// Keyboard order follows the tables: the Parts name the order of the text fields on each editor.
TEST_F(MainWindowTables, CreationOrderIsKeyboardOrder) {
    struct Case {
        int page;
        QStringList inOrder;
    };
    const Case cases[] = {
        {mainwindow::InvoicePage,
         {"txtCode", "txtPO", "txtDescription", "txtPrice", "txtQuantity", "txtDiscount", "txtComments", "txtTerms",
          "txtDate", "txtTaxRate"}},
        {mainwindow::EstimatePage,
         {"estCode", "estDescription", "estPrice", "estQuantity", "estDiscount", "estComments", "estDate", "estTerms",
          "estTaxRate", "estCustomer"}},
        {mainwindow::ProjectsPage,
         {"ttCode", "ttRate", "projectCustomer", "ttProjectID", "projectStatus", "ttJobList", "ttDescription",
          "ttStartDate", "ttEndDate", "ttStartTime", "ttEndTime", "ttStartButton", "ttPauseButton", "ttClearFields"}},
    };
    for (const Case& c : cases) {
        QStringList order;
        for (const QString& name : namesOnPage(c.page))
            if (c.inOrder.contains(name)) order << name;
        EXPECT_EQ(order.join(',').toStdString(), c.inOrder.join(',').toStdString());
    }
    // Invoice fields are exactly those ten, so Tab meets no other text field on the way.
    QStringList fields;
    for (const QString& name : namesOnPage(mainwindow::InvoicePage))
        if (qobject_cast<platform::EditField*>(window.control(name))) fields << name;
    EXPECT_EQ(fields.join(',').toStdString(), cases[0].inOrder.join(',').toStdString());
}

// A frame drawn around controls created before it must not swallow their clicks.
TEST_F(MainWindowTables, EveryShownControlTakesTheMouseWhereItStands) {
    for (int page = 0; page < 7; ++page) {
        bringToFront(page);
        for (const QString& name : namesOnPage(page)) {
            QWidget* w = window.control(name);
            const ControlKind kind = kindOf(w);
            if (!w->isVisible() || kind == K::Label || kind == K::GroupBox) continue;
            const QPoint centre = windowRect(w).center();
            QWidget* hit = window.content()->childAt(centre);
            EXPECT_TRUE(hit == w || w->isAncestorOf(hit))
                << name.toStdString() << " is covered by " << (hit ? hit->objectName().toStdString() : "nothing");
        }
    }
}

}  // namespace
