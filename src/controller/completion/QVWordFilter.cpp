#include "controller/completion/QVWordFilter.h"

#include "core/Ascii.h"
#include "core/Parallel.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <emmintrin.h>
#include <numeric>
#include <ranges>
#include <utility>

namespace {

/// By its first byte alone. Unlike `Utf8::announcedWidth`, it takes every byte beyond ASCII for a lead byte.
size_t sequenceWidth(char first) {
    const auto byte = static_cast<unsigned char>(first);
    if (!QV::Ascii::isBeyond(first)) [[likely]]
        return 1;
    if (byte < 0xE0) return 2;
    return byte < 0xF0 ? 3 : 4;
}

/// A pattern that ends inside a character matches nothing, which says nothing about the whole character.
bool canBeNarrowed(std::string_view pattern) {
    size_t end = 0;
    while (end < pattern.size()) end += sequenceWidth(pattern[end]);
    return end == pattern.size();
}

/// The first place from `at` on where the text has this whole, lower-case character.
size_t findCharacter(std::string_view text, size_t at, std::string_view character) {
    for (; at < text.size(); at += sequenceWidth(text[at])) {
        if (QV::Ascii::toLower(text[at]) != character.front()) continue;
        if (character.size() == 1 || text.substr(at).starts_with(character)) return at;
    }
    return std::string_view::npos;
}

/// The first place from `at` on, before `length`, where an ASCII text holds a byte that matches the lower-case ASCII
/// `wanted`. It reads the text 16 bytes at a time, so that 15 bytes after the end must be there to read.
size_t findAsciiByte(const char* text, size_t at, size_t length, char wanted) {
    const bool letter = wanted >= 'a' && wanted <= 'z';
    // Or-ing 0x20 makes a letter lower case, and of the bytes only its two cases give the lower-case letter.
    const __m128i fold = _mm_set1_epi8(letter ? 0x20 : 0);
    const __m128i sought = _mm_set1_epi8(wanted);
    for (; at < length; at += sizeof(__m128i)) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const auto hits = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(block, fold), sought)));
        if (hits != 0) {
            const size_t found = at + static_cast<size_t>(std::countr_zero(hits));
            return found < length ? found : std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

/// Goes on with a greedy match of a text from `end`, where the match of the pattern's beginning ended, with the rest of
/// the pattern. Tells `found` where each of its characters lies and how wide it is, and moves `end` on.
template <class Found>
bool matchOn(std::string_view text, std::string_view rest, size_t& end, Found&& found) {
    while (!rest.empty()) {
        const size_t width = sequenceWidth(rest.front());
        if (width > rest.size()) return false;
        const size_t at = findCharacter(text, end, rest.substr(0, width));
        if (at == std::string_view::npos) return false;
        found(at, width);
        end = at + width;
        rest.remove_prefix(width);
    }
    return true;
}

/// As `matchOn`, for a text and a pattern of ASCII bytes alone, with the text read as `findAsciiByte` reads it.
template <class Found>
bool matchOnAscii(const char* text, size_t length, std::string_view rest, size_t& end, Found&& found) {
    for (const char wanted : rest) {
        const size_t at = findAsciiByte(text, end, length, wanted);
        if (at == std::string_view::npos) return false;
        found(at, 1);
        end = at + 1;
    }
    return true;
}

/// The bit that every byte beyond ASCII sets in a byte set.
constexpr uint64_t beyondAsciiBit = uint64_t{1} << 63;

/// The bytes that match one another share a bit, and every byte beyond ASCII takes the last.
uint64_t byteSet(std::string_view text) {
    constexpr uint64_t beyondAscii = 63;
    uint64_t set = 0;
    for (const char c : text) {
        set |=
            uint64_t{1} << (QV::Ascii::isBeyond(c) ? beyondAscii
                                                   : static_cast<unsigned char>(QV::Ascii::toLower(c)) % beyondAscii);
    }
    return set;
}

std::vector<uint32_t> inListOrder(size_t count) {
    std::vector<uint32_t> order(count);
    std::iota(order.begin(), order.end(), 0U);
    return order;
}

} // namespace

QVWordFilter::QVWordFilter(const Words& words, std::shared_ptr<const Words> list, Rating rating)
    : QVWordFilter(words, inListOrder(words.size()), std::move(list), rating) {}

QVWordFilter::QVWordFilter(const Words& listed, std::span<const uint32_t> order, std::shared_ptr<const Words> list,
                           Rating rating)
    : list(std::move(list)), nameStarts{0}, rating(rating) {
    // The words are read in the list's order, in which they mostly lie in memory: in the filter's order nearly each
    // would wait on memory.
    std::string listedNames;
    std::vector<size_t> listedStarts{0};
    std::vector<uint64_t> listedSets;
    listedStarts.reserve(listed.size() + 1);
    listedSets.reserve(listed.size());
    for (size_t i = 0; i < listed.size(); ++i) {
        prefetchListedWord(listed, i);
        const QVWord* word = listed[i];
        listedNames += word->name;
        listedStarts.push_back(listedNames.size());
        listedSets.push_back(byteSet(word->name));
    }

    Words ordered;
    ordered.reserve(order.size());
    names.reserve(listedNames.size() + sizeof(__m128i));
    nameStarts.reserve(order.size() + 1);
    byteSets.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        // In the filter's order these reads go all over the arrays: each is asked for well before it is needed.
        constexpr size_t ahead = 16;
        if (i + 2 * ahead < order.size()) {
            const uint32_t later = order[i + 2 * ahead];
            __builtin_prefetch(&listedStarts[later]);
            __builtin_prefetch(&listedSets[later]);
            __builtin_prefetch(&listed[later]);
        }
        if (i + ahead < order.size()) __builtin_prefetch(listedNames.data() + listedStarts[order[i + ahead]]);
        const uint32_t word = order[i];
        ordered.push_back(listed[word]);
        names.append(listedNames, listedStarts[word], listedStarts[word + 1] - listedStarts[word]);
        nameStarts.push_back(names.size());
        byteSets.push_back(listedSets[word]);
    }
    words = std::make_shared<const Words>(std::move(ordered));
    // What `findAsciiByte` may read beyond the last name.
    names.append(sizeof(__m128i), '\0');
}

bool QVWordFilter::match(std::string_view text, std::string_view pattern, std::vector<QV::Range>& ranges) {
    ranges.clear();
    if (text.empty()) return false;
    if (pattern.empty()) ranges.emplace_back();

    size_t end = 0;
    return matchOn(text, pattern, end, [&](size_t at, size_t width) {
        if (ranges.empty() || ranges.back().end() != static_cast<int64_t>(at)) {
            ranges.emplace_back().start = static_cast<int64_t>(at);
        }
        ranges.back().length += static_cast<int64_t>(width);
    });
}

std::shared_ptr<const QVWordFilter::CacheEntry> QVWordFilter::filter(std::string_view pattern,
                                                                     const std::shared_ptr<const CacheEntry>& given) {
    std::string lower = QV::Ascii::lowered(pattern);
    std::shared_ptr<const CacheEntry> earlier = closestEntry(lower);
    if (earlier && earlier->pattern == lower) return earlier;
    const bool givenHelps = given && lower.starts_with(given->pattern) && canBeNarrowed(given->pattern);
    if (givenHelps && (!earlier || earlier->pattern.size() < given->pattern.size())) {
        if (given->pattern == lower) return given;
        earlier = given;
    }

    if (cache.size() == cacheCapacity) cache.erase(cache.begin());
    const auto entry = std::make_shared<CacheEntry>(CacheEntry{.pattern = std::move(lower), .list = list});
    search(*entry, earlier.get());
    return cache.emplace_back(entry);
}

std::shared_ptr<const QVWordFilter::CacheEntry> QVWordFilter::closestEntry(std::string_view pattern) {
    auto closest = cache.end();
    for (auto entry = cache.begin(); entry != cache.end(); ++entry) {
        const std::string& known = (*entry)->pattern;
        const bool helps = known == pattern || (pattern.starts_with(known) && canBeNarrowed(known));
        if (helps && (closest == cache.end() || known.size() > (*closest)->pattern.size())) closest = entry;
    }
    if (closest == cache.end()) return nullptr;
    std::rotate(closest, closest + 1, cache.end());
    return cache.back();
}

void QVWordFilter::search(CacheEntry& entry, const CacheEntry* earlier) {
    const size_t count = earlier ? earlier->matches.size() : words->size();
    // A long list is read in parts side by side. Each part goes into memory that the filter keeps, and the answer is
    // then made as large as it needs to be.
    constexpr size_t leastPerPart = 1U << 15;
    const size_t parts = QV::partsFor(count, leastPerPart);
    partMemory.resize(std::max(partMemory.size(), parts));
    QV::inParallel(parts, [&](size_t part) {
        CacheEntry& into = partMemory[part];
        into.matches.clear();
        into.ratings.clear();
        into.progress.clear();
        searchPart(entry.pattern, earlier, count * part / parts, count * (part + 1) / parts, into);
    });

    std::vector<size_t> starts{0};
    for (const CacheEntry& part : partMemory | std::views::take(parts))
        starts.push_back(starts.back() + part.matches.size());
    entry.matches.resize(starts.back());
    entry.progress.resize(starts.back());
    if (rating) entry.ratings.resize(starts.back());
    QV::inParallel(parts, [&](size_t part) {
        const CacheEntry& from = partMemory[part];
        std::ranges::copy(from.matches, entry.matches.begin() + static_cast<ptrdiff_t>(starts[part]));
        std::ranges::copy(from.ratings, entry.ratings.begin() + static_cast<ptrdiff_t>(starts[part]));
        std::ranges::copy(from.progress, entry.progress.begin() + static_cast<ptrdiff_t>(starts[part]));
    });
}

void QVWordFilter::searchPart(std::string_view pattern, const CacheEntry* earlier, size_t from, size_t to,
                              CacheEntry& into) const {
    // The words of an earlier answer hold its pattern: only the rest is looked for.
    const std::string_view added = pattern.substr(earlier ? earlier->pattern.size() : 0);
    const uint64_t needed = byteSet(added);
    const bool asciiAdded = (needed & beyondAsciiBit) == 0;
    into.matches.reserve(to - from);
    into.progress.reserve(to - from);
    if (rating) into.ratings.reserve(to - from);
    for (size_t i = from; i < to; ++i) {
        // The words of an earlier answer lie apart, in places that the processor cannot foresee.
        constexpr size_t ahead = 32;
        if (earlier && i + 2 * ahead < to) __builtin_prefetch(&nameStarts[earlier->matches[i + 2 * ahead]]);
        if (earlier && i + ahead < to) {
            const uint32_t soon = earlier->matches[i + ahead];
            __builtin_prefetch(names.data() + nameStarts[soon]);
        }
        const uint32_t word = earlier ? earlier->matches[i] : static_cast<uint32_t>(i);
        Progress progress = earlier ? earlier->progress[i] : Progress{};
        if (!earlier) {
            const uint64_t has = byteSets[word];
            if ((has & needed) != needed) continue;
            progress.beyondAscii = (has & beyondAsciiBit) != 0;
        }
        const std::string_view name = nameOf(word);
        if (name.empty()) continue;

        std::string_view rest = added;
        bool ascii = asciiAdded && progress.beyondAscii == 0;
        if (progress.end == unknownEnd) {
            progress.end = 0;
            progress.runs = {};
            rest = pattern;
            ascii = false;
        }
        size_t end = progress.end;
        const auto found = [&](size_t at, size_t) {
            if (progress.runs.count == 0 || at != end) {
                progress.runs.add(static_cast<int64_t>(at), static_cast<int64_t>(end));
            }
        };
        const bool matched =
            ascii ? matchOnAscii(name.data(), name.size(), rest, end, found) : matchOn(name, rest, end, found);
        if (!matched) continue;
        progress.end = static_cast<uint16_t>(std::min<size_t>(end, unknownEnd));
        into.matches.push_back(word);
        into.progress.push_back(progress);
        if (!rating) continue;
        QV::AutoComplete::MatchRuns runs = progress.runs;
        // The empty pattern matches an empty run at the start.
        if (pattern.empty()) runs.add(0, 0);
        into.ratings.push_back(rating(pattern.size(), name.size(), runs));
    }
}
