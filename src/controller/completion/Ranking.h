#pragma once

#include "controller/completion/Candidate.h"
#include "controller/words/QVWord.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <span>

namespace QV::AutoComplete {

/// How much the host wants each word. Sums wrap round, and scores compare as signed numbers.
struct Ranking {
    std::map<QVWordKind, uint32_t> kindScores;   ///< In place of the kind's default; 0 also overrules the priorities.
    std::map<QVWordKind, uint32_t> kindLimits;   ///< Kept for the host: no list is cut by them.
    std::map<uint64_t, uint32_t> wordPriorities; ///< Added for a word's `scopeHash`.
    std::map<uint64_t, uint32_t> tagPriorities;  ///< Added for each of a word's tags.

    /// Depends on nothing but the word's kind, scope hash and tags.
    uint32_t baseScore(const QVWord& word) const;

    bool operator==(const Ranking&) const = default;
};

/// What `matchScore` reads of the runs of a match. It is made up run by run, so that a match that goes on from a
/// shorter pattern's needs only its new runs.
struct MatchRuns {
    uint16_t count : 2 = 0;     ///< Of runs; 3 stands for three or more.
    uint16_t atStart : 1 = 0;   ///< The first run begins the name.
    uint16_t nearStart : 1 = 0; ///< Of two runs, the second begins one byte after the first ends.
    uint16_t gapScore : 10 = 1000;

    /// Adds a run that begins at `start`, where the one before ended at `previousEnd` (0 for the first run).
    void add(int64_t start, int64_t previousEnd) {
        // For few runs that lie close together: each costs something, and the more so the more bytes it skips.
        constexpr int64_t runCost = 200;
        constexpr int64_t skippedByteCost = 50;
        constexpr int64_t maxGapCost = 500;

        if (count == 0) atStart = start == 0;
        if (count == 1) nearStart = start == previousEnd + 1;
        if (count < 3) ++count;
        const int64_t cost = runCost + std::min(skippedByteCost * (start - previousEnd), maxGapCost);
        gapScore = static_cast<uint16_t>(std::max<int64_t>(gapScore - cost, 0));
    }
};
static_assert(sizeof(MatchRuns) == sizeof(uint16_t));

/// The score of a word with this base score, of whose name the typed bytes matched `ranges`. It is 0 when the base is.
/// The more has been typed, the more the match counts against the base.
uint32_t candidateScore(uint32_t base, size_t typedLength, size_t nameLength, std::span<const Range> ranges);
/// The part of `candidateScore` that depends on the match alone: with a base B that is not 0, the score is
/// `baseWeight(typedLength) * B + matchScore(...)`, in unsigned arithmetic.
uint32_t matchScore(size_t typedLength, size_t nameLength, std::span<const Range> ranges);
uint32_t matchScore(size_t typedLength, size_t nameLength, MatchRuns runs);
uint32_t baseWeight(size_t typedLength);

/// Of two words with one score, the higher order comes first.
int kindOrder(const QVWord& word);
/// The order of words with one score: by `kindOrder`, then by name, with those that begin with "_" last.
bool wordLess(const QVWord& a, const QVWord& b);
/// The order of the list, a strict weak one: the higher score first, then by `wordLess`.
bool candidateLess(const Candidate& a, const Candidate& b);

} // namespace QV::AutoComplete
