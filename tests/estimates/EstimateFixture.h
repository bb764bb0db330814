#pragma once
// The document fixture (DocumentTabFixture.h) on the Estimate page, its catalogue written
// straight into the tables.
#include "DocumentTabFixture.h"

namespace estimates_testing {

using testing_support::execute;
using testing_support::query;
using testing_support::scalar;

inline constexpr const char* kCustomerForSave = "Please select a customer for this estimate.";
inline constexpr const char* kFinishFirst = "Please finish creating this Estimate before saving.";

class EstimateTest : public testing_support::DocumentTabTest {
protected:
    EstimateTest();
    // Customers Beta and Alpha; item WIDGET ("Widget", "Blue widget", price 12.5) and service
    // REPAIR ("Repair", "On site", 40).
    void SetUp() override;

    int frontPage() const;
};

// Every stored row of both estimate tables, as text.
QVariantList estimateRows();

}  // namespace estimates_testing
