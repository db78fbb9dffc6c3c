#include "core/LiveHandles.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

// Nearly every export looks a handle up, and the control's notifications come by the thousand, while handles are made
// and destroyed seldom. So a look-up takes no lock and writes nothing: it reads the table and then the version, and
// reads again when a change came between. Under Wine a reader-writer lock cost seven times as much as the look-up
// itself, a lock of our own three times as much.

namespace QV {
namespace {

/// Every field is atomic, because a reader may read one while a writer changes it; it then throws what it read away.
struct Slot {
    std::atomic<const void*> handle = nullptr;
    std::atomic<uint64_t> typeAndThread = 0;
    std::atomic<const void*> first = nullptr;
    std::atomic<const void*> last = nullptr;

    LiveHandle record() const {
        const uint64_t word = typeAndThread.load(std::memory_order_relaxed);
        return {.type = static_cast<HandleType>(word >> 32),
                .thread = static_cast<ThreadId>(word),
                .elements = {first.load(std::memory_order_relaxed), last.load(std::memory_order_relaxed)}};
    }

    void set(const void* newHandle, const LiveHandle& record) {
        handle.store(newHandle, std::memory_order_relaxed);
        typeAndThread.store(uint64_t{static_cast<uint8_t>(record.type)} << 32 | record.thread,
                            std::memory_order_relaxed);
        first.store(record.elements.first, std::memory_order_relaxed);
        last.store(record.elements.second, std::memory_order_relaxed);
    }

    void copyFrom(const Slot& other) { set(other.handle.load(std::memory_order_relaxed), other.record()); }
};

/// Open addressing with linear probing, kept at most half full, so that a look-up reads one or two slots. No slot is
/// marked as removed: a removal moves the later slots of its run back instead.
struct Table {
    explicit Table(size_t size) : slots(size), mask(size - 1), shift(64 - std::countr_zero(size)) {}

    size_t home(const void* handle) const {
        // Fibonacci hashing: the high bits of the product mix all bits of the address.
        return static_cast<size_t>(reinterpret_cast<uintptr_t>(handle) * 0x9E37'79B9'7F4A'7C15ULL >> shift);
    }

    size_t next(size_t at) const { return (at + 1) & mask; }

    /// The slot of the handle, or the empty slot that ends its run. May be wrong while a writer is at work.
    size_t probe(const void* handle) const {
        size_t at = home(handle);
        for (size_t steps = 0; steps <= mask; ++steps, at = next(at)) {
            const void* there = slots[at].handle.load(std::memory_order_relaxed);
            if (there == handle || !there) break;
        }
        return at;
    }

    std::vector<Slot> slots;
    size_t mask;
    int shift;
};

class Registry {
public:
    Registry() {
        tables.push_back(std::make_unique<Table>(16));
        current.store(tables.back().get());
    }

    std::optional<LiveHandle> find(const void* handle) const {
        for (;;) {
            const uint64_t before = version.load(std::memory_order_acquire);
            if (before % 2 == 0) {
                const Table& table = *current.load(std::memory_order_acquire);
                const Slot& slot = table.slots[table.probe(handle)];
                const bool found = slot.handle.load(std::memory_order_relaxed) == handle;
                const LiveHandle record = slot.record();
                std::atomic_thread_fence(std::memory_order_acquire);
                if (version.load(std::memory_order_relaxed) == before) {
                    return found ? std::optional(record) : std::nullopt;
                }
            }
            std::this_thread::yield();
        }
    }

    /// Holders are few: one a controller.
    std::optional<std::pair<const void*, LiveHandle>> holderOf(const void* element, HandleType type) const {
        const std::scoped_lock lock(writing);
        const std::less<const void*> before;
        for (const void* holder : holders) {
            const Table& table = *current.load(std::memory_order_relaxed);
            const LiveHandle record = table.slots[table.probe(holder)].record();
            const auto [first, last] = record.elements;
            if (record.type == type && !before(element, first) && before(element, last)) {
                return std::pair{holder, record};
            }
        }
        return std::nullopt;
    }

    void add(const void* handle, const LiveHandle& record) {
        const std::scoped_lock lock(writing);
        const Change change(version);
        Table* table = current.load(std::memory_order_relaxed);
        if (table->slots[table->probe(handle)].handle.load(std::memory_order_relaxed) != handle) {
            if (2 * (count + 1) > table->slots.size()) table = grow();
            ++count;
        }
        table->slots[table->probe(handle)].set(handle, record);
        const bool isHolder = record.elements.first != nullptr;
        const auto held = std::ranges::find(holders, handle);
        if (isHolder && held == holders.end()) holders.push_back(handle);
        if (!isHolder && held != holders.end()) holders.erase(held);
    }

    bool remove(const void* handle, HandleType type) {
        const std::scoped_lock lock(writing);
        Table& table = *current.load(std::memory_order_relaxed);
        size_t hole = table.home(handle);
        while (table.slots[hole].handle.load(std::memory_order_relaxed) != handle) {
            if (!table.slots[hole].handle.load(std::memory_order_relaxed)) return false;
            hole = table.next(hole);
        }
        if (table.slots[hole].record().type != type) return false;
        const Change change(version);
        --count;
        std::erase(holders, handle);
        // Each later slot of the run whose home does not lie after the hole, on the way round, fills it.
        for (size_t at = table.next(hole); table.slots[at].handle.load(std::memory_order_relaxed);
             at = table.next(at)) {
            const size_t wanted = table.home(table.slots[at].handle.load(std::memory_order_relaxed));
            const bool mayMove = hole <= at ? (wanted <= hole || wanted > at) : (wanted <= hole && wanted > at);
            if (mayMove) {
                table.slots[hole].copyFrom(table.slots[at]);
                hole = at;
            }
        }
        table.slots[hole].set(nullptr, {});
        return true;
    }

private:
    /// Makes the version odd for as long as it lives, so that readers in between read again.
    class Change {
    public:
        explicit Change(std::atomic<uint64_t>& version) : version(version) {
            version.store(version.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
            std::atomic_thread_fence(std::memory_order_release);
        }
        Change(const Change&) = delete;
        Change& operator=(const Change&) = delete;
        ~Change() { version.store(version.load(std::memory_order_relaxed) + 1, std::memory_order_release); }

    private:
        std::atomic<uint64_t>& version;
    };

    /// A reader may still be inside the old table, which is therefore kept. All of them together take less than the
    /// present one.
    Table* grow() {
        const Table& old = *current.load(std::memory_order_relaxed);
        tables.push_back(std::make_unique<Table>(old.slots.size() * 2));
        Table* table = tables.back().get();
        for (const Slot& slot : old.slots) {
            if (const void* handle = slot.handle.load(std::memory_order_relaxed)) {
                table->slots[table->probe(handle)].copyFrom(slot);
            }
        }
        current.store(table, std::memory_order_release);
        return table;
    }

    mutable std::mutex writing;
    std::atomic<uint64_t> version = 0;
    std::atomic<Table*> current = nullptr;
    std::vector<std::unique_ptr<Table>> tables;
    size_t count = 0;
    /// The handles with elements, which are looked for by address range.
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
    registry().add(handle, record);
}

bool LiveHandles::remove(const void* handle, HandleType type) {
    return registry().remove(handle, type);
}

std::optional<LiveHandle> LiveHandles::find(const void* handle) {
    return registry().find(handle);
}

std::optional<std::pair<const void*, LiveHandle>> LiveHandles::holderOf(const void* element, HandleType type) {
    return registry().holderOf(element, type);
}

} // namespace QV
