#pragma once
// The estimate as the shared document editor sees it: the Estimate tab's controls, the tables,
// the twelve columns of the line list, the estimate's messages and its enabling table.
#include "app/documents/DocumentKind.h"

namespace estimates {

extern const app::documents::DocumentKind kEstimateDocument;

}  // namespace estimates
