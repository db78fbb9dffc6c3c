#include "lexers/SqlWords.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace QVSciLexer {

void SqlWordSet::assign(const Lexilla::WordList& list) {
    const int count = list.Length();
    size_t length = 0;
    for (int n = 0; n < count; ++n) length += std::strlen(list.WordAt(n));
    text.clear();
    text.reserve(length);
    for (int n = 0; n < count; ++n) text += list.WordAt(n);

    slots.assign(std::bit_ceil(static_cast<size_t>(count) * 2 + 2), {});
    longest = 0;
    const size_t mask = slots.size() - 1;
    size_t offset = 0;
    for (int n = 0; n < count; ++n) {
        const std::string_view word(text.data() + offset, std::strlen(list.WordAt(n)));
        offset += word.size();
        longest = std::max(longest, word.size());
        size_t slot = hash(word) & mask;
        while (slots[slot].data() != nullptr && slots[slot] != word) slot = (slot + 1) & mask;
        slots[slot] = word;
    }
}

bool SqlWordSet::contains(std::string_view word) const {
    if (word.size() > longest || slots.empty()) return false;
    const size_t mask = slots.size() - 1;
    for (size_t slot = hash(word) & mask; slots[slot].data() != nullptr; slot = (slot + 1) & mask) {
        if (slots[slot] == word) return true;
    }
    return false;
}

/// FNV-1a.
size_t SqlWordSet::hash(std::string_view word) {
    uint64_t value = 14695981039346656037ULL;
    for (const char c : word) value = (value ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return static_cast<size_t>(value ^ (value >> 32));
}

} // namespace QVSciLexer
