#pragma once
// Which field of the Customers tab holds which column of tblCustomers.
namespace customers {

struct FieldColumn {
    const char* field;
    const char* column;
};

// The text fields, in the order the form is cleared: company to terms, then the addresses.
inline constexpr FieldColumn kContactFields[] = {
    {"txtCustomerCompany", "companyName"},  {"txtCustomerContact", "contactName"},
    {"txtCustomerPhone", "customerPhone"},  {"txtCustomerFax", "customerFax"},
    {"txtCustomerEmail", "customerEmail"},  {"txtCustomerTerms", "customerTerms"},
};
inline constexpr FieldColumn kPrimaryTaxField{"txtPrimaryTax", "primaryTax"};
inline constexpr FieldColumn kSecondaryTaxField{"txtSecondaryTax", "postTotalTax"};
inline constexpr FieldColumn kBillingFields[] = {
    {"txtCustomerBillLine1", "billAddressLine1"},       {"txtCustomerBillLine2", "billAddressLine2"},
    {"txtCustomerBillCity", "billAddressCity"},         {"txtCustomerBillState", "billAddressStateProvince"},
    {"txtCustomerBillZip", "billAddressPostalCode"},    {"txtCustomerBillCountry", "billAddressCountry"},
};
inline constexpr FieldColumn kShippingFields[] = {
    {"txtCustomerShipLine1", "shipAddressLine1"},       {"txtCustomerShipLine2", "shipAddressLine2"},
    {"txtCustomerShipCity", "shipAddressCity"},         {"txtCustomerShipState", "shipAddressStateProvince"},
    {"txtCustomerShipZip", "shipAddressPostalCode"},    {"txtCustomerShipCountry", "shipAddressCountry"},
};

}  // namespace customers
