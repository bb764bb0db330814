#pragma once
// Every test starts with fresh, empty XDG config and data folders and a message recorder.
#include "platform/Messages.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace testing_support {

// The recorder of the running test.
platform::RecordingMessages& recorder();

// Paths of the running test's XDG folders.
QString configHome();
QString dataHome();

// Installed by TestMain for every test.
class FreshEnvironmentListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override;
    void OnTestEnd(const ::testing::TestInfo&) override;
};

}  // namespace testing_support
