#pragma once
// Money is compared as it is shown: in whole cents, rounded as every amount is displayed, so
// 0.10 + 0.20 pays 0.30.
namespace payments {

// The amount in cents as a whole-numbered double, exact for every amount a business meets.
double wholeCents(double amount);

}  // namespace payments
