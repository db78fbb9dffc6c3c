#include "services/format/sql/Source.h"

#include "core/Ascii.h"
#include "core/TextLimit.h"

#include <algorithm>
#include <span>
#include <stdexcept>

namespace QV::Service::Format::Sql {

namespace {

/// Without a SQL lexer the styles are the host's own, or all 0, which no lexer leaves on a letter.
bool isTokenKind(QVLexType style, char byte) {
    if (style == QVLexType::Default) return !Ascii::isAlpha(byte);
    const QVLexType plain = withoutExecutableFlag(style);
    return plain > QVLexType::Default && plain <= QVLexType::ExecutableComment;
}

} // namespace

Source::Source(QVLanguage language, std::string& text, const IQVFormat::Args_format& args)
    : dialect(language), caller(&text) {
    // Without the text before, the kind of the line end before still tells whether the text starts inside a string.
    const std::string_view before = args.textBefore.empty() && args.start > 0 && !text.empty() ? "\n" : args.textBefore;
    requireDocumentFits(before.size() + text.size());
    const size_t size = before.size() + text.size();
    const auto byteAt = [&](size_t position) {
        return position < before.size() ? before[position] : text[position - before.size()];
    };

    kinds.resize(size);
    const int64_t firstPosition = args.start - static_cast<int64_t>(before.size());
    bool isLexed = true;
    for (size_t position = 0; position < size; ++position) {
        const QVLexType style = args.lexTypeAt(firstPosition + static_cast<int64_t>(position));
        kinds[position] = static_cast<uint8_t>(style) & kindBits;
        isLexed = isLexed && isTokenKind(style, byteAt(position));
    }
    markBlocks.resize(size / markBlockSize + 1);
    textBegin = before.size();
    if (!isLexed) {
        // Where strings cannot be told from code, nothing may change.
        std::ranges::fill(kinds, static_cast<uint8_t>(verbatim));
        mark(textBegin, Unindented);
    }

    // Last, so that no failure can follow the taking of the caller's text.
    holdsCallersBytes = before.empty();
    if (holdsCallersBytes) {
        bytes.swap(text);
    } else {
        bytes.reserve(size);
        bytes.append(before).append(text);
    }
}

Source::~Source() {
    if (!holdsCallersBytes || caller == nullptr) return;
    // Also after a failure that followed upper-casing.
    for (size_t position = 0; hasRaised && position < end(); ++position)
        if ((kindByte(position) & raisedBit) != 0) bytes[position] = Ascii::toLower(bytes[position]);
    caller->swap(bytes);
}

void Source::replaceText(std::string result) {
    *caller = std::move(result);
    caller = nullptr;
}

void Source::mark(size_t position, Mark mark) {
    std::unique_ptr<uint8_t[]>& block = markBlocks[position / markBlockSize];
    if (!block) block = std::make_unique<uint8_t[]>(markBlockSize);
    block[position % markBlockSize] |= mark;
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
    requireUnpacked();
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
    requireUnpacked();
    for (size_t position = from; position < to; ++position) {
        const char raised = Ascii::toUpper(bytes[position]);
        if (raised == bytes[position]) continue;
        bytes[position] = raised;
        kinds[position] |= raisedBit;
        hasRaised = true;
    }
}

void Source::packKinds() {
    if (isPacked || kinds.empty()) return;
    constexpr uint8_t none = 0xFF;
    std::array<uint8_t, byteValues> codeOf{};
    codeOf.fill(none);
    size_t codes = 0;
    const auto newCode = [&](uint8_t kind) {
        if (codeOf[kind] == none && codes < kindCodes.size()) {
            kindCodes[codes] = kind;
            codeOf[kind] = static_cast<uint8_t>(codes++);
        }
        return codeOf[kind] != none;
    };
    // An odd last kind is paired with itself.
    std::vector<uint8_t> packed((kinds.size() + 1) / 2);
    const size_t last = kinds.size() - 1;
    for (size_t pair = 0; pair < packed.size(); ++pair) {
        const uint8_t first = kinds[2 * pair];
        const uint8_t second = kinds[std::min(2 * pair + 1, last)];
        if ((codeOf[first] == none || codeOf[second] == none) && !(newCode(first) && newCode(second))) return;
        packed[pair] = static_cast<uint8_t>(codeOf[first] | codeOf[second] << codeBits);
    }
    packedKinds = std::move(packed);
    kinds = std::vector<uint8_t>();
    isPacked = true;
}

void Source::requireUnpacked() const {
    if (isPacked) throw std::logic_error("The kinds of a formatted text are packed.");
}

} // namespace QV::Service::Format::Sql
