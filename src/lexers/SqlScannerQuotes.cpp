// The strings and quoted identifiers of the SQL scanner.

#include "lexers/SqlScanner.h"

#include "core/Utf8.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace QVSciLexer {

using enum QVLexType;
namespace Ascii = QV::Ascii;
namespace Utf8 = QV::Utf8;

namespace {

static_assert(sizeof(int) >= Utf8::maxWidth, "a line state holds the delimiter of a q-quoted string");

/// `opener` is the whole of q'[ or nq'[.
std::string qCloser(std::string_view opener) {
    const std::string_view delimiter = opener.substr(opener.find('\'') + 1);
    if (delimiter == "(") return ")'";
    if (delimiter == "{") return "}'";
    if (delimiter == "[") return "]'";
    if (delimiter == "<") return ">'";
    return std::string(delimiter) + '\'';
}

int packCharacter(std::string_view character) {
    int packed = 0;
    std::memcpy(&packed, character.data(), std::min(character.size(), Utf8::maxWidth));
    return packed;
}

std::string unpackCharacter(int packed) {
    std::string character(Utf8::maxWidth, '\0');
    std::memcpy(character.data(), &packed, Utf8::maxWidth);
    character.erase(std::min(character.find('\0', 1), Utf8::maxWidth));
    return character;
}

} // namespace

SqlScanner::Quote SqlScanner::plainQuote(char closer) const {
    QVLexType kind = QuotedIdentifier;
    if (closer == '\'') kind = SingleQuotedString;
    if (closer == '"' && dialect.doubleQuotedStrings) kind = DoubleQuotedString;
    return {.kind = kind,
            .closer = {closer},
            .doubling = true,
            .backslashEscapes = dialect.backslashEscapes && kind != QuotedIdentifier};
}

void SqlScanner::openPlainQuote(char closer) {
    quote = plainQuote(closer);
    if (closer == '\'' && afterEscapeString && !escapeStringEndedOnThisLine) quote->backslashEscapes = true;
    paintTo(next + 1, flagged(quote->kind));
}

/// The length of the E', N', q'[ or $tag$ at the offset, or 0.
size_t SqlScanner::prefixedOpenerLength(size_t offset) const {
    if (offset < nameEnd) return 0;
    const char c = at(offset);
    if (c == '$') return dialect.dollarQuotes ? dollarOpenerLength(offset) : 0;
    if (dialect.qQuotes) {
        const char letter = Ascii::toLower(c);
        return letter == 'q' || letter == 'n' ? qOpenerLength(offset) : 0;
    }
    const bool isPrefix = (dialect.escapeStrings && Ascii::toLower(c) == 'e') || (dialect.nationalStrings && c == 'N');
    return isPrefix && at(offset + 1) == '\'' ? 2 : 0;
}

size_t SqlScanner::qOpenerLength(size_t offset) const {
    const size_t letterQ = Ascii::toLower(at(offset)) == 'n' ? offset + 1 : offset;
    if (Ascii::toLower(at(letterQ)) != 'q' || at(letterQ + 1) != '\'') return 0;

    const size_t delimiter = letterQ + 2;
    if (delimiter == line.size()) return delimiter - offset;
    if (Ascii::isLineEnd(line[delimiter])) return 0;
    size_t end = delimiter + 1;
    if (Ascii::isBeyond(line[delimiter])) {
        while (end < delimiter + Utf8::maxWidth && Utf8::isContinuation(at(end))) ++end;
    }
    return end - offset;
}

size_t SqlScanner::dollarOpenerLength(size_t offset) const {
    size_t end = offset + 1;
    if (dialect.dollarQuoteTags && !Ascii::isDigit(at(end))) {
        while (isNameByte(at(end))) ++end;
    }
    return at(end) == '$' ? end + 1 - offset : 0;
}

bool SqlScanner::openPrefixedQuote() {
    const size_t length = prefixedOpenerLength(next);
    if (length == 0) return false;

    const std::string_view opener = std::string_view(line).substr(next, length);
    if (opener.front() == '$') {
        quote = Quote{DoubleQuotedString, std::string(opener)};
        dollarTagStart = lineStart + static_cast<Sci_Position>(next);
    } else if (dialect.qQuotes) {
        quote = Quote{DoubleQuotedString, qCloser(opener)};
    } else {
        quote = plainQuote('\'');
        quote->backslashEscapes = dialect.escapeStrings;
    }
    paintTo(next + length, quote->kind);
    return true;
}

void SqlScanner::scanQuote() {
    const QVLexType kind = flagged(quote->kind);
    const std::string& closer = quote->closer;
    for (size_t offset = next; offset < line.size(); ++offset) {
        const char c = line[offset];
        const bool mayClose = c == closer.front();
        if ((c == '\\' && quote->backslashEscapes) || (mayClose && quote->doubling && at(offset + 1) == c)) {
            ++offset;
        } else if (mayClose && line.compare(offset, closer.size(), closer) == 0) {
            paintTo(offset + closer.size(), kind);
            afterEscapeString = dialect.escapeStrings && quote->backslashEscapes;
            escapeStringEndedOnThisLine = afterEscapeString;
            quote.reset();
            return;
        }
    }
    paintTo(line.size(), kind);
}

/// Enough to find the closer again, given the kind. `resumeQuote` reads it.
int SqlScanner::quoteLineState() const {
    const std::string_view closer = quote->closer;
    if (quote->kind == SingleQuotedString) return dialect.escapeStrings && quote->backslashEscapes ? 1 : 0;
    if (quote->kind == QuotedIdentifier) return closer.front();
    if (dialect.qQuotes) return packCharacter(closer.substr(0, closer.size() - 1));
    if (!dialect.dollarQuoteTags || closer == "$$") return 0;
    // A tag may be of any length, so the state tells how far before the line end it stands.
    return static_cast<int>(std::min<Sci_Position>(previousLineEnd() - dollarTagStart, INT_MAX));
}

void SqlScanner::resumeQuote(QVLexType kind, int lineState) {
    if (kind == SingleQuotedString) {
        quote = plainQuote('\'');
        if (dialect.escapeStrings) quote->backslashEscapes = lineState != 0;
    } else if (kind == QuotedIdentifier) {
        quote = Quote{kind, {lineState == '`' || lineState == ']' ? static_cast<char>(lineState) : '"'}, true};
    } else if (dialect.qQuotes) {
        quote = Quote{kind, unpackCharacter(lineState) + '\''};
    } else if (dialect.dollarQuotes) {
        dollarTagStart = previousLineEnd() - lineState;
        quote = Quote{kind, lineState > 0 ? dollarTagAt(dollarTagStart) : "$$"};
    } else {
        quote = plainQuote('"');
    }
}

/// Unlike the start of this line, it stays in place when the LF of a CR LF is deleted, which restyles no earlier line.
Sci_Position SqlScanner::previousLineEnd() const {
    return styler.LineEnd(styler.GetLine(lineStart - 1));
}

std::string SqlScanner::dollarTagAt(Sci_Position position) {
    std::string tag = "$";
    for (char c = styler.SafeGetCharAt(++position); isNameByte(c); c = styler.SafeGetCharAt(++position)) {
        tag += c;
    }
    return tag + '$';
}

} // namespace QVSciLexer
