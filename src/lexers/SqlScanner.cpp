#include "lexers/SqlScanner.h"

#include "lexers/StylingRange.h"

#include <algorithm>
#include <array>
#include <climits>

namespace QVSciLexer {

using enum QVLexType;
namespace Ascii = QV::Ascii;

SqlScanner::SqlScanner(const SqlDialect& dialect, const SqlWords& words, Lexilla::Accessor& styler, SqlFolder* folder)
    : dialect(dialect), words(words), styler(styler), folder(folder) {}

void SqlScanner::colourise(Sci_PositionU start, Sci_Position length, int initStyle) {
    document = styler.MultiByteAccess();
    const StylingRange range(*document, start, length, initStyle);
    lineStart = range.start;
    rangeEnd = range.end;
    document->StartStyling(lineStart);
    stylesStart = lineStart;
    styles.clear();

    Sci_Position lineNumber = styler.GetLine(lineStart);
    resume(range.initialStyle, lineNumber > 0 ? styler.GetLineState(lineNumber - 1) : 0);
    if (folder != nullptr) folder->startAt(lineNumber, range.initialStyle);
    for (; lineStart < rangeEnd; ++lineNumber) {
        const Sci_Position nextLineStart = styler.LineStart(lineNumber + 1);
        // The host hears of every style and line state that we set, and may cut the text short in answer.
        if (nextLineStart <= lineStart) break;
        line.resize(nextLineStart - lineStart);
        document->GetCharRange(line.data(), lineStart, nextLineStart - lineStart);
        scanLine();
        const bool lineEnds = line.back() == '\n' || line.back() == '\r';
        if (folder != nullptr && lineEnds && nextLineStart <= rangeEnd) folder->endLine();
        lineStart = nextLineStart;
        styler.SetLineState(lineNumber, lineState());
        if (styles.size() >= stylesChunk) flushStyles();
    }
    if (folder != nullptr && range.start < range.end && range.end == styler.Length()) folder->endText();
    flushStyles();
}

/// The control hears of each batch of styles.
void SqlScanner::flushStyles() {
    if (styles.empty()) return;
    document->SetStyles(std::ssize(styles), styles.data());
    stylesStart += std::ssize(styles);
    styles.clear();
}

/// What the style of the line's last byte does not tell. It is 0 for ordinary text, because each change of a line
/// state costs a notification.
int SqlScanner::lineState() const {
    if (quote) return quoteLineState();
    if (commentDepth > 0) return commentDepth - 1;
    return afterEscapeString ? 1 : 0;
}

void SqlScanner::resume(int initStyle, int lineState) {
    constexpr int styleMask = 127;
    const auto style = static_cast<QVLexType>(initStyle & styleMask);
    const QVLexType kind = QV::withoutExecutableFlag(style);
    inExecutableComment = dialect.executableComments && (style == ExecutableComment || style != kind);

    if (kind == SingleQuotedString || kind == DoubleQuotedString || kind == QuotedIdentifier) {
        resumeQuote(kind, lineState);
    } else if (kind == BlockComment) {
        commentDepth = dialect.nestedComments ? std::clamp(lineState, 0, INT_MAX - 1) + 1 : 1;
    } else {
        afterEscapeString = dialect.escapeStrings && lineState != 0;
    }
}

void SqlScanner::scanLine() {
    next = 0;
    nameEnd = 0;
    escapeStringEndedOnThisLine = false;
    while (next < line.size()) {
        if (quote) {
            scanQuote();
        } else if (commentDepth > 0) {
            scanBlockComment();
        } else if (Ascii::isSpace(line[next])) {
            size_t end = next + 1;
            while (Ascii::isSpace(at(end))) ++end;
            paintTo(end, kindBetweenTokens());
        } else if (mayOpenLineComment(line[next]) && opensLineComment(next)) {
            paintTo(line.size(), flagged(LineComment));
        } else {
            scanToken();
            afterEscapeString = false;
        }
    }
}

void SqlScanner::scanToken() {
    const char c = line[next];
    if (Ascii::isDigit(c)) {
        scanNumber();
    } else if (mayOpenPrefixedQuote(c) && openPrefixedQuote()) {
        return;
    } else if (Ascii::isWordChar(c)) {
        scanWord(next, flagged(Identifier));
    } else if (Ascii::isBeyond(c)) {
        extendName();
        paintTo(next + 1, kindBetweenTokens());
    } else {
        scanSymbol();
    }
}

void SqlScanner::scanSymbol() {
    const char c = line[next];
    if (c == '(' || c == ')') {
        paintTo(next + 1, flagged(Parenthesis));
    } else if (c == '.') {
        scanDot();
    } else if (c == '\'' || c == '"' || (c == '`' && dialect.backquoteIdentifiers)) {
        openPlainQuote(c);
    } else if (c == '[' && dialect.bracketIdentifiers) {
        openPlainQuote(']');
    } else if (c == '/' && at(next + 1) == '*') {
        openBlockComment();
    } else if (c == '*' && at(next + 1) == '/' && inExecutableComment) {
        paintTo(next + 2, ExecutableComment);
        inExecutableComment = false;
    } else {
        const bool isOperator = Lexilla::isoperator(c) && !dialect.plainOperators;
        paintTo(next + 1, isOperator ? flagged(Operator) : kindBetweenTokens());
    }
}

void SqlScanner::scanDot() {
    paintTo(next + 1, Dot);
    if (!dialect.plainWordsAfterDot) return;
    size_t end = next;
    if (Ascii::isWordChar(at(end)))
        while (continuesName(at(end))) ++end;
    paintTo(end, Identifier);
}

void SqlScanner::scanNumber() {
    size_t end = next + 1;
    if (dialect.hexNumbers && line[next] == '0' && Ascii::toLower(at(end)) == 'x') {
        ++end;
        while (Lexilla::IsAHeXDigit(at(end))) ++end;
        paintTo(end, Number);
        return;
    }

    // Signs count anywhere in a number ("1-2" is one), but must not draw a comment or a string's prefix into it.
    for (;; ++end) {
        const char c = at(end);
        const bool afterSymbol = !Ascii::isWordChar(line[end - 1]);
        if (afterSymbol && prefixedOpenerLength(end) > 0) break;
        if (Ascii::isDigit(c) || c == 'e' || c == 'E' || c == '.' || c == '+') continue;
        if (c == '-' && !opensLineComment(end)) continue;
        if (!Ascii::isWordChar(c)) break;
        scanWord(end, Identifier);
        return;
    }
    // To the server the "e" of "1-e$$" and the "e9" of "0-e9$$" start a name, which the dollars continue.
    const bool endsInName = endsInNameStart(end);
    if (endsInName)
        while (continuesName(at(end))) ++end;
    paintTo(end, flagged(Number));
    if (endsInName) extendName();
}

/// Whether the number that ends at `end` ends in what the server reads as a name: a letter, or a letter and digits
/// after a sign.
bool SqlScanner::endsInNameStart(size_t end) const {
    if (Ascii::isAlpha(line[end - 1])) return true;
    size_t start = end;
    while (start > next && Ascii::isDigit(line[start - 1])) --start;
    return start > next + 1 && Ascii::isAlpha(line[start - 1]) && (line[start - 2] == '+' || line[start - 2] == '-');
}

/// Any bytes between `next` and `wordStart` looked like a number at first, and belong to the word.
void SqlScanner::scanWord(size_t wordStart, QVLexType unlistedKind) {
    // Most of a script is words: each is read once, and hashed in lower case on the way.
    static constexpr auto lowerBytes = [] {
        std::array<char, 256> table{};
        for (int c = 0; c < 256; ++c) table[c] = Ascii::isWordChar(c) ? Ascii::toLower(static_cast<char>(c)) : '\0';
        return table;
    }();
    const char* const text = line.data();
    const size_t size = line.size();
    uint64_t hash = SqlWordSet::hashStart;
    for (size_t offset = next; offset < wordStart; ++offset)
        hash = SqlWordSet::hashStep(hash, Ascii::toLower(text[offset]));
    size_t end = wordStart;
    for (; end < size; ++end) {
        const char lowered = lowerBytes[static_cast<unsigned char>(text[end])];
        if (lowered != '\0') {
            hash = SqlWordSet::hashStep(hash, lowered);
        } else if (text[end] == '$' && dialect.dollarsInNames) {
            hash = SqlWordSet::hashStep(hash, '$');
        } else {
            break;
        }
    }
    const std::string_view word(text + next, end - next);
    paintTo(end, classifyWord(word, at(end) == '(', unlistedKind, hash));
    extendName();
}

QVLexType SqlScanner::classifyWord(std::string_view word, bool isCall, QVLexType unlistedKind, uint64_t hash) const {
    if (isCall && words.aggregates.contains(word, hash)) return flagged(Aggregate);
    if (isCall && words.functions.contains(word, hash)) return flagged(Function);
    return words.keywords.contains(word, hash) ? flagged(Keyword) : unlistedKind;
}

void SqlScanner::extendName() {
    nameEnd = std::max(nameEnd, next);
    while (isNameByte(at(nameEnd)) || at(nameEnd) == '$') ++nameEnd;
}

bool SqlScanner::opensLineComment(size_t offset) const {
    const char c = line[offset];
    if (c == '-' && at(offset + 1) == '-') {
        return !dialect.dashesNeedBlank || offset + 2 == line.size() || Ascii::isSpace(line[offset + 2]);
    }
    if (c == '/' && dialect.slashComments && at(offset + 1) == '/') {
        if (offset == 0) return true;
        // Addresses such as file:///tmp/data.csv are written without quotes: after the name of a scheme and its colon,
        // and after a third slash. After "::", or after a colon that ends no name, a comment starts all the same.
        const char before = line[offset - 1];
        if (before == '/') return offset > 1 && line[offset - 2] == '*';
        return before != ':' || offset < 2 || !Ascii::isAlnum(line[offset - 2]);
    }
    return c == '#' && dialect.hashComments;
}

void SqlScanner::openBlockComment() {
    if (dialect.executableComments && at(next + 2) == '!') {
        inExecutableComment = true;
        paintTo(next + 3, ExecutableComment);
    } else {
        commentDepth = 1;
        paintTo(next + 2, flagged(BlockComment));
    }
}

void SqlScanner::scanBlockComment() {
    size_t end = next;
    while (end < line.size() && commentDepth > 0) {
        if (line[end] == '*' && at(end + 1) == '/') {
            --commentDepth;
            end += 2;
        } else if (line[end] == '/' && at(end + 1) == '*' && dialect.nestedComments && commentDepth < INT_MAX) {
            ++commentDepth;
            end += 2;
        } else {
            ++end;
        }
    }
    paintTo(end, flagged(BlockComment));
}

QVLexType SqlScanner::flagged(QVLexType kind) const {
    return inExecutableComment ? QV::withExecutableFlag(kind) : kind;
}

QVLexType SqlScanner::kindBetweenTokens() const {
    return inExecutableComment ? ExecutableComment : Default;
}

} // namespace QVSciLexer
