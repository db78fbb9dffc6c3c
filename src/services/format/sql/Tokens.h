#pragma once

#include "services/format/sql/Source.h"
#include "services/format/sql/Word.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace QV::Service::Format::Sql {

/// A `QVLexType` in one byte, which holds every kind that the formatter meets.
class ByteKind {
public:
    // NOLINTNEXTLINE(google-explicit-constructor): a token's kind is written and read as a `QVLexType`
    constexpr ByteKind(QVLexType kind = QVLexType::Default) : value(static_cast<uint8_t>(kind)) {}
    // NOLINTNEXTLINE(google-explicit-constructor)
    constexpr operator QVLexType() const { return static_cast<QVLexType>(value); }

private:
    uint8_t value;
};

/// A run of bytes of one kind in a `Source`, never empty. It lies within one line and has no blanks at its ends,
/// unless it is of a kind that is copied exactly or a block comment, which is one token over all its lines.
///
/// A whole script has a token for every few bytes, so a token takes 16 bytes.
struct Token {
    /// The count of tokens in a bracket group from which `bracketSpan` holds this count alone.
    static constexpr int16_t longSpan = INT16_MAX;

    uint32_t begin = 0;
    uint32_t end = 0;
    /// Written by `assignLogicalLevelToEachToken`. A level is never negative.
    uint32_t level : 31 = 0;
    /// The server reads more than this token as the name: `@end`, `:name`, `a$b`, `émile`.
    uint32_t isPartOfName : 1 = 0;
    /// The kind of the first byte, except that a keyword which names a function before "(" counts as that function.
    ByteKind kind = QVLexType::Default;
    /// None where the text only spells a word by chance, as in `@end` or MySQL's `t.limit`.
    Word word;
    /// For an opening bracket that is closed, the number of tokens between the two, up to `longSpan`; otherwise -1.
    int16_t bracketSpan = -1;
};

static_assert(sizeof(Token) == 16);

/// The tokens in the order of the text.
class Tokens : public std::vector<Token> {
public:
    /// The number of tokens between the bracket at `index` and the one that closes it, or -1.
    int64_t bracketSpan(size_t index) const;

    /// The spans of the bracket groups of `Token::longSpan` tokens or more, by the index of their opening bracket.
    std::vector<std::pair<uint32_t, uint32_t>> longSpans;
};

/// The tokens from the position `from` to the end.
Tokens tokenize(const Source& source, size_t from);

inline std::string_view textOf(const Source& source, const Token& token) {
    return source.slice(token.begin, token.end);
}

/// The number of line feeds between two neighbouring tokens.
size_t lineFeedsBetween(const Source& source, const Token& previous, const Token& current);

} // namespace QV::Service::Format::Sql
