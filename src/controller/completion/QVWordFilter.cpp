#include "controller/completion/QVWordFilter.h"

#include "core/Ascii.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <emmintrin.h>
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

/// As `QVWordFilter::match`, for a text and a pattern of ASCII bytes alone, with the text read as `findAsciiByte` reads
/// it.
bool matchAscii(const char* text, size_t length, std::string_view pattern, std::vector<QV::Range>& ranges) {
    ranges.clear();
    if (length == 0) return false;
    if (pattern.empty()) ranges.emplace_back();

    size_t matchedEnd = 0;
    for (const char wanted : pattern) {
        const size_t at = findAsciiByte(text, matchedEnd, length, wanted);
        if (at == std::string_view::npos) return false;
        if (ranges.empty() || at != matchedEnd) ranges.emplace_back().start = static_cast<int64_t>(at);
        ++ranges.back().length;
        matchedEnd = at + 1;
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

} // namespace

QVWordFilter::QVWordFilter(Words words, std::shared_ptr<const Words> list, Rating rating)
    : list(std::move(list)), words(std::make_shared<const Words>(std::move(words))), nameStarts{0}, rating(rating) {
    byteSets.reserve(this->words->size());
    for (const QVWord* word : *this->words) {
        names += word->name;
        nameStarts.push_back(names.size());
        byteSets.push_back(byteSet(word->name));
    }
    // What `findAsciiByte` may read beyond the last name.
    names.append(sizeof(__m128i), '\0');
}

bool QVWordFilter::match(std::string_view text, std::string_view pattern, std::vector<QV::Range>& ranges) {
    ranges.clear();
    if (text.empty()) return false;
    if (pattern.empty()) ranges.emplace_back();

    size_t matchedEnd = 0;
    while (!pattern.empty()) {
        const size_t width = sequenceWidth(pattern.front());
        if (width > pattern.size()) return false;
        const size_t at = findCharacter(text, matchedEnd, pattern.substr(0, width));
        if (at == std::string_view::npos) return false;

        if (ranges.empty() || at != matchedEnd) ranges.emplace_back().start = static_cast<int64_t>(at);
        ranges.back().length += static_cast<int64_t>(width);
        matchedEnd = at + width;
        pattern.remove_prefix(width);
    }
    return true;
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

    if (cache.size() == cacheCapacity) {
        // Memory that a long list has used already costs less than fresh memory. Nobody else holds the entry.
        if (cache.front().use_count() == 1) {
            auto& evicted = const_cast<CacheEntry&>(*cache.front());
            spareMatches = std::move(evicted.matches);
            spareRatings = std::move(evicted.ratings);
        }
        cache.erase(cache.begin());
    }
    const auto entry = std::make_shared<CacheEntry>(CacheEntry{.pattern = std::move(lower),
                                                               .matches = std::exchange(spareMatches, {}),
                                                               .ratings = std::exchange(spareRatings, {}),
                                                               .list = list});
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

void QVWordFilter::search(CacheEntry& entry, const CacheEntry* earlier) const {
    const size_t count = earlier ? earlier->matches.size() : words->size();
    const uint64_t needed = byteSet(entry.pattern);
    entry.matches.clear();
    entry.ratings.clear();
    entry.matches.reserve(count);
    if (rating) entry.ratings.reserve(count);
    const bool asciiPattern = (needed & beyondAsciiBit) == 0;
    std::vector<QV::Range> ranges;
    for (uint32_t i = 0; i < count; ++i) {
        // The words of an earlier answer lie apart, in places that the processor cannot foresee.
        constexpr uint32_t ahead = 32;
        if (earlier && i + ahead < count) {
            const uint32_t soon = earlier->matches[i + ahead];
            __builtin_prefetch(&byteSets[soon]);
            __builtin_prefetch(names.data() + nameStarts[soon]);
        }
        const uint32_t word = earlier ? earlier->matches[i] : i;
        const uint64_t has = byteSets[word];
        if ((has & needed) != needed) continue;
        const std::string_view name = nameOf(word);
        const bool matched = asciiPattern && (has & beyondAsciiBit) == 0
                                 ? matchAscii(name.data(), name.size(), entry.pattern, ranges)
                                 : match(name, entry.pattern, ranges);
        if (!matched) continue;
        entry.matches.push_back(word);
        if (rating) entry.ratings.push_back(rating(entry.pattern.size(), name.size(), ranges));
    }
}
