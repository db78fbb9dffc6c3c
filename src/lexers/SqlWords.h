#pragma once

#include "lexers/Lexlib.h"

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
    bool contains(std::string_view word) const;

private:
    static size_t hash(std::string_view word);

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
