#pragma once

#include "core/Ascii.h"
#include "core/QVLanguage.h"
#include "core/QVLexType.h"
#include "services/IQVFormat.h"

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QV::Service::Format::Sql {

/// The formatter's own kind, for text that is not SQL and is copied as it stands. No lexer writes this number.
constexpr auto verbatim = static_cast<QVLexType>(63);

constexpr auto commentInExecutableComment = static_cast<QVLexType>(
    static_cast<int32_t>(QVLexType::BlockComment) | static_cast<int32_t>(QVLexType::InExecutableComment));

/// What a byte position demands of the layout. The marks of a position are a union of these.
enum Mark : uint8_t {
    Tied = 1,            ///< Nothing may go between this byte and the one before it.
    Separable = 2,       ///< A token ends here, whatever the bytes on either side suggest.
    NeedsBreak = 4,      ///< The line ends here.
    NeedsBlank = 8,      ///< White space is needed here, but on the same line.
    StaysUnbroken = 16,  ///< The line does not end here.
    Unindented = 32,     ///< What starts here stands in the first column.
    AfterEmptyLine = 64, ///< An empty line stands before what starts here, or at the end of the text.
    CopiedComment = 128, ///< The byte belongs to a comment that is copied as it stands.
};

constexpr bool isComment(QVLexType kind) {
    const QVLexType plain = withoutExecutableFlag(kind);
    return plain == QVLexType::BlockComment || plain == QVLexType::LineComment;
}

constexpr bool isQuoted(QVLexType kind) {
    using enum QVLexType;
    const QVLexType plain = withoutExecutableFlag(kind);
    return plain == SingleQuotedString || plain == DoubleQuotedString || plain == QuotedIdentifier;
}

/// Whether every byte of this kind counts, white space included.
constexpr bool isCopiedExactly(QVLexType kind) {
    return kind == verbatim || isQuoted(kind);
}

/// The white space that is trimmed from tokens and lines.
constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

using Ascii::isAmong;

/// A text to format with the kind and the marks of every byte. It begins with as much of the document before that text
/// as is known. Positions fit into 31 bits; reading at or past the end gives NUL and the default kind.
///
/// A whole script is read where it stands rather than copied: the source holds the caller's own string, and gives it
/// back as it was unless `replaceText` gives the caller the result.
class Source {
public:
    /// Asks once for the kind of each byte. The text is left as it was if that fails.
    Source(QVLanguage language, std::string& text, const IQVFormat::Args_format& args);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    /// Puts the result in the place of the caller's text.
    void replaceText(std::string result);

    QVLanguage language() const { return dialect; }
    bool is(QVLanguage language) const { return dialect == language; }
    bool isMySqlFamily() const { return is(QVLanguage::MySQL) || is(QVLanguage::MariaDB); }
    bool isOracleFamily() const { return is(QVLanguage::Oracle) || is(QVLanguage::Dameng); }

    /// Where the text to format begins.
    size_t begin() const { return textBegin; }
    size_t end() const { return bytes.size(); }

    char at(size_t position) const { return position < end() ? bytes[position] : '\0'; }
    std::string_view slice(size_t from, size_t to) const { return std::string_view(bytes).substr(from, to - from); }
    bool matches(size_t position, std::string_view text) const {
        return position <= end() && std::string_view(bytes).substr(position).starts_with(text);
    }

    QVLexType kind(size_t position) const {
        return position < end() ? static_cast<QVLexType>(kindByte(position) & kindBits) : QVLexType::Default;
    }
    bool isCode(size_t position) const { return !isComment(kind(position)) && !isCopiedExactly(kind(position)); }

    /// Whether the server may take the byte at `position` for part of a name.
    bool isNameByte(size_t position) const;

    /// The end of the run of ASCII letters, digits and underscores at `position`.
    size_t wordEnd(size_t position) const;
    /// The first CR or LF from `position` on, or the end.
    size_t lineEnd(size_t position) const;
    /// The first position from `position` on that holds neither a space nor a tab.
    size_t skipSpaces(size_t position) const;
    /// The end of the range without the blanks that close it.
    size_t trimmedEnd(size_t from, size_t to) const;

    /// Up to the end itself.
    uint8_t marksAt(size_t position) const {
        const std::unique_ptr<uint8_t[]>& block = markBlocks[position / markBlockSize];
        return block ? block[position % markBlockSize] : 0;
    }
    void mark(size_t position, Mark mark);

    /// Gives a new kind to a range that the lexer took for ordinary SQL, and returns where that range ends.
    ///
    /// An apostrophe in it may have opened a string for the lexer. All later kinds are then wrong, strings being taken
    /// for code, so the range is extended to the end of the text and made verbatim.
    size_t reclassify(size_t from, size_t to, QVLexType kind);

    /// Records a statement delimiter that the script declares.
    void addDelimiter(std::string_view delimiter);
    bool adjoinInDelimiter(char first, char second) const { return delimiterPairs[pairIndex(first, second)]; }
    /// Records where the script's own delimiter ends a statement, in the order of the text. The client finds it by its
    /// bytes, so its letters keep their case.
    void addDelimiterAt(size_t from, size_t to);
    bool overlapsDelimiter(size_t from, size_t to) const;

    void upperCase(size_t from, size_t to);

    /// Once nothing changes the kinds any more, they take half a byte each where the text has at most 16 of them, as
    /// most texts have.
    void packKinds();

private:
    uint8_t kindByte(size_t position) const {
        if (!isPacked) return kinds[position];
        return kindCodes[(packedKinds[position / 2] >> (position % 2 * codeBits)) & codeMask];
    }
    /// Nothing changes the kinds once they are packed.
    void requireUnpacked() const;

    /// Whether the lexer reads the byte at `position` as part of the token of the byte before it.
    bool continuesLexerToken(size_t position) const;

    static constexpr size_t byteValues = 256;
    static size_t pairIndex(char first, char second) {
        return static_cast<uint8_t>(first) * byteValues + static_cast<uint8_t>(second);
    }

    /// A byte of `kinds` holds the kind in these bits, and in the one above them whether `upperCase` changed the byte
    /// from a small letter.
    static constexpr uint8_t kindBits = 0x7F;
    static constexpr uint8_t raisedBit = 0x80;
    static constexpr size_t codeBits = 4;
    static constexpr uint8_t codeMask = (1 << codeBits) - 1;
    /// Few positions have marks, so they are kept in blocks that exist only where one has.
    static constexpr size_t markBlockSize = 4096;

    QVLanguage dialect;
    std::string bytes;
    size_t textBegin = 0;
    std::vector<uint8_t> kinds;
    /// Once packed, the kinds are codes of half a byte, two to a byte, the first in the low half, and `kinds` is empty.
    /// A text that is empty or has more than 16 kinds keeps them unpacked.
    std::vector<uint8_t> packedKinds;
    std::array<uint8_t, codeMask + 1> kindCodes{};
    std::vector<std::unique_ptr<uint8_t[]>> markBlocks;
    std::bitset<byteValues * byteValues> delimiterPairs;
    std::vector<std::pair<size_t, size_t>> delimiterRanges;
    /// The caller's string, while the source holds its bytes or is to give it the result.
    std::string* caller;
    bool holdsCallersBytes = false;
    bool hasRaised = false;
    bool isPacked = false;
};

} // namespace QV::Service::Format::Sql
