#include "core/LiveHandles.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <thread>
#endif

namespace QV {
namespace {

/// Most calls only look: they share the lock, and a look costs no more than a few reads.
class SharedLock {
public:
#ifdef _WIN32
    void lock() { AcquireSRWLockExclusive(&srw); }
    void unlock() { ReleaseSRWLockExclusive(&srw); }
    void lock_shared() { AcquireSRWLockShared(&srw); }
    void unlock_shared() { ReleaseSRWLockShared(&srw); }

private:
    SRWLOCK srw = SRWLOCK_INIT;
#else
    void lock() { mutex.lock(); }
    void unlock() { mutex.unlock(); }
    void lock_shared() { mutex.lock_shared(); }
    void unlock_shared() { mutex.unlock_shared(); }

private:
    std::shared_mutex mutex;
#endif
};

struct Registry {
    SharedLock lock;
    std::unordered_map<const void*, LiveHandle> handles;
    /// Those with elements, which are looked for by address range. There are few: one a controller.
    std::vector<const void*> holders;
};

Registry& registry() {
    // Never destroyed: a host may destroy its handles while the process ends.
    static auto* const live = new Registry;
    return *live;
}

} // namespace

ThreadId currentThread() {
#ifdef _WIN32
    return GetCurrentThreadId();
#else
    return static_cast<ThreadId>(std::hash<std::thread::id>{}(std::this_thread::get_id()) | 1);
#endif
}

void LiveHandles::add(const void* handle, const LiveHandle& record) {
    Registry& live = registry();
    const std::scoped_lock lock(live.lock);
    live.handles.insert_or_assign(handle, record);
    const bool isHolder = record.elements.first != nullptr;
    const auto held = std::ranges::find(live.holders, handle);
    if (isHolder && held == live.holders.end()) live.holders.push_back(handle);
    if (!isHolder && held != live.holders.end()) live.holders.erase(held);
}

bool LiveHandles::remove(const void* handle, HandleType type) {
    Registry& live = registry();
    const std::scoped_lock lock(live.lock);
    const auto found = live.handles.find(handle);
    if (found == live.handles.end() || found->second.type != type) return false;
    live.handles.erase(found);
    std::erase(live.holders, handle);
    return true;
}

std::optional<LiveHandle> LiveHandles::find(const void* handle) {
    Registry& live = registry();
    const std::shared_lock lock(live.lock);
    const auto found = live.handles.find(handle);
    if (found == live.handles.end()) return std::nullopt;
    return found->second;
}

std::optional<std::pair<const void*, LiveHandle>> LiveHandles::holderOf(const void* element, HandleType type) {
    Registry& live = registry();
    const std::shared_lock lock(live.lock);
    const std::less<const void*> before;
    for (const void* holder : live.holders) {
        const LiveHandle& record = live.handles.at(holder);
        const auto [first, last] = record.elements;
        if (record.type == type && !before(element, first) && before(element, last)) {
            return std::pair{holder, record};
        }
    }
    return std::nullopt;
}

} // namespace QV
