#include "ThreadsStarted.h"
#include "PreloadShim.h"
#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kVariable = "COBALTQUILL_THREADS_STARTED";

using Count = std::atomic<long>;
static_assert(Count::is_always_lock_free, "a count shared between processes takes no lock");

Count ownCount{0};
std::atomic<Count*> sharedCount{nullptr};
std::once_flag inheritedLooked;

Count* mapped(int fd) {
    void* at = ::mmap(nullptr, sizeof(Count), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    ::close(fd);
    return at == MAP_FAILED ? nullptr : static_cast<Count*>(at);
}

// The count this process shares: the one it inherited, looked for once; else its own.
Count& count() {
    std::call_once(inheritedLooked, [] {
        const char* path = std::getenv(kVariable);
        const int fd = path ? ::open(path, O_RDWR | O_CLOEXEC) : -1;
        if (fd >= 0) sharedCount = mapped(fd);
    });
    Count* shared = sharedCount.load();
    return shared ? *shared : ownCount;
}

}  // namespace

// Every thread the process starts, through Qt, the standard library or any other, is counted on
// its way to the C library's (or a sanitizer's) own.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                              void* argument) {
    static const auto real =
        preload_shim::next<int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)>("pthread_create");
    ++count();
    return real(thread, attributes, run, argument);
}

namespace testing_support {

bool shareThreadsStarted(const char* folder) {
    count();
    if (sharedCount.load()) return true;
    const std::string path = std::string(folder) + "/threads-started";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    // A child run as another user counts there too.
    if (::fchmod(fd, 0666) != 0 || ::ftruncate(fd, sizeof(Count)) != 0) {
        ::close(fd);
        return false;
    }
    Count* shared = mapped(fd);
    if (!shared) return false;
    shared->store(ownCount.load());
    sharedCount = shared;
    return ::setenv(kVariable, path.c_str(), 1) == 0;
}

long threadsStarted() { return count().load(); }

}  // namespace testing_support
