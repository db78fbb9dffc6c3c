#include "controller/completion/Ranking.h"

#include <algorithm>
#include <iterator>

namespace QV::AutoComplete {

namespace {

struct KindDefaults {
    uint32_t score = 0;
    int order = 0;
};

// clang-format off
constexpr KindDefaults kindDefaults[] = {
    /*  0 */ {},
    // The catalogs' keywords, functions and aggregates
    /*  1 */ {140000, 1}, {60000, 2}, {10000, 3}, {20000, 12}, {20000, 11},
    // The host's schema objects
    /*  6 */ {20000, 0}, {}, {}, {},
    /* 10 */ {40000, 21}, {40000, 22}, {50000, 31}, {30000, 34}, {50000, 41},
    /* 15 */ {50000, 33}, {20000, 14}, {20000, 13}, {60000, 0}, {50000, 32},
    /* 20 */ {60000, 0}, {30000, 0}, {30000, 0}, {30000, 0},
};
// clang-format on

KindDefaults defaultsOf(QVWordKind kind) {
    const auto index = static_cast<size_t>(kind);
    return index < std::size(kindDefaults) ? kindDefaults[index] : KindDefaults{};
}

uint32_t priorityOf(const std::map<uint64_t, uint32_t>& priorities, uint64_t key) {
    const auto entry = priorities.find(key);
    return entry == priorities.end() ? 0 : entry->second;
}

/// For a match that begins the name, without a gap or with one byte left out.
uint32_t startBonus(MatchRuns runs) {
    constexpr uint32_t prefix = 200000;
    constexpr uint32_t nearPrefix = 100000;
    if (runs.count == 0 || runs.atStart == 0) return 0;
    if (runs.count == 1) return prefix;
    return runs.count == 2 && runs.nearStart != 0 ? nearPrefix : 0;
}

/// For the share of the name that a match without gaps covers.
uint32_t lengthBonus(size_t typedLength, size_t nameLength) {
    constexpr uint32_t wholeName = 2000000;
    constexpr uint64_t partOfName = 500000;
    return typedLength == nameLength ? wholeName : static_cast<uint32_t>(typedLength * partOfName / nameLength);
}

// Each typed byte moves one part of the weight from the word to the match, but the word keeps its last.
constexpr uint32_t totalWeight = 10;

uint32_t matchWeight(size_t typedLength) {
    return static_cast<uint32_t>(std::min<size_t>(typedLength, totalWeight - 1));
}

} // namespace

uint32_t Ranking::baseScore(const QVWord& word) const {
    uint32_t score = defaultsOf(word.kind).score;
    if (const auto chosen = kindScores.find(word.kind); chosen != kindScores.end()) {
        if (chosen->second == 0) return 0;
        score = chosen->second;
    }
    score += priorityOf(wordPriorities, word.scopeHash);
    for (const uint64_t tag : word.tags) score += priorityOf(tagPriorities, tag);
    return score;
}

uint32_t baseWeight(size_t typedLength) {
    return totalWeight - matchWeight(typedLength);
}

uint32_t matchScore(size_t typedLength, size_t nameLength, std::span<const Range> ranges) {
    MatchRuns runs;
    int64_t previousEnd = 0;
    for (const Range& run : ranges) {
        runs.add(run.start, previousEnd);
        previousEnd = run.end();
    }
    return matchScore(typedLength, nameLength, runs);
}

uint32_t matchScore(size_t typedLength, size_t nameLength, MatchRuns runs) {
    return matchWeight(typedLength) * startBonus(runs) + runs.gapScore +
           (runs.count == 1 ? lengthBonus(typedLength, nameLength) : 0);
}

uint32_t candidateScore(uint32_t base, size_t typedLength, size_t nameLength, std::span<const Range> ranges) {
    if (base == 0) return 0;
    return baseWeight(typedLength) * base + matchScore(typedLength, nameLength, ranges);
}

int kindOrder(const QVWord& word) {
    return defaultsOf(word.kind).order;
}

bool wordLess(const QVWord& a, const QVWord& b) {
    if (kindOrder(a) != kindOrder(b)) return kindOrder(a) > kindOrder(b);
    if (a.name.starts_with('_') != b.name.starts_with('_')) return b.name.starts_with('_');
    return a.name < b.name;
}

bool candidateLess(const Candidate& a, const Candidate& b) {
    if (a.score != b.score) return static_cast<int32_t>(a.score) > static_cast<int32_t>(b.score);
    return wordLess(*a.word, *b.word);
}

} // namespace QV::AutoComplete
