#include "controller/completion/CandidateSource.h"

#include "core/Ascii.h"
#include "core/Parallel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>
#include <ranges>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace QV::AutoComplete {

namespace {

constexpr uint32_t signBit = 0x80000000U;
constexpr uint32_t rankOfZero = signBit;
/// The ranks of a list are counted in at most this many stretches.
constexpr uint32_t stretchCount = 1U << 16;
/// A long answer is ranked and counted in parts side by side, each of at least this many matches.
constexpr size_t leastPerPart = 1U << 15;

struct ScoredMatch {
    uint32_t word = 0;
    uint32_t score = 0;
};

/// A stable radix sort: the highest score, read as a signed number, comes first. `sorted` is scratch memory.
void sortByScore(std::vector<ScoredMatch>& matches, std::vector<ScoredMatch>& sorted) {
    constexpr uint32_t digitBits = 11;
    constexpr uint32_t digitCount = 1U << digitBits;
    constexpr uint32_t allButSign = INT32_MAX;

    if (matches.empty()) return;
    // Sorted by their distance from the first, the scores of one list often need a digit less.
    const auto key = [](ScoredMatch match) { return match.score ^ allButSign; };
    const auto [lowest, highest] = std::ranges::minmax(matches, {}, key);
    const uint32_t from = key(lowest);
    const uint32_t spread = key(highest) - from;

    sorted.resize(matches.size());
    for (uint32_t shift = 0; shift < 32 && spread >> shift != 0; shift += digitBits) {
        const auto digit = [&](ScoredMatch match) { return ((key(match) - from) >> shift) % digitCount; };
        std::array<uint32_t, digitCount> next{};
        for (const ScoredMatch match : matches) ++next[digit(match)];
        std::exclusive_scan(next.begin(), next.end(), next.begin(), 0U);
        for (const ScoredMatch match : matches) sorted[next[digit(match)]++] = match;
        matches.swap(sorted);
    }
}

/// What `wordLess` reads of a word, with the first bytes of its name as numbers that compare as the bytes do.
struct TieKey {
    std::array<uint64_t, 4> head{};
    size_t length = 0;
    int order = 0;
    bool underscored = false;
    uint32_t index = 0;
};

TieKey tieKey(const QVWord& word, uint32_t index) {
    TieKey key{.length = word.name.size(),
               .order = kindOrder(word),
               .underscored = word.name.starts_with('_'),
               .index = index};
    for (size_t i = 0; i < std::min(key.length, sizeof(key.head)); ++i) {
        key.head[i / sizeof(uint64_t)] |= uint64_t{static_cast<unsigned char>(word.name[i])}
                                          << (CHAR_BIT * (sizeof(uint64_t) - 1 - i % sizeof(uint64_t)));
    }
    return key;
}

/// The indexes of the words in the order of `wordLess`, equal words as they came. Comparing the words themselves would
/// read two of them at each step, and those of a long list lie all over the memory, so that the sort of a million took
/// thirty times as long as that of a hundred thousand. Each word is read once instead, and a long name again only where
/// two begin alike.
std::vector<uint32_t> tieOrder(const QVWordFilter::Words& words) {
    std::vector<TieKey> keys;
    keys.reserve(words.size());
    for (uint32_t i = 0; i < words.size(); ++i) {
        prefetchListedWord(words, i);
        keys.push_back(tieKey(*words[i], i));
    }

    std::ranges::sort(keys, [&](const TieKey& a, const TieKey& b) {
        if (a.order != b.order) return a.order > b.order;
        if (a.underscored != b.underscored) return b.underscored;
        // Word by word: comparing the arrays whole calls the library for each step of the sort.
        for (size_t i = 0; i < a.head.size(); ++i) {
            if (a.head[i] != b.head[i]) return a.head[i] < b.head[i];
        }
        // Names that the heads hold whole differ at most in trailing zero bytes.
        const bool bothWhole = std::max(a.length, b.length) <= sizeof(a.head);
        if (bothWhole && a.length != b.length) return a.length < b.length;
        if (!bothWhole) {
            if (const int names = words[a.index]->name.compare(words[b.index]->name); names != 0) return names < 0;
        }
        return a.index < b.index;
    });

    std::vector<uint32_t> order;
    order.reserve(words.size());
    for (const TieKey& key : keys) order.push_back(key.index);
    return order;
}

struct ProfileLess {
    bool operator()(const QVWord* a, const QVWord* b) const {
        return std::tie(a->scopeHash, a->kind, a->tags) < std::tie(b->scopeHash, b->kind, b->tags);
    }
};

} // namespace

CandidateSource::CandidateSource(const QVWordFilter::Words& words, std::shared_ptr<const QVWordFilter::Words> owner)
    : CandidateSource(words, tieOrder(words), std::move(owner)) {}

CandidateSource::CandidateSource(const QVWordFilter::Words& words, std::span<const uint32_t> order,
                                 std::shared_ptr<const QVWordFilter::Words> owner)
    : filter(words, order, std::move(owner), matchScore) {
    // The words are read in the order of the list, in which they mostly lie in memory, and what they give is then put
    // in the filter's.
    std::map<const QVWord*, uint32_t, ProfileLess> known;
    // One key for each kind and name, counted from 1.
    std::map<QVWordKind, std::unordered_map<std::string_view, uint32_t>> rowKeys;
    uint32_t rowKeyCount = 0;
    std::vector<uint32_t> listedProfiles;
    std::vector<uint32_t> listedKeys;
    listedProfiles.reserve(words.size());
    listedKeys.reserve(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        prefetchListedWord(words, i);
        const QVWord* word = words[i];
        const auto [profile, isNew] = known.try_emplace(word, profiles.size());
        if (isNew) profiles.push_back(word);
        listedProfiles.push_back(profile->second);
        if (!QV::AutoComplete::sharesRows(*word)) {
            listedKeys.push_back(0);
            continue;
        }
        const auto [key, isNewKey] = rowKeys[word->kind].try_emplace(word->name, rowKeyCount + 1);
        if (isNewKey) ++rowKeyCount;
        listedKeys.push_back(key->second);
    }
    std::vector<uint32_t> keys;
    profileOfWord.reserve(order.size());
    keys.reserve(order.size());
    for (const uint32_t word : order) {
        profileOfWord.push_back(listedProfiles[word]);
        keys.push_back(listedKeys[word]);
    }
    sharing = rowKeyCount > 0;
    rowKeyOfWord = std::make_shared<const std::vector<uint32_t>>(std::move(keys));
}

CandidateSource::Answer CandidateSource::search(const ContextPart& part) {
    constexpr size_t firstAnswerCount = 8;
    const std::string_view first = std::string_view(part.text).substr(0, 1);
    const auto kept = std::ranges::find_if(firstAnswers, [&](const Answer& answer) {
        return answer->pattern.size() == first.size() &&
               (first.empty() || answer->pattern[0] == Ascii::toLower(first[0]));
    });
    Answer earlier;
    if (kept != firstAnswers.end()) {
        std::rotate(kept, kept + 1, firstAnswers.end());
        earlier = firstAnswers.back();
    }
    Answer answer = filter.filter(part.text, earlier);
    if (part.text.size() <= 1 && answer != earlier) {
        if (firstAnswers.size() == firstAnswerCount) firstAnswers.erase(firstAnswers.begin());
        firstAnswers.push_back(answer);
    }
    return answer;
}

std::vector<uint32_t> CandidateSource::baseScores(const Ranking& ranking) const {
    std::vector<uint32_t> scores;
    scores.reserve(profiles.size());
    for (const QVWord* word : profiles) scores.push_back(ranking.baseScore(*word));
    return scores;
}

void CandidateSource::appendCandidates(const Answer& answer, const ContextPart& part, const Ranking& ranking,
                                       QVCandidateList& out) const {
    if (answer->matches.empty()) return;

    const std::vector<uint32_t> bases = baseScores(ranking);
    // As `candidateScore`, with the part of the score that the filter found with each match. The memory is kept from
    // one keystroke to the next, since fresh memory for a long list would cost more than the work on it.
    thread_local std::vector<ScoredMatch> order;
    thread_local std::vector<ScoredMatch> scratch;
    const uint32_t weight = baseWeight(part.text.size());
    order.clear();
    order.reserve(answer->matches.size());
    for (size_t i = 0; i < answer->matches.size(); ++i) {
        const uint32_t word = answer->matches[i];
        const uint32_t base = bases[profileOfWord[word]];
        order.push_back({word, base == 0 ? 0 : weight * base + answer->ratings[i]});
    }
    sortByScore(order, scratch);

    out.listsInUse.push_back(answer);
    for (const auto [word, score] : order) {
        out.push_back({.word = filter.getWords()[word],
                       .score = score,
                       .rowKey = (*rowKeyOfWord)[word],
                       .position = part.position,
                       .pattern = &answer->pattern});
    }
}

RankedAnswer CandidateSource::rank(const Answer& answer, const ContextPart& part, const Ranking& ranking) const {
    RankedAnswer ranked{
        .answer = answer, .words = filter.sharedWords(), .rowKeys = rowKeyOfWord, .sharesRows = sharing};
    const std::vector<uint32_t> bases = baseScores(ranking);
    const uint32_t weight = baseWeight(part.text.size());
    const size_t count = answer->matches.size();
    ranked.ranks.resize(count);
    const size_t parts = partsFor(count, leastPerPart);
    std::vector<std::pair<uint32_t, uint32_t>> bounds(parts, {UINT32_MAX, 0});
    inParallel(parts, [&](size_t part) {
        auto& [lowest, highest] = bounds[part];
        for (size_t i = count * part / parts; i < count * (part + 1) / parts; ++i) {
            const uint32_t base = bases[profileOfWord[answer->matches[i]]];
            const uint32_t rank = (base == 0 ? 0 : weight * base + answer->ratings[i]) ^ signBit;
            ranked.ranks[i] = rank;
            lowest = std::min(lowest, rank);
            highest = std::max(highest, rank);
        }
    });
    for (const auto& [lowest, highest] : bounds) {
        ranked.lowest = std::min(ranked.lowest, lowest);
        ranked.highest = std::max(ranked.highest, highest);
    }
    return ranked;
}

bool CandidateTally::isOf(std::span<const CandidateSource::Answer> given) const {
    return std::ranges::equal(answers, given, {}, [](const RankedAnswer& answer) { return answer.answer; });
}

namespace {

// The host's rows join neighbours of one schema object (`shareOneRow`), and those come together in the order of one
// score: grouped kinds each have a `kindOrder` of their own, above those of all other kinds, so that among the
// candidates of one score the grouped ones come first, in the order of `wordLess`. So each score has a row for each
// schema object, and one for each candidate that shares no row. A row goes on across scores only where the last
// object of one score is the first of the next, and no other candidate scores in between.
// In the main list one row key's words come together, so that keys tell the objects apart. The few grouped words of
// other lists are looked up in it.
class RowCounter {
public:
    explicit RowCounter(const RankedAnswer* main) : main(main) {}

    void addSingle(uint32_t rank) {
        if (single == 0 || singleRanks.back() != rank) singleRanks.push_back(rank);
        ++single;
    }

    /// For each grouped candidate of the main list that takes part, in the order of the list, before all others.
    void addMain(uint32_t rank, uint32_t key, size_t match) {
        // Neighbours in a list are often alike, and this spares the search of the table.
        Score& score = last != nullptr && last->rank == rank ? *last : find(rank);
        last = &score;
        if (score.rank == 0) {
            score = {.rank = rank, .firstKey = key, .lastKey = key, .first = wordOf(match), .last = wordOf(match)};
            ++keyed;
            grow();
        } else if (score.lastKey != key) {
            score.lastKey = key;
            score.last = wordOf(match);
            ++keyed;
        }
    }

    /// Takes in what a counter of the main list's candidates after those of this one found.
    void addLater(const RowCounter& later) {
        size_t joined = 0;
        for (const Score& theirs : later.table) {
            if (theirs.rank == 0) continue;
            Score& ours = find(theirs.rank);
            if (ours.rank == 0) {
                ours = theirs;
                grow();
                continue;
            }
            // The object that ends our candidates of this score may go on in theirs.
            if (ours.lastKey == theirs.firstKey) ++joined;
            ours.lastKey = theirs.lastKey;
            ours.last = theirs.last;
        }
        keyed = keyed + later.keyed - joined;
        single += later.single;
        singleRanks.insert(singleRanks.end(), later.singleRanks.begin(), later.singleRanks.end());
        last = nullptr;
    }

    /// For each grouped candidate of another list that takes part.
    void addOther(uint32_t rank, const QVWord& word) {
        if (!inMain(rank, word) && others.emplace(rank, word.kind, word.name).second) ++keyed;
        Score& score = find(rank);
        if (score.rank == 0) {
            score = {.rank = rank, .first = &word, .last = &word};
            grow();
            return;
        }
        if (wordLess(word, *score.first)) score.first = &word;
        if (wordLess(*score.last, word)) score.last = &word;
    }

    size_t rows() {
        std::vector<Score> scores;
        scores.reserve(used);
        std::ranges::copy_if(table, std::back_inserter(scores), [](const Score& score) { return score.rank != 0; });
        std::ranges::sort(scores, {}, &Score::rank);
        // Whether a candidate that shares no row stands between the grouped ones of `scores[i]` and those below them.
        std::vector<bool> parted(scores.size());
        if (scores.size() > 1) {
            for (const uint32_t rank : singleRanks) {
                const auto above = std::ranges::lower_bound(scores, rank, {}, &Score::rank);
                if (above != scores.end()) parted[above - scores.begin()] = true;
            }
        }
        size_t joined = 0;
        for (size_t i = 1; i < scores.size(); ++i) {
            if (!parted[i] && shareOneRow(*scores[i].last, *scores[i - 1].first)) ++joined;
        }
        return single + keyed - joined;
    }

private:
    struct Score {
        uint32_t rank = 0; ///< 0 for none: no candidate that takes part has that rank.
        uint32_t firstKey = 0;
        uint32_t lastKey = 0;
        /// The first and the last grouped word in the order of the list.
        const QVWord* first = nullptr;
        const QVWord* last = nullptr;
    };

    const QVWord* wordOf(size_t match) const { return (*main->words)[main->answer->matches[match]]; }

    /// Whether the main list has a candidate of this rank and schema object.
    bool inMain(uint32_t rank, const QVWord& word) {
        if (main == nullptr) return false;
        // Its words of one object lie together in its order, and so do their matches.
        if (seen != &word && (seen == nullptr || !shareOneRow(*seen, word))) {
            const QVWordFilter::Words& words = *main->words;
            const auto [from, to] = std::equal_range(words.begin(), words.end(), &word,
                                                     [](const QVWord* a, const QVWord* b) { return wordLess(*a, *b); });
            const auto& matches = main->answer->matches;
            seenFrom = std::ranges::lower_bound(matches, static_cast<uint32_t>(from - words.begin())) - matches.begin();
            seenTo = std::ranges::lower_bound(matches, static_cast<uint32_t>(to - words.begin())) - matches.begin();
        }
        seen = &word;
        return std::find(main->ranks.begin() + seenFrom, main->ranks.begin() + seenTo, rank) !=
               main->ranks.begin() + seenTo;
    }

    Score& find(uint32_t rank) {
        const size_t mask = table.size() - 1;
        size_t slot = (rank * uint64_t{0x9E3779B97F4A7C15}) >> 40 & mask;
        while (table[slot].rank != 0 && table[slot].rank != rank) slot = (slot + 1) & mask;
        return table[slot];
    }

    /// After a score is added.
    void grow() {
        if (++used * 2 <= table.size()) return;
        last = nullptr;
        std::vector<Score> old(table.size() * 2);
        old.swap(table);
        for (const Score& kept : old) {
            if (kept.rank != 0) find(kept.rank) = kept;
        }
    }

    const RankedAnswer* main;
    std::vector<Score> table = std::vector<Score>(64);
    Score* last = nullptr;
    size_t used = 0;
    size_t single = 0;
    size_t keyed = 0; ///< One for each score and schema object.
    std::vector<uint32_t> singleRanks;
    /// The objects of other lists that the main list lacks, with their ranks.
    std::set<std::tuple<uint32_t, QVWordKind, std::string_view>> others;
    /// The word last looked up in the main list, and where its object's matches lie there.
    const QVWord* seen = nullptr;
    ptrdiff_t seenFrom = 0;
    ptrdiff_t seenTo = 0;
};

} // namespace

CandidateTally::CandidateTally(std::vector<RankedAnswer> answers) : answers(std::move(answers)) {
    uint32_t highest = 0;
    lowest = UINT32_MAX;
    const RankedAnswer* main = nullptr;
    for (const RankedAnswer& answer : this->answers) {
        total += answer.ranks.size();
        lowest = std::min(lowest, answer.lowest);
        highest = std::max(highest, answer.highest);
        if (answer.sharesRows && (main == nullptr || answer.ranks.size() > main->ranks.size())) main = &answer;
    }
    if (total == 0) return;
    // Not many more stretches than candidates: all of them are made and read again for every key.
    const size_t stretchLimit = std::min<size_t>(std::bit_ceil(total), stretchCount);
    while (((highest - lowest) >> shift) >= stretchLimit) ++shift;
    const size_t stretches = ((highest - lowest) >> shift) + 1;

    // The main list in parts side by side, the others with the first part.
    struct Part {
        std::vector<uint32_t> counts;
        size_t scored = 0;
        RowCounter rows;
    };
    const auto countIn = [&](const RankedAnswer& answer, size_t from, size_t to, Part& into) {
        const std::vector<uint32_t>& keys = *answer.rowKeys;
        const auto& matches = answer.answer->matches;
        for (size_t i = from; i < to; ++i) {
            const uint32_t rank = answer.ranks[i];
            ++into.counts[(rank - lowest) >> shift];
            if (rank <= rankOfZero) continue;
            ++into.scored;
            const uint32_t key = keys[matches[i]];
            if (key == 0) {
                into.rows.addSingle(rank);
            } else if (&answer == main) {
                into.rows.addMain(rank, key, i);
            }
        }
    };
    const size_t mainCount = main == nullptr ? 0 : main->ranks.size();
    // Each part counts in all stretches, so that more parts than threads would cost more than they save.
    const size_t parts = std::min(partsFor(mainCount, leastPerPart), mostThreads);
    std::vector<Part> tallies;
    for (size_t part = 0; part < parts; ++part)
        tallies.push_back({std::vector<uint32_t>(stretches), 0, RowCounter(main)});
    inParallel(parts, [&](size_t part) {
        if (main != nullptr) countIn(*main, mainCount * part / parts, mainCount * (part + 1) / parts, tallies[part]);
        if (part != 0) return;
        for (const RankedAnswer& answer : this->answers) {
            if (&answer != main) countIn(answer, 0, answer.ranks.size(), tallies[part]);
        }
    });
    counts = std::move(tallies.front().counts);
    scored = tallies.front().scored;
    RowCounter rowCounter = std::move(tallies.front().rows);
    for (const Part& part : tallies | std::views::drop(1)) {
        std::ranges::transform(counts, part.counts, counts.begin(), std::plus{});
        scored += part.scored;
        rowCounter.addLater(part.rows);
    }
    for (const RankedAnswer& answer : this->answers) {
        if (!answer.sharesRows || &answer == main) continue;
        for (size_t i = 0; i < answer.ranks.size(); ++i) {
            const uint32_t word = answer.answer->matches[i];
            if (answer.ranks[i] > rankOfZero && (*answer.rowKeys)[word] != 0) {
                rowCounter.addOther(answer.ranks[i], *(*answer.words)[word]);
            }
        }
    }
    rows = scored == 0 ? total : rowCounter.rows();
}

LaterCandidates::LaterCandidates(std::shared_ptr<const CandidateTally> tally, int64_t position)
    : tally(std::move(tally)), position(position), nextStretch(this->tally->counts.size()) {}

void LaterCandidates::extend(QVCandidateList& list, size_t index) {
    const size_t total = tally->total;
    const std::vector<uint32_t>& counts = tally->counts;
    const uint32_t lowest = tally->lowest;
    const uint32_t shift = tally->shift;
    // Only the list that it has filled so far, with room for all: a copy of it would take candidates from the other.
    if (list.size() != given || list.capacity() < total) return;
    // At least twice what the list holds, so that reading all of it takes a few passes over the ranks.
    constexpr size_t fewest = 256;
    const size_t wanted = std::min(total, std::max({index + 1, 2 * list.size(), fewest}));
    size_t reached = list.size();
    size_t from = nextStretch;
    while (from > 0 && reached < wanted) reached += counts[--from];
    const uint64_t low = lowest + (uint64_t{from} << shift);
    const uint64_t high = lowest + (uint64_t{nextStretch} << shift);
    nextStretch = from;

    std::vector<ptrdiff_t> bounds{std::ssize(list)};
    std::vector<ScoredMatch> chunk;
    std::vector<ScoredMatch> scratch;
    for (const RankedAnswer& answer : tally->answers) {
        chunk.clear();
        for (uint32_t i = 0; i < answer.ranks.size(); ++i) {
            const uint32_t rank = answer.ranks[i];
            if (rank >= low && rank < high) chunk.push_back({i, rank ^ signBit});
        }
        sortByScore(chunk, scratch);
        for (const auto [match, score] : chunk) {
            const uint32_t word = answer.answer->matches[match];
            list.push_back({.word = (*answer.words)[word],
                            .score = score,
                            .rowKey = (*answer.rowKeys)[word],
                            .position = position,
                            .pattern = &answer.answer->pattern});
        }
        bounds.push_back(std::ssize(list));
    }
    mergeSortedRuns(list, bounds);
    given = list.size();
}

void mergeSortedRuns(QVCandidateList& list, std::span<const ptrdiff_t> bounds) {
    if (bounds.size() < 3) return;
    const size_t middle = bounds.size() / 2;
    mergeSortedRuns(list, bounds.first(middle + 1));
    mergeSortedRuns(list, bounds.subspan(middle));
    std::inplace_merge(list.begin() + bounds.front(), list.begin() + bounds[middle], list.begin() + bounds.back(),
                       candidateLess);
}

} // namespace QV::AutoComplete

size_t QVCandidateList::count() const {
    return later ? later->count() : size();
}

bool QVCandidateList::reach(size_t index) const {
    if (index < size()) return true;
    if (!later || index >= later->count()) return false;
    // The list only grows, in an order fixed from the start: to its holder it is the same list.
    later->extend(const_cast<QVCandidateList&>(*this), index);
    return index < size();
}
