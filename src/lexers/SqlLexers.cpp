#include "lexers/SqlLexers.h"

#include "lexers/SqlScanner.h"

#include <optional>
#include <utility>

namespace QVSciLexer {

using Lexilla::Accessor;
using Lexilla::WordList;

namespace SqlDialects {

const SqlDialect sqlite{
    .doubleQuotedStrings = true, .backquoteIdentifiers = true, .bracketIdentifiers = true, .dollarsInNames = true};

const SqlDialect mySql{.doubleQuotedStrings = true,
                       .backquoteIdentifiers = true,
                       .backslashEscapes = true,
                       .hashComments = true,
                       .dashesNeedBlank = true,
                       .executableComments = true};

const SqlDialect oracle{.qQuotes = true, .dollarsInNames = true, .declareBlocks = true};

/// Dameng's server also reads "//" to the end of the line as a comment.
const SqlDialect dameng{.qQuotes = true, .dollarsInNames = true, .slashComments = true, .declareBlocks = true};

const SqlDialect postgreSql{.escapeStrings = true,
                            .dollarQuotes = true,
                            .dollarQuoteTags = true,
                            .dollarsInNames = true,
                            .nestedComments = true};

const SqlDialect snowflake{
    .backslashEscapes = true, .dollarQuotes = true, .dollarsInNames = true, .slashComments = true};

// Its lexer writes no operators, and neither parentheses nor a WHILE fold.
const SqlDialect sqlServer{.bracketIdentifiers = true,
                           .nationalStrings = true,
                           .dollarsInNames = true,
                           .nestedComments = true,
                           .hexNumbers = true,
                           .plainWordsAfterDot = true,
                           .plainOperators = true,
                           .foldsParentheses = false,
                           .whileBlocks = false};

} // namespace SqlDialects

namespace {

/// Styles a range, and folds it too when the properties ask for folds.
void colourise(const SqlDialect& dialect, const SqlWords& words, Sci_PositionU start, Sci_Position length,
               int initStyle, Accessor& styler) {
    std::optional<SqlFolder> folder;
    if (styler.GetPropertyInt("fold") != 0) {
        folder.emplace(SqlFoldRules{.parentheses = dialect.foldsParentheses,
                                    .executableComments = dialect.executableComments,
                                    .declareBlocks = dialect.declareBlocks,
                                    .whileBlocks = dialect.whileBlocks},
                       styler);
    }
    SqlScanner(dialect, words, styler, folder ? &*folder : nullptr).colourise(start, length, initStyle);
}

/// A lexer function styles only, with lists that it hashes for this call.
void colouriseOnly(const SqlDialect& dialect, WordList* lists[], Sci_PositionU start, Sci_Position length,
                   int initStyle, Accessor& styler) {
    const SqlWords words{SqlWordSet(*lists[0]), SqlWordSet(*lists[1]), SqlWordSet(*lists[2])};
    SqlScanner(dialect, words, styler).colourise(start, length, initStyle);
}

class SqlLexer final : public Lexilla::LexerSimple {
public:
    SqlLexer(const Lexilla::LexerModule& record, const SqlDialect& dialect) : LexerSimple(&record), dialect(dialect) {}

    // The number comes from the host, and the base class would use a negative one as an index.
    Sci_Position SCI_METHOD WordListSet(int list, const char* text) override {
        if (list < 0) return -1;
        const Sci_Position result = LexerSimple::WordListSet(list, text);
        if (list == 0) words.keywords.assign(*keyWordLists[0]);
        if (list == 1) words.functions.assign(*keyWordLists[1]);
        if (list == 2) words.aggregates.assign(*keyWordLists[2]);
        return result;
    }

    void SCI_METHOD Lex(Sci_PositionU start, Sci_Position length, int initStyle,
                        Scintilla::IDocument* document) override {
        Accessor styler(document, &props);
        colourise(dialect, words, start, length, initStyle, styler);
        styler.Flush();
        foldedRange = props.GetInt("fold") != 0 ? std::optional<Range>({start, length}) : std::nullopt;
    }

    /// The control folds what it has just styled, which is done.
    void SCI_METHOD Fold(Sci_PositionU start, Sci_Position length, int initStyle,
                         Scintilla::IDocument* document) override {
        if (const std::optional<Range> folded = std::exchange(foldedRange, std::nullopt);
            folded && folded->start == start && folded->length == length) {
            return;
        }
        LexerSimple::Fold(start, length, initStyle, document);
    }

private:
    struct Range {
        Sci_PositionU start;
        Sci_Position length;
    };

    const SqlDialect& dialect;
    SqlWords words;
    std::optional<Range> foldedRange;
};

} // namespace

Scintilla::ILexer5* SqlLexerModule::Create() const {
    return new SqlLexer(*this, dialect);
}

void ColouriseSqliteDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* lists[], Accessor& styler) {
    colouriseOnly(SqlDialects::sqlite, lists, start, length, initStyle, styler);
}

void ColouriseMySqlDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* lists[], Accessor& styler) {
    colouriseOnly(SqlDialects::mySql, lists, start, length, initStyle, styler);
}

void ColouriseOraDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* lists[], Accessor& styler) {
    colouriseOnly(SqlDialects::oracle, lists, start, length, initStyle, styler);
}

void ColouriseDamengDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* lists[], Accessor& styler) {
    colouriseOnly(SqlDialects::dameng, lists, start, length, initStyle, styler);
}

void ColourisePgDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* lists[], Accessor& styler) {
    colouriseOnly(SqlDialects::postgreSql, lists, start, length, initStyle, styler);
}

void ColouriseSnowflakeDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* lists[],
                           Accessor& styler) {
    colouriseOnly(SqlDialects::snowflake, lists, start, length, initStyle, styler);
}

void ColouriseMsSqlDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* lists[], Accessor& styler) {
    colouriseOnly(SqlDialects::sqlServer, lists, start, length, initStyle, styler);
}

} // namespace QVSciLexer
