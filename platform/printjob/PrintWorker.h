#pragma once
// The one print worker: a thread apart from the GUI thread that lives as long as the program, so
// that what each printout frees is there for the next one instead of kept, thread by thread, by
// the C library. Hand-overs go through the standard library's mutex, which a ThreadSanitizer
// build sees.
#include "platform/printjob/ApartWork.h"
#include <functional>
#include <memory>

namespace platform {

// Queues `work` for the print worker, which runs one work at a time in the order given.
std::shared_ptr<ApartWork> runApart(std::function<void(ApartWork&)> work);

}  // namespace platform
