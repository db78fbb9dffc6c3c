#include "controller/completion/CandidateSource.h"

#include <algorithm>
#include <array>
#include <climits>
#include <map>
#include <numeric>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace QV::AutoComplete {

namespace {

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

/// In the order of `wordLess`, equal words as they came. Comparing the words themselves would read two of them at each
/// step, and those of a long list lie all over the memory, so that the sort of a million took thirty times as long as
/// that of a hundred thousand. Each word is read once instead, and a long name again only where two begin alike.
QVWordFilter::Words inTieOrder(const QVWordFilter::Words& words) {
    std::vector<TieKey> keys;
    keys.reserve(words.size());
    for (uint32_t i = 0; i < words.size(); ++i) keys.push_back(tieKey(*words[i], i));

    std::ranges::sort(keys, [&](const TieKey& a, const TieKey& b) {
        if (a.order != b.order) return a.order > b.order;
        if (a.underscored != b.underscored) return b.underscored;
        if (a.head != b.head) return a.head < b.head;
        // Names that the heads hold whole differ at most in trailing zero bytes.
        const bool bothWhole = std::max(a.length, b.length) <= sizeof(a.head);
        if (bothWhole && a.length != b.length) return a.length < b.length;
        if (!bothWhole) {
            if (const int names = words[a.index]->name.compare(words[b.index]->name); names != 0) return names < 0;
        }
        return a.index < b.index;
    });

    QVWordFilter::Words sorted;
    sorted.reserve(words.size());
    for (const TieKey& key : keys) sorted.push_back(words[key.index]);
    return sorted;
}

struct ProfileLess {
    bool operator()(const QVWord* a, const QVWord* b) const {
        return std::tie(a->scopeHash, a->kind, a->tags) < std::tie(b->scopeHash, b->kind, b->tags);
    }
};

} // namespace

CandidateSource::CandidateSource(const QVWordFilter::Words& words, std::shared_ptr<const QVWordFilter::Words> owner)
    : filter(inTieOrder(words), std::move(owner), matchScore) {
    std::map<const QVWord*, uint32_t, ProfileLess> known;
    // One key for each kind and name, counted from 1.
    std::map<QVWordKind, std::unordered_map<std::string_view, uint32_t>> rowKeys;
    uint32_t rowKeyCount = 0;
    profileOfWord.reserve(filter.getWords().size());
    rowKeyOfWord.reserve(filter.getWords().size());
    for (const QVWord* word : filter.getWords()) {
        const auto [profile, isNew] = known.try_emplace(word, profiles.size());
        if (isNew) profiles.push_back(word);
        profileOfWord.push_back(profile->second);
        if (!sharesRows(*word)) {
            rowKeyOfWord.push_back(0);
            continue;
        }
        const auto [key, isNewKey] = rowKeys[word->kind].try_emplace(word->name, rowKeyCount + 1);
        if (isNewKey) ++rowKeyCount;
        rowKeyOfWord.push_back(key->second);
    }
}

void CandidateSource::appendCandidates(const Answer& answer, const ContextPart& part, const Ranking& ranking,
                                       QVCandidateList& out) const {
    if (answer->matches.empty()) return;

    std::vector<uint32_t> baseScores;
    baseScores.reserve(profiles.size());
    for (const QVWord* word : profiles) baseScores.push_back(ranking.baseScore(*word));

    // As `candidateScore`, with the part of the score that the filter found with each match. The memory is kept from
    // one keystroke to the next, since fresh memory for a long list would cost more than the work on it.
    thread_local std::vector<ScoredMatch> order;
    thread_local std::vector<ScoredMatch> scratch;
    const uint32_t weight = baseWeight(part.text.size());
    order.clear();
    order.reserve(answer->matches.size());
    for (size_t i = 0; i < answer->matches.size(); ++i) {
        const uint32_t word = answer->matches[i];
        const uint32_t base = baseScores[profileOfWord[word]];
        order.push_back({word, base == 0 ? 0 : weight * base + answer->ratings[i]});
    }
    sortByScore(order, scratch);

    out.listsInUse.push_back(answer);
    for (const auto [word, score] : order) {
        out.push_back({.word = filter.getWords()[word],
                       .score = score,
                       .rowKey = rowKeyOfWord[word],
                       .position = part.position,
                       .pattern = &answer->pattern});
    }
}

} // namespace QV::AutoComplete
