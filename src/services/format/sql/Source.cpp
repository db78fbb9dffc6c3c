#include "services/format/sql/Source.h"

#include "core/Ascii.h"
#include "core/TextLimit.h"

#include <algorithm>
#include <span>

namespace QV::Service::Format::Sql {

namespace {

/// Without a SQL lexer the styles are the host's own, or all 0, which no lexer leaves on a letter.
bool isTokenKind(QVLexType style, char byte) {
    if (style == QVLexType::Default) return !Ascii::isAlpha(byte);
    const QVLexType plain = withoutExecutableFlag(style);
    return plain > QVLexType::Default && plain <= QVLexType::ExecutableComment;
}

} // namespace

Source::Source(QVLanguage language, std::string_view text, const IQVFormat::Args_format& args) : dialect(language) {
    // Without the text before, the kind of the line end before still tells whether the text starts inside a string.
    const std::string_view before = args.textBefore.empty() && args.start > 0 && !text.empty() ? "\n" : args.textBefore;
    requireDocumentFits(before.size() + text.size());
    bytes.reserve(before.size() + text.size());
    bytes.append(before).append(text);
    textBegin = before.size();

    kinds.resize(end());
    const int64_t firstPosition = args.start - static_cast<int64_t>(textBegin);
    bool isLexed = true;
    for (size_t position = 0; position < end(); ++position) {
        const QVLexType style = args.lexTypeAt(firstPosition + static_cast<int64_t>(position));
        kinds[position] = static_cast<uint8_t>(style);
        isLexed = isLexed && isTokenKind(style, bytes[position]);
    }
    marks.resize(end() + 1);
    if (isLexed) return;

    // Where strings cannot be told from code, nothing may change.
    std::ranges::fill(kinds, static_cast<uint8_t>(verbatim));
    mark(textBegin, Unindented);
}

bool Source::isNameByte(size_t position) const {
    if (position >= end()) return false;
    const char c = bytes[position];
    if (c == '@' || c == '#') return !is(QVLanguage::PostgreSQL);
    return Ascii::isWordChar(c) || c == '$' || Ascii::isBeyond(c);
}

size_t Source::wordEnd(size_t position) const {
    while (Ascii::isWordChar(at(position))) ++position;
    return position;
}

size_t Source::lineEnd(size_t position) const {
    while (position < end() && !Ascii::isLineEnd(bytes[position])) ++position;
    return position;
}

size_t Source::skipSpaces(size_t position) const {
    while (at(position) == ' ' || at(position) == '\t') ++position;
    return position;
}

size_t Source::trimmedEnd(size_t from, size_t to) const {
    while (to > from && isBlank(bytes[to - 1])) --to;
    return to;
}

bool Source::continuesLexerToken(size_t position) const {
    using enum QVLexType;
    if (position == 0 || position >= end() || kind(position - 1) != kind(position)) return false;
    const QVLexType plain = withoutExecutableFlag(kind(position));
    return plain != Default && plain != Parenthesis && plain != Dot && plain != Operator &&
           plain != ExecutableComment && !isCopiedExactly(kind(position));
}

size_t Source::reclassify(size_t from, size_t to, QVLexType newKind) {
    // Where the lexer read one token across an edge of the range, for example "1--" before a comment that only MySQL
    // sees, the two sides keep touching, or the lexer would read another token there.
    if (continuesLexerToken(from)) mark(from, Tied);
    if (to < end() && continuesLexerToken(to)) mark(to, Tied);
    if (to > from && !isCode(to) && kind(to) == kind(to - 1)) {
        if (withoutExecutableFlag(kind(to)) == QVLexType::LineComment && Ascii::isLineEnd(at(to))) {
            mark(to, NeedsBreak);
        } else {
            to = end();
            newKind = verbatim;
        }
    }
    if (to == end() && to > from && isQuoted(kind(to - 1))) newKind = verbatim;
    std::ranges::fill(std::span(kinds).subspan(from, to - from), static_cast<uint8_t>(newKind));
    return to;
}

void Source::addDelimiter(std::string_view delimiter) {
    for (size_t i = 1; i < delimiter.size(); ++i) delimiterPairs.set(pairIndex(delimiter[i - 1], delimiter[i]));
}

void Source::addDelimiterAt(size_t from, size_t to) {
    delimiterRanges.emplace_back(from, to);
}

bool Source::overlapsDelimiter(size_t from, size_t to) const {
    // The first range that ends after `from`.
    const auto range = std::ranges::upper_bound(delimiterRanges, from, {}, [](const auto& r) { return r.second; });
    return range != delimiterRanges.end() && range->first < to;
}

void Source::upperCase(size_t from, size_t to) {
    for (size_t position = from; position < to; ++position) bytes[position] = Ascii::toUpper(bytes[position]);
}

} // namespace QV::Service::Format::Sql
