#include "core/LiveHandles.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <thread>
#include <vector>

namespace {

using QV::HandleType;
using QV::LiveHandles::add;
using QV::LiveHandles::find;
using QV::LiveHandles::remove;

/// Addresses that no object has: only their values matter.
const void* address(uintptr_t n) {
    return reinterpret_cast<const void*>(0x1000'0000 + n * 16);
}

TEST(LiveHandles, KnowEachHandleUntilItGoes) {
    // Enough to grow the table many times; removed in an order of their own, so that runs wrap round its end.
    constexpr uintptr_t count = 20'000;
    for (uintptr_t n = 0; n < count; ++n) add(address(n), {.type = HandleType::rangeList, .thread = uint32_t(n)});
    std::vector<uintptr_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), std::mt19937_64(7));

    for (size_t removed = 0; removed < count; ++removed) {
        const uintptr_t gone = order[removed];
        EXPECT_FALSE(remove(address(gone), HandleType::colorMap)) << "a handle of another type stays";
        ASSERT_TRUE(remove(address(gone), HandleType::rangeList));
        EXPECT_FALSE(remove(address(gone), HandleType::rangeList));
        EXPECT_FALSE(find(address(gone)));
        // Now and then, all that are left must still be found, with their records.
        if (removed % 4'000 != 0) continue;
        for (size_t left = removed + 1; left < count; ++left) {
            const auto record = find(address(order[left]));
            ASSERT_TRUE(record) << left;
            EXPECT_EQ(record->thread, order[left]);
        }
    }
}

TEST(LiveHandles, AddingAgainChangesTheRecord) {
    add(address(1), {.type = HandleType::controller, .thread = 5});
    add(address(1), {.type = HandleType::controller, .thread = 6});
    EXPECT_EQ(find(address(1))->thread, 6U);
    EXPECT_TRUE(remove(address(1), HandleType::controller));
    EXPECT_FALSE(find(address(1)));
}

TEST(LiveHandles, FindAListByAnyOfItsElements) {
    std::vector<int> elements(10);
    add(&elements, {.type = HandleType::candidateList, .elements = {elements.data(), elements.data() + 10}});
    EXPECT_EQ(QV::LiveHandles::holderOf(&elements[9], HandleType::candidateList)->first, &elements);
    EXPECT_FALSE(QV::LiveHandles::holderOf(elements.data() + 10, HandleType::candidateList));
    EXPECT_FALSE(QV::LiveHandles::holderOf(&elements[0], HandleType::candidateRows));
    remove(&elements, HandleType::candidateList);
    EXPECT_FALSE(QV::LiveHandles::holderOf(&elements[0], HandleType::candidateList));
}

TEST(LiveHandles, AThreadOtherThanTheOwnerIsRefused) {
    const QV::ThreadId here = QV::currentThread();
    EXPECT_NO_THROW(QV::requireThread(here));
    EXPECT_NO_THROW(QV::requireThread(0));
    QV::ThreadId there = 0;
    std::thread([&] { there = QV::currentThread(); }).join();
    EXPECT_NE(there, here);
    EXPECT_THROW(QV::requireThread(there), QV::WrongThread);
}

} // namespace
