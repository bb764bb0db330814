// The user guide is found from the program's own folder: beside it in the build folder, in
// ../share/cobaltquill once installed.
#include "mainwindow/UserGuideFolder.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One arrangement of folders below a temporary prefix. The two flags decide which Help folders are
// made, and expected is the one the lookup must then name.
struct Layout {
    const char* name;
    bool besideProgram;
    bool installed;
    const char* expected;  // relative to the prefix
};

// GoogleTest finds this through the namespace of Layout and prints the name in a failure, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

class UserGuideFolder : public ::testing::TestWithParam<Layout> {};

TEST_P(UserGuideFolder, IsFoundFromTheProgramsFolder) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath("bin"));
    if (GetParam().besideProgram) {
        ASSERT_TRUE(root.mkpath("bin/Help"));
    }
    if (GetParam().installed) {
        ASSERT_TRUE(root.mkpath("share/cobaltquill/Help"));
    }

    // With both folders made the one beside the program wins, and with neither the answer is still
    // bin/Help, so a missing guide gives a path to name and not an empty one.
    EXPECT_EQ(mainwindow::userGuideFolder(root.filePath("bin")), root.filePath(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Layouts, UserGuideFolder,
                         ::testing::Values(Layout{"BuildFolder", true, false, "bin/Help"},
                                           Layout{"Installed", false, true, "share/cobaltquill/Help"},
                                           Layout{"BothBesideFirst", true, true, "bin/Help"},
                                           Layout{"NeitherNamesBeside", false, false, "bin/Help"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
