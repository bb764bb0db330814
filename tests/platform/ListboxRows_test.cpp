#include "platform/controls/Controls.h"
#include <gtest/gtest.h>

namespace {

TEST(ListboxRows, ManyRowsAddedAtOnceFollowTheRowsThereAndTakeTheColumnAlignments) {
    platform::Listbox list;
    list.setHeadings("A\tB");
    list.setColumnAlignment(1, 3);
    list.addRow(QStringList{"first", "1"});
    list.addRows({{"second", "2"}, {"third", "3", "beyond the last column"}});
    ASSERT_EQ(list.listCount(), 3);
    EXPECT_EQ(list.cell(2, 0), "third");
    EXPECT_EQ(list.cell(1, 1), "2");
    EXPECT_EQ(list.cell(2, 2), "");
    EXPECT_EQ(list.model()->index(2, 1).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
}

}  // namespace
