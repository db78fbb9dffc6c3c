#include "core/ReusedMemory.h"

#include <array>
#include <atomic>
#include <bit>
#include <mutex>
#include <new>

namespace QV::ReusedBlocks {
namespace {

/// Smaller blocks come from the heap, which keeps them itself.
constexpr size_t leastKept = size_t{1} << 20;
constexpr size_t mostKeptInAll = size_t{64} << 20;
constexpr size_t keptOfEachSize = 8;

/// Large blocks are made in sizes of powers of two, so that one can serve the next of about its size.
size_t blockSize(size_t bytes) {
    return bytes < leastKept ? bytes : std::bit_ceil(bytes);
}

class Store {
public:
    Store() = default;
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    ~Store();

    void* take(size_t size) {
        const std::lock_guard lock(mutex);
        Shelf& shelf = shelves[std::countr_zero(size)];
        if (shelf.count == 0) return nullptr;
        kept -= size;
        return shelf.blocks[--shelf.count];
    }

    /// False where the block is not kept.
    bool keep(void* block, size_t size) noexcept {
        const std::lock_guard lock(mutex);
        Shelf& shelf = shelves[std::countr_zero(size)];
        if (shelf.count == keptOfEachSize || kept + size > mostKeptInAll) return false;
        shelf.blocks[shelf.count++] = block;
        kept += size;
        return true;
    }

private:
    struct Shelf {
        std::array<void*, keptOfEachSize> blocks{};
        size_t count = 0;
    };

    std::mutex mutex;
    std::array<Shelf, sizeof(size_t) * 8> shelves;
    size_t kept = 0;
};

/// Blocks let go of while the library unloads, after the store is gone, go straight back to the heap.
constinit std::atomic<bool> storeGone = false;

Store::~Store() {
    storeGone = true;
    for (Shelf& shelf : shelves) {
        for (size_t i = 0; i < shelf.count; ++i) ::operator delete(shelf.blocks[i]);
    }
}

Store& store() {
    static Store theStore;
    return theStore;
}

} // namespace

void* take(size_t bytes) {
    const size_t size = blockSize(bytes);
    if (size >= leastKept && !storeGone) {
        if (void* block = store().take(size)) return block;
    }
    return ::operator new(size);
}

void give(void* block, size_t bytes) noexcept {
    if (block == nullptr) return;
    const size_t size = blockSize(bytes);
    if (size >= leastKept && !storeGone && store().keep(block, size)) return;
    ::operator delete(block);
}

} // namespace QV::ReusedBlocks
