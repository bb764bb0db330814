#include "platform/printjob/PrintWorker.h"
#include "platform/threads/ServingThread.h"

namespace platform {

void runOnWorker(const std::shared_ptr<ApartWork>& state, std::function<void(ApartWork&)> work) {
    try {
        work(*state);
    } catch (...) {
        state->thrown_ = std::current_exception();
    }
    // What the work captured goes here, on the worker, before the end is told.
    work = nullptr;
    state->done_.store(true, std::memory_order_release);
}

std::shared_ptr<ApartWork> runApart(std::function<void(ApartWork&)> work) {
    // Started by the first work handed to it (a printout, or the print dialog's file-name
    // completion listing a folder), before any thread its work hands work to.
    static ServingThread worker(QStringLiteral("print worker"));
    auto state = std::make_shared<ApartWork>();
    worker.add([state, work = std::move(work)]() mutable { runOnWorker(state, std::move(work)); });
    return state;
}

}  // namespace platform
