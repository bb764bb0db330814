#pragma once
// Whether a label shows its whole text, as a person sees it.
#include <QLabel>
#include <gtest/gtest.h>

namespace testing_support {

// The text's advance in the label's font fits the label's width; the label lies inside its
// parent and its window; and no other control shown beside it overlaps it (a frame around it
// aside).
::testing::AssertionResult shownWhole(const QLabel* label);

}  // namespace testing_support
