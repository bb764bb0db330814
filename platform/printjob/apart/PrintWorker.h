#pragma once
// The print worker and the thread of the print server's questions: serving threads
// (ServingThread.h) that live as long as the program, so that what each printout frees is there
// for the next one instead of kept, thread by thread, by the C library. The questions have a
// thread of their own, so that a server slow to answer holds up no printout and no listing of a
// folder.
#include "platform/printjob/apart/ApartWork.h"
#include <functional>
#include <memory>

namespace platform {

// Queues `work` for the print worker, which runs one work at a time in the order given.
std::shared_ptr<ApartWork> runApart(std::function<void(ApartWork&)> work);

// Queues a question to the print server for its own thread, which asks one at a time.
std::shared_ptr<ApartWork> askServerApart(std::function<void(ApartWork&)> question);

}  // namespace platform
