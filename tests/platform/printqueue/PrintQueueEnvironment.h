#pragma once
// The private CUPS server of a print-queue test process: started before the first test, stopped
// after the last (a gtest environment, so that listing the tests starts nothing).
#include "PrivateCups.h"
#include <gtest/gtest.h>
#include <memory>

namespace print_queue {

class PrintQueueEnvironment : public ::testing::Environment {
public:
    explicit PrintQueueEnvironment(QString folder) : folder_(std::move(folder)) {}
    void SetUp() override;
    void TearDown() override;

private:
    QString folder_;
};

// The server of the running process; set up by PrintQueueEnvironment.
PrivateCups& privateCups();

}  // namespace print_queue
