// Qt's options that take a value pass the program's check only as Qt reads them: what Qt would
// leave unread in argv ("-platform=eglfs") is refused, not ignored.
#include "app/CommandLine.h"
#include <QCoreApplication>
#include <QString>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct QtOption {
    const char* name;
    const char* value;
    bool readWithEquals;  // Qt 6 reads "-name=value" as well as "-name value"
};

void PrintTo(const QtOption& option, std::ostream* out) { *out << option.name; }

// As QApplication and its X11 platform take them out of argv.
constexpr QtOption qtOptions[] = {
    {"platform", "offscreen", false},     {"platformpluginpath", "/tmp", false},
    {"platformtheme", "gtk3", false},     {"plugin", "evdevtouch", false},
    {"qwindowgeometry", "640x480", false}, {"qwindowicon", "icon.png", false},
    {"qwindowtitle", "Books", false},     {"session", "1", false},
    {"display", ":1", false},             {"geometry", "640x480", false},
    {"title", "Books", false},            {"icon", "icon.png", false},
    {"name", "books", false},             {"visual", "0x21", false},
    {"style", "Fusion", true},            {"stylesheet", "books.qss", true},
    {"qmljsdebugger", "port:3768", true},
};

std::optional<int> answer(const std::vector<std::string>& arguments) {
    std::vector<std::string> line{"cobaltquill"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : line) argv.push_back(argument.data());
    const QString applicationName = QCoreApplication::applicationName();
    const std::optional<int> answered = app::answerCommandLine(int(argv.size()), argv.data());
    QCoreApplication::setApplicationName(applicationName);
    return answered;
}

class QtOptionWithValue : public testing::TestWithParam<QtOption> {};

TEST_P(QtOptionWithValue, PassesOnlyAsQtReadsIt) {
    const QtOption option = GetParam();
    const std::string name = option.name, value = option.value;
    const std::optional<int> refused = 1;
    const std::optional<int> started;
    EXPECT_EQ(answer({"-" + name, value}), started);
    EXPECT_EQ(answer({"--" + name, value}), started);
    EXPECT_EQ(answer({"-" + name + "=" + value}), option.readWithEquals ? started : refused);
    EXPECT_EQ(answer({"--" + name + "=" + value}), option.readWithEquals ? started : refused);
    EXPECT_EQ(answer({"-reverse", "-" + name + "=" + value, "-style", "Fusion"}),
              option.readWithEquals ? started : refused);
    EXPECT_EQ(answer({"-" + name}), refused);  // no value
}

INSTANTIATE_TEST_SUITE_P(Qt, QtOptionWithValue, testing::ValuesIn(qtOptions),
                         [](const testing::TestParamInfo<QtOption>& info) { return std::string(info.param.name); });

// A value that looks like an option is the value of the option before it, as Qt reads it.
TEST(CommandLine, AValueIsNotReadAsAnOption) {
    EXPECT_EQ(answer({"-qwindowtitle", "-platform=eglfs"}), std::nullopt);
    EXPECT_EQ(answer({"-style=Fusion", "-platform=eglfs"}), 1);
}

}  // namespace
