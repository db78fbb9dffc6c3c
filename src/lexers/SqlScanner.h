#pragma once

#include "core/Ascii.h"
#include "core/QVLexType.h"
#include "lexers/Lexlib.h"
#include "lexers/SqlDialect.h"
#include "lexers/SqlFolders.h"
#include "lexers/SqlWords.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace QVSciLexer {

/// One styling call of a SQL lexer. The formatter takes its tokens from these styles, so a literal or comment that is
/// taken for code is more than a wrong colour.
///
/// It scans whole lines of bytes, and all that one line hands to the next is the style of its last byte and its line
/// state. Styles therefore do not depend on where a call starts or ends.
class SqlScanner {
public:
    /// Folds as it styles when given a folder.
    SqlScanner(const SqlDialect& dialect, const SqlWords& words, Lexilla::Accessor& styler,
               SqlFolder* folder = nullptr);

    void colourise(Sci_PositionU start, Sci_Position length, int initStyle);

private:
    /// A string or quoted identifier whose end is still to come.
    struct Quote {
        QVLexType kind;
        std::string closer;
        bool doubling = false; ///< Twice the closer stands for itself.
        bool backslashEscapes = false;
    };

    /// What servers take for a letter or digit of a name or a dollar tag. Our words are ASCII only.
    static constexpr bool isNameByte(char c) { return QV::Ascii::isWordChar(c) || QV::Ascii::isBeyond(c); }
    /// No dialect starts a name with a dollar.
    bool continuesName(char c) const { return QV::Ascii::isWordChar(c) || (c == '$' && dialect.dollarsInNames); }

    /// Whether a string prefix (E', N', q'[, nq'[, $tag$) may start at the byte; most words start none.
    static constexpr bool mayOpenPrefixedQuote(char c) {
        const char letter = QV::Ascii::toLower(c);
        return c == '$' || letter == 'e' || letter == 'n' || letter == 'q';
    }

    /// The byte at an offset of the line, or 0 beyond its end.
    char at(size_t offset) const { return offset < line.size() ? line[offset] : '\0'; }

    // SqlScanner.cpp
    void resume(int initStyle, int lineState);
    int lineState() const;
    void scanLine();
    void scanToken();
    void scanSymbol();
    void scanDot();
    void scanNumber();
    void scanWord(size_t wordStart, QVLexType unlistedKind);
    QVLexType classifyWord(std::string_view word, bool isCall, QVLexType unlistedKind, uint64_t hash) const;
    void extendName();
    bool endsInNameStart(size_t end) const;
    bool opensLineComment(size_t offset) const;
    void openBlockComment();
    void scanBlockComment();
    QVLexType flagged(QVLexType kind) const;
    QVLexType kindBetweenTokens() const;
    static constexpr bool mayOpenLineComment(char c) { return c == '-' || c == '/' || c == '#'; }
    /// Gives the bytes of the line up to `offset` the kind, and the folder the run.
    void paintTo(size_t offset, QVLexType kind) {
        const size_t from = next;
        next = offset;
        const Sci_Position end = std::min(lineStart + static_cast<Sci_Position>(offset), rangeEnd);
        const Sci_Position styled = stylesStart + std::ssize(styles);
        if (end > styled) styles.append(static_cast<size_t>(end - styled), static_cast<char>(kind));
        if (folder != nullptr && lineStart + static_cast<Sci_Position>(from) < end) {
            folder->run(line, from, static_cast<size_t>(end - lineStart), kind, lineStart);
        }
    }
    void flushStyles();

    // SqlScannerQuotes.cpp
    Quote plainQuote(char closer) const;
    size_t prefixedOpenerLength(size_t offset) const;
    size_t qOpenerLength(size_t offset) const;
    size_t dollarOpenerLength(size_t offset) const;
    void openPlainQuote(char closer);
    bool openPrefixedQuote();
    void scanQuote();
    int quoteLineState() const;
    void resumeQuote(QVLexType kind, int lineState);
    Sci_Position previousLineEnd() const;
    std::string dollarTagAt(Sci_Position position);

    const SqlDialect& dialect;
    const SqlWords& words;
    Lexilla::Accessor& styler;
    SqlFolder* folder;
    Scintilla::IDocument* document = nullptr;
    /// The styles of [stylesStart, stylesStart + size) that the control has yet to be given.
    std::string styles;
    Sci_Position stylesStart = 0;
    static constexpr size_t stylesChunk = 1 << 16;
    Sci_Position rangeEnd = 0;

    std::string line; ///< With its line end.
    Sci_Position lineStart = 0;
    size_t next = 0; ///< The offset of the first byte of the line that has no style yet.
    /// Where the latest name ends as servers read it: "$" and letters beyond ASCII are part of a name, though not of
    /// a word. No string prefix counts inside a name.
    size_t nameEnd = 0;

    // What outlasts a line.
    std::optional<Quote> quote;
    Sci_Position dollarTagStart = 0;
    int commentDepth = 0; ///< 0 outside block comments.
    bool inExecutableComment = false;
    /// Only blanks and line comments have followed an E'...' string. A string on a later line continues it.
    bool afterEscapeString = false;
    bool escapeStringEndedOnThisLine = false;
};

} // namespace QVSciLexer
