#include "core/Defer.h"
#include "core/FaultSafeDefer.h"
#include "core/HostCallbacks.h"
#include "core/Parallel.h"
#include "core/QVTools.h"
#include "core/Utf8.h"

#include <gmock/gmock.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using testing::ElementsAre;

TEST(Guards, AThrowingActionNeverEndsTheProcess) {
    const auto fail = [] { throw std::range_error("action"); };
    EXPECT_THROW(QV::Defer{fail}, std::range_error);
    EXPECT_THROW(
        {
            const QV::Defer first{fail};
            const QV::FaultSafeDefer second{fail};
            throw std::logic_error("work");
        },
        std::logic_error);
    EXPECT_EQ(QV::PendingRepair::innermost(), nullptr);
}

TEST(Parallel, RunsEachPartOnceAndRethrowsWhenAllHaveRun) {
    std::vector<std::atomic<int>> runs(16);
    QV::inParallel(runs.size(), [&](size_t part) { ++runs[part]; });
    for (const std::atomic<int>& part : runs) EXPECT_EQ(part, 1);

    std::atomic<int> others = 0;
    const auto failOnce = [&](size_t part) {
        if (part == 3) throw std::runtime_error("part");
        ++others;
    };
    EXPECT_THROW(QV::inParallel(runs.size(), failOnce), std::runtime_error);
    EXPECT_EQ(others, 15);
}

TEST(Tasks, RunAtOnceWithoutAPosterAndAreFreedEvenWhenTheyFail) {
    const auto runs = std::make_shared<int>();
    QVCallback([runs] { ++*runs; });
    EXPECT_EQ(*runs, 1);

    static void* posted = nullptr;
    hostPostTask = [](void* task) { posted = task; };
    QVCallback([runs] { throw std::runtime_error("task"); });
    hostPostTask = nullptr;
    EXPECT_EQ(runs.use_count(), 2);
    EXPECT_THROW(QV::runPostedTask(posted), std::runtime_error);
    EXPECT_EQ(runs.use_count(), 1);
}

TEST(Utf8, TakesEachDamagedByteForACharacter) {
    for (const std::string_view damaged : {"\x80", "\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_EQ(QV::Utf8::characterAt(damaged, 0).width, 1);
        EXPECT_EQ(QV::Utf8::characterStart(damaged, damaged.size() - 1), damaged.size() - 1);
    }
    EXPECT_EQ(QV::Utf8::characterAt("a😀", 1).codePoint, U'😀');
    EXPECT_EQ(QV::Utf8::characterStart("a😀", 4), 1U);
}

TEST(Tools, JoinLowersAndSplitKeepsInnerEmptyPieces) {
    EXPECT_EQ(QVTools::join({"SELECT", "", "Érable"}, "\n"), "select\n\nÉrable");
    EXPECT_THAT(QVTools::split("a  b "), ElementsAre("a", "", "b"));
}

} // namespace
