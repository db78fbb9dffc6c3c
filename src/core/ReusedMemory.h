#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace QV {

namespace ReusedBlocks {
/// At least `bytes` of memory, which may have been used before.
void* take(size_t bytes);
/// Gives back what `take(bytes)` gave.
void give(void* block, size_t bytes) noexcept;
} // namespace ReusedBlocks

/// For long vectors that come and go with each keystroke. Memory that nobody has written to yet costs more than the
/// work on it: the system hands it out a page at a time, each on first use. So large blocks are kept when they are let
/// go of, up to a bound, and given out again.
template <class T>
struct ReusedAllocator {
    using value_type = T;

    ReusedAllocator() = default;
    template <class U>
    explicit ReusedAllocator(const ReusedAllocator<U>&) {}

    T* allocate(size_t count) { return static_cast<T*>(ReusedBlocks::take(count * sizeof(T))); }
    void deallocate(T* block, size_t count) noexcept { ReusedBlocks::give(block, count * sizeof(T)); }

    /// Leaves what `resize` adds as its type leaves it by default: numbers are not cleared, since whoever makes room
    /// for them writes them next.
    template <class U>
    void construct(U* at) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }

    friend bool operator==(const ReusedAllocator&, const ReusedAllocator&) = default;
};

/// Its `resize` leaves new numbers as they were.
template <class T>
using ReusedVector = std::vector<T, ReusedAllocator<T>>;

} // namespace QV
