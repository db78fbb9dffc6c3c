#include "lexers/SqlLexers.h"

#include "lexers/SqlScanner.h"

namespace QVSciLexer {

namespace {

using Lexilla::Accessor;
using Lexilla::WordList;

constexpr SqlDialect sqlite{
    .doubleQuotedStrings = true, .backquoteIdentifiers = true, .bracketIdentifiers = true, .dollarsInNames = true};

constexpr SqlDialect mySql{.doubleQuotedStrings = true,
                           .backquoteIdentifiers = true,
                           .backslashEscapes = true,
                           .hashComments = true,
                           .dashesNeedBlank = true,
                           .executableComments = true};

constexpr SqlDialect oracle{.qQuotes = true, .dollarsInNames = true};

/// Dameng's server also reads "//" to the end of the line as a comment.
constexpr SqlDialect dameng{.qQuotes = true, .dollarsInNames = true, .slashComments = true};

constexpr SqlDialect postgreSql{.escapeStrings = true,
                                .dollarQuotes = true,
                                .dollarQuoteTags = true,
                                .dollarsInNames = true,
                                .nestedComments = true};

constexpr SqlDialect snowflake{
    .backslashEscapes = true, .dollarQuotes = true, .dollarsInNames = true, .slashComments = true};

constexpr SqlDialect sqlServer{.bracketIdentifiers = true,
                               .nationalStrings = true,
                               .dollarsInNames = true,
                               .nestedComments = true,
                               .hexNumbers = true,
                               .plainWordsAfterDot = true,
                               .plainOperators = true};

} // namespace

void ColouriseSqliteDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* lists[], Accessor& styler) {
    SqlScanner(sqlite, lists, styler).colourise(start, length, initStyle);
}

void ColouriseMySqlDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* lists[], Accessor& styler) {
    SqlScanner(mySql, lists, styler).colourise(start, length, initStyle);
}

void ColouriseOraDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* lists[], Accessor& styler) {
    SqlScanner(oracle, lists, styler).colourise(start, length, initStyle);
}

void ColouriseDamengDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* lists[], Accessor& styler) {
    SqlScanner(dameng, lists, styler).colourise(start, length, initStyle);
}

void ColourisePgDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* lists[], Accessor& styler) {
    SqlScanner(postgreSql, lists, styler).colourise(start, length, initStyle);
}

void ColouriseSnowflakeDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* lists[],
                           Accessor& styler) {
    SqlScanner(snowflake, lists, styler).colourise(start, length, initStyle);
}

void ColouriseMsSqlDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* lists[], Accessor& styler) {
    SqlScanner(sqlServer, lists, styler).colourise(start, length, initStyle);
}

} // namespace QVSciLexer
