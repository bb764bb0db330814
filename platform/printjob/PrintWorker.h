#pragma once
// The one print worker: a serving thread (ServingThread.h) that lives as long as the program, so
// that what each printout frees is there for the next one instead of kept, thread by thread, by
// the C library.
#include "platform/printjob/ApartWork.h"
#include <functional>
#include <memory>

namespace platform {

// Queues `work` for the print worker, which runs one work at a time in the order given.
std::shared_ptr<ApartWork> runApart(std::function<void(ApartWork&)> work);

}  // namespace platform
