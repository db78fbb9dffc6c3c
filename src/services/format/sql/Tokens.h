#pragma once

#include "services/format/sql/Source.h"
#include "services/format/sql/Word.h"

#include <vector>

namespace QV::Service::Format::Sql {

/// A run of bytes of one kind in a `Source`, never empty. It lies within one line and has no blanks at its ends,
/// unless it is of a kind that is copied exactly or a block comment, which is one token over all its lines.
struct Token {
    uint32_t begin = 0;
    uint32_t end = 0;
    /// Written by `assignLogicalLevelToEachToken`.
    int32_t level = 0;
    /// For an opening bracket that is closed, the number of tokens between the two; otherwise -1.
    int32_t bracketSpan = -1;
    /// The kind of the first byte, except that a keyword which names a function before "(" counts as that function.
    QVLexType kind = QVLexType::Default;
    /// None where the text only spells a word by chance, as in `@end` or MySQL's `t.limit`.
    Word word;
    /// The server reads more than this token as the name: `@end`, `:name`, `a$b`, `émile`.
    bool isPartOfName = false;
};

using Tokens = std::vector<Token>;

/// The tokens from the position `from` to the end.
Tokens tokenize(const Source& source, size_t from);

inline std::string_view textOf(const Source& source, const Token& token) {
    return source.slice(token.begin, token.end);
}

/// The number of line feeds between two neighbouring tokens.
size_t lineFeedsBetween(const Source& source, const Token& previous, const Token& current);

} // namespace QV::Service::Format::Sql
