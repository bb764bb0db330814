#include "platform/printjob/apart/PrintWorker.h"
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

namespace {

// Started together by the first work handed to either (a printout, the print dialog's question
// or its file-name completion listing a folder), before any thread their work hands work to.
struct PrintThreads {
    ServingThread worker{QStringLiteral("print worker")};
    ServingThread questions{QStringLiteral("print server questions")};
};

PrintThreads& printThreads() {
    static PrintThreads threads;
    return threads;
}

std::shared_ptr<ApartWork> handTo(ServingThread& thread, std::function<void(ApartWork&)> work) {
    auto state = std::make_shared<ApartWork>();
    thread.add([state, work = std::move(work)]() mutable { runOnWorker(state, std::move(work)); });
    return state;
}

}  // namespace

std::shared_ptr<ApartWork> runApart(std::function<void(ApartWork&)> work) {
    return handTo(printThreads().worker, std::move(work));
}

std::shared_ptr<ApartWork> askServerApart(std::function<void(ApartWork&)> question) {
    return handTo(printThreads().questions, std::move(question));
}

}  // namespace platform
