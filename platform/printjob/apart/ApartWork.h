#pragma once
// How long work done apart from the GUI thread stands: the step it has reached, Cancel, and its
// end. Hand-overs go through the standard library's atomics, which a ThreadSanitizer build sees.
#include <atomic>
#include <exception>
#include <functional>
#include <memory>

namespace platform {

class ApartWork {
public:
    // From any thread.
    void cancel() { std::atomic_ref<int>(cancelled_).store(1, std::memory_order_relaxed); }
    bool cancelled() const {
        return std::atomic_ref<int>(cancelled_).load(std::memory_order_relaxed) != 0;
    }
    // Nonzero once cancelled, for a C library that watches a plain int while it waits.
    int* cancelFlag() { return &cancelled_; }

    // On the worker: the `ordinal`-th step (from 1) begins; false when the work is cancelled.
    bool beginStep(int ordinal) {
        step_.store(ordinal, std::memory_order_relaxed);
        return !cancelled();
    }
    int step() const { return step_.load(std::memory_order_relaxed); }

    // True once the work has ended; what it wrote is then visible to the thread that asked.
    bool isDone() const { return done_.load(std::memory_order_acquire); }
    // Once done: throws what the work threw.
    void rethrow() const {
        if (thrown_) std::rethrow_exception(thrown_);
    }

private:
    friend void runOnWorker(const std::shared_ptr<ApartWork>&, std::function<void(ApartWork&)>);
    // Written only through std::atomic_ref, so that a C library may read it as a plain int.
    alignas(std::atomic_ref<int>::required_alignment) mutable int cancelled_ = 0;
    std::atomic<int> step_{0};
    std::atomic<bool> done_{false};
    std::exception_ptr thrown_;
};

// Runs `work` for `state` on the calling thread, a thread apart, then tells its end; what it threw
// is kept for rethrow(). The print worker runs its work so, and so may another thread of the
// program's.
void runOnWorker(const std::shared_ptr<ApartWork>& state, std::function<void(ApartWork&)> work);

}  // namespace platform
