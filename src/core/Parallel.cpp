#include "core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace QV {
namespace {

/// Parts are taken one after the other by whichever thread is free, since a pool may not start all threads at once.
constexpr size_t mostParts = 4 * mostThreads;

/// Asked once: under Wine the question costs tens of microseconds, as much as a short list's whole search.
size_t processors() {
    static const size_t count = std::max<size_t>(std::thread::hardware_concurrency(), 1);
    return count;
}

/// What the parts of one call share.
class Job {
public:
    Job(const std::function<void(size_t)>& work, size_t parts) : work(work), parts(parts) {}

    void run(size_t part) noexcept {
        try {
            work(part);
        } catch (...) {
            const std::lock_guard lock(mutex);
            if (!failure) failure = std::current_exception();
        }
    }

    /// Runs the parts that no thread has taken yet, one after the other.
    void runRest() noexcept {
        for (size_t part = next++; part < parts; part = next++) run(part);
    }

    void rethrow() const {
        if (failure) std::rethrow_exception(failure);
    }

private:
    const std::function<void(size_t)>& work;
    const size_t parts;
    std::atomic<size_t> next = 0;
    std::mutex mutex;
    std::exception_ptr failure;
};

#ifdef _WIN32
void CALLBACK runParts(PTP_CALLBACK_INSTANCE, void* job, PTP_WORK) {
    static_cast<Job*>(job)->runRest();
}

/// Runs the parts here and in `helpers` threads of the pool, and waits for them. Without a pool, all run here.
void runAll(Job& job, size_t helpers) {
    PTP_WORK work = CreateThreadpoolWork(runParts, &job, nullptr);
    if (work != nullptr) {
        for (size_t helper = 0; helper < helpers; ++helper) SubmitThreadpoolWork(work);
    }
    job.runRest();
    if (work != nullptr) {
        // Whatever the pool has not started finds nothing left to do.
        WaitForThreadpoolWorkCallbacks(work, TRUE);
        CloseThreadpoolWork(work);
    }
}
#else
void runAll(Job& job, size_t helpers) {
    std::vector<std::jthread> threads;
    for (size_t helper = 0; helper < helpers; ++helper) threads.emplace_back([&job] { job.runRest(); });
    job.runRest();
}
#endif

} // namespace

size_t partsFor(size_t count, size_t leastPerPart) {
    if (processors() == 1) return 1;
    return std::clamp<size_t>(count / std::max<size_t>(leastPerPart, 1), 1, mostParts);
}

void inParallel(size_t parts, const std::function<void(size_t part)>& work) {
    if (parts <= 1) {
        if (parts == 1) work(0);
        return;
    }
    Job job(work, parts);
    runAll(job, std::min({parts, processors(), mostThreads}) - 1);
    job.rethrow();
}

} // namespace QV
