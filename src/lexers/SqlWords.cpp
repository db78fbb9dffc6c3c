#include "lexers/SqlWords.h"

#include "core/Ascii.h"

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
        size_t slot = slotOf(hash(word)) & mask;
        while (slots[slot].data() != nullptr && slots[slot] != word) slot = (slot + 1) & mask;
        slots[slot] = word;
    }
}

bool SqlWordSet::contains(std::string_view word, uint64_t hash) const {
    if (word.size() > longest || slots.empty()) return false;
    const size_t mask = slots.size() - 1;
    for (size_t slot = slotOf(hash) & mask; slots[slot].data() != nullptr; slot = (slot + 1) & mask) {
        const std::string_view listed = slots[slot];
        const auto lowered = [](char l, char c) { return l == QV::Ascii::toLower(c); };
        if (listed.size() == word.size() && std::equal(listed.begin(), listed.end(), word.begin(), lowered))
            return true;
    }
    return false;
}

} // namespace QVSciLexer
