// The environment sets the size of the run: see docs/building.md.

#include "HostileHost.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <iostream>

namespace {

constexpr int64_t defaultCalls = 12'000;
/// Each round has new editors and the next seed, so that a failure late in a long run is quick to repeat.
constexpr int64_t callsPerRound = 4'000;

int64_t fromEnvironment(const char* name, int64_t fallback) {
    const char* value = std::getenv(name);
    return value ? std::stoll(value) : fallback;
}

TEST(HostileHost, NeitherFaultsNorHangsNorLosesText) {
    const int64_t firstSeed = fromEnvironment("QV_HOSTILE_SEED", 1);
    const int64_t calls = fromEnvironment("QV_HOSTILE_CALLS", defaultCalls);
    Journal journal(fromEnvironment("QV_HOSTILE_TRACE", 0) != 0);

    int64_t seed = firstSeed;
    while (journal.calls < calls) {
        const int64_t end = journal.calls + callsPerRound;
        HostileHost host(journal, seed++);
        while (journal.calls < std::min(end, calls)) host.play();
        host.checkUndo();
    }
    std::cout << journal.calls << " calls with the seeds " << firstSeed << " to " << seed - 1 << ", "
              << journal.badCalls << " of them with a bad argument, and " << journal.hostFaults
              << " faults in the host's handlers, " << journal.sinkFaults << " of them in its error sink; "
              << journal.otherThreadCalls << " calls from another thread, and " << journal.secondEnds
              << " second ends of a handle\n";
    if (calls >= defaultCalls) {
        EXPECT_THAT(journal.uncalled, testing::IsEmpty());
    }
}

} // namespace
