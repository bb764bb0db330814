#pragma once
// Which field of the Customers tab holds which part of a customer.
#include "CustomerRows.h"

namespace customers {

struct TextField {
    const char* field;
    QString Customer::*member;
};

struct TaxField {
    const char* field;
    double Customer::*member;
};

// The text fields, in the order the form is cleared: company to terms, then the addresses.
inline constexpr TextField kContactFields[] = {
    {"txtCustomerCompany", &Customer::companyName}, {"txtCustomerContact", &Customer::contactName},
    {"txtCustomerPhone", &Customer::phone},         {"txtCustomerFax", &Customer::fax},
    {"txtCustomerEmail", &Customer::email},         {"txtCustomerTerms", &Customer::terms},
};
inline constexpr TaxField kTaxFields[] = {
    {"txtPrimaryTax", &Customer::primaryTax},
    {"txtSecondaryTax", &Customer::secondaryTax},
};
inline constexpr TextField kBillingFields[] = {
    {"txtCustomerBillLine1", &Customer::billLine1},     {"txtCustomerBillLine2", &Customer::billLine2},
    {"txtCustomerBillCity", &Customer::billCity},       {"txtCustomerBillState", &Customer::billState},
    {"txtCustomerBillZip", &Customer::billPostalCode},  {"txtCustomerBillCountry", &Customer::billCountry},
};
inline constexpr TextField kShippingFields[] = {
    {"txtCustomerShipLine1", &Customer::shipLine1},     {"txtCustomerShipLine2", &Customer::shipLine2},
    {"txtCustomerShipCity", &Customer::shipCity},       {"txtCustomerShipState", &Customer::shipState},
    {"txtCustomerShipZip", &Customer::shipPostalCode},  {"txtCustomerShipCountry", &Customer::shipCountry},
};

}  // namespace customers
