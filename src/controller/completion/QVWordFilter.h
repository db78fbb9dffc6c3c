#pragma once

#include "controller/completion/Ranking.h"
#include "controller/words/QVWord.h"
#include "core/Range.h"
#include "core/ReusedMemory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Finds the words of one list whose name holds a pattern's characters in order, though not necessarily side by side.
/// ASCII letters match in either case. Typing extends the pattern, so the filter keeps its last answers and narrows one
/// of them instead of reading the whole list again: each match goes on from where that of the shorter pattern ended.
/// Asks for the memory of the word `ahead` places after `i`, and for the name of the word half as far on, so that a
/// pass through a long list in its own order does not wait on each word in turn.
inline void prefetchListedWord(const std::vector<QVWord*>& words, size_t i) {
    constexpr size_t ahead = 16;
    if (i + ahead < words.size()) __builtin_prefetch(words[i + ahead]);
    if (i + ahead / 2 < words.size()) __builtin_prefetch(words[i + ahead / 2]->name.data());
}

class QVWordFilter {
public:
    using Words = std::vector<QVWord*>;
    /// What the owner of a filter makes of one match: a figure from the lengths of the pattern and the name and from
    /// the matched runs.
    using Rating = uint32_t (*)(size_t patternLength, size_t nameLength, QV::AutoComplete::MatchRuns runs);

    /// How far the match of one word went.
    struct Progress {
        /// The end of the last matched byte, or `unknownEnd` where that does not fit.
        uint16_t end : 15 = 0;
        /// The name has a byte beyond ASCII, so that the whole name's byte set need not be read again.
        uint16_t beyondAscii : 1 = 0;
        QV::AutoComplete::MatchRuns runs;
    };
    static constexpr uint16_t unknownEnd = (1U << 15) - 1;

    /// The answer to one pattern. Whoever holds it also keeps the filter's `list` alive. It holds no matched ranges:
    /// finding them again costs less than the fresh memory for them would.
    struct CacheEntry {
        std::string pattern;                ///< In lower case.
        QV::ReusedVector<uint32_t> matches; ///< Indexes of words, ascending.
        /// With a rating, that of each match, made while the match was found, so that nobody need match it again.
        QV::ReusedVector<uint32_t> ratings;
        QV::ReusedVector<Progress> progress; ///< Of each match.
        std::shared_ptr<const Words> list;
    };

    static constexpr size_t cacheCapacity = 9;

    /// Without a `list` that owns them, the words must outlive the filter and its answers.
    explicit QVWordFilter(const Words& words, std::shared_ptr<const Words> list = nullptr, Rating rating = nullptr);
    /// With the words in the order `listed[order[0]]`, `listed[order[1]]`, and so on. The words are read in the order
    /// of `listed`, in which they mostly lie in memory.
    QVWordFilter(const Words& listed, std::span<const uint32_t> order, std::shared_ptr<const Words> list,
                 Rating rating);

    const Words& getWords() const { return *words; }
    /// The words in the filter's order, for whoever must read them after the filter is gone.
    const std::shared_ptr<const Words>& sharedWords() const { return words; }
    std::string_view nameOf(uint32_t word) const {
        return {names.data() + nameStarts[word], nameStarts[word + 1] - nameStarts[word]};
    }

    /// Where the filter keeps no answer closer to the pattern, it narrows `given`, an answer that it gave to a
    /// beginning of the pattern.
    std::shared_ptr<const CacheEntry> filter(std::string_view pattern,
                                             const std::shared_ptr<const CacheEntry>& given = nullptr);

    /// Matches a lower-case pattern greedily. On success `ranges` holds the runs of matched bytes, or {0, 0} for the
    /// empty pattern. Neither an empty text nor a cut UTF-8 sequence matches anything.
    static bool match(std::string_view text, std::string_view pattern, std::vector<QV::Range>& ranges);

private:
    /// The entry of the pattern itself, or else of its longest beginning that can be narrowed. It counts as used.
    std::shared_ptr<const CacheEntry> closestEntry(std::string_view pattern);
    void search(CacheEntry& entry, const CacheEntry* earlier);
    /// Appends to `into` what the matches of `earlier`, or the words, from `from` to `to` give. Reads only what does
    /// not change, so that parts can be searched side by side.
    void searchPart(std::string_view pattern, const CacheEntry* earlier, size_t from, size_t to,
                    CacheEntry& into) const;

    std::shared_ptr<const Words> list;
    std::shared_ptr<const Words> words;
    std::string names; ///< Side by side, because fetching each from its word would take most of a search's time.
    std::vector<size_t> nameStarts; ///< For each word, and then the end of the last.
    /// For each word, a bit for each byte of its name, shared by the bytes that match one another. A word can match
    /// only a pattern whose bits it has, and this tells that without reading the name.
    std::vector<uint64_t> byteSets;
    Rating rating;
    std::vector<std::shared_ptr<const CacheEntry>> cache; ///< The least recently used comes first.
    std::vector<CacheEntry> partMemory;                   ///< For the parts of a search.
};
