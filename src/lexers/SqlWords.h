#pragma once

#include "lexers/Lexlib.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QVSciLexer {

/// The words of one list, found by their hash: a list holds hundreds of keywords, many with the same first letter.
class SqlWordSet {
public:
    SqlWordSet() = default;
    explicit SqlWordSet(const Lexilla::WordList& list) { assign(list); }
    SqlWordSet(const SqlWordSet&) = delete;
    SqlWordSet& operator=(const SqlWordSet&) = delete;

    void assign(const Lexilla::WordList& list);
    /// Whether the list holds the word in lower case, as it holds the words of the SQL lexers. `hash` is that of the
    /// word in lower case, which a caller that reads the word may build as it goes.
    bool contains(std::string_view word, uint64_t hash) const;

    // FNV-1a.
    static constexpr uint64_t hashStart = 14695981039346656037ULL;
    static constexpr uint64_t hashStep(uint64_t hash, char c) {
        return (hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    }
    static uint64_t hash(std::string_view word) {
        uint64_t value = hashStart;
        for (const char c : word) value = hashStep(value, c);
        return value;
    }

private:
    static size_t slotOf(uint64_t hash) { return static_cast<size_t>(hash ^ (hash >> 32)); }

    std::string text;                    ///< Every word, one after the other.
    std::vector<std::string_view> slots; ///< Into `text`; a power of two of them, half empty at least.
    size_t longest = 0;
};

/// The three lists of a SQL lexer: keywords, functions and aggregates.
struct SqlWords {
    SqlWordSet keywords;
    SqlWordSet functions;
    SqlWordSet aggregates;
};

} // namespace QVSciLexer
