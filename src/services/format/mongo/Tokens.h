#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace QV::Service::Format::Mongo {

/// What the layout rules tell apart.
enum class Kind : uint8_t {
    Other, ///< A run of words, numbers, regular expressions and the punctuators that get no spaces, such as "#".
    End,
    Dot,
    OpenParen,
    CloseParen,
    OpenBrace,
    CloseBrace,
    OpenBracket,
    CloseBracket,
    Colon,
    Semicolon,
    Comma,
    Operator, ///< A binary operator, or the "?" or ":" of a conditional, which gets a blank on either side.
    Blank,
    LineBreak,
    DoubleQuoted,
    SingleQuoted,
    BackQuoted, ///< A whole template, with the code in it.
    LineComment,
    BlockComment,
    Keyword,
    Prefix,  ///< A unary or update operator before its operand, which it stays next to: "-a", "!a", "++a".
    Postfix, ///< An update operator after its operand: "a++".
};

constexpr bool isWhiteSpace(Kind kind) {
    return kind == Kind::Blank || kind == Kind::LineBreak;
}

/// The least white space before a token that keeps the meaning of the text.
enum class Gap : uint8_t { None, Blank, LineBreak };

/// Its text reaches to the start of the next one.
struct Token {
    uint32_t start;
    Kind kind;
    Gap gapBefore;
};

/// A text as tokens, the last of which is an empty End.
class Tokens {
public:
    /// `textBefore` is the document up to `text`. It is read too, since `text` may begin inside a template or a
    /// comment. `text` must outlive the object.
    Tokens(std::string_view textBefore, std::string_view text, bool isJson);

    /// Without the End token.
    size_t count() const { return tokens.size() - 1; }

    size_t textSize() const { return source.size(); }

    Kind kind(size_t index) const { return tokens[index].kind; }
    Gap gapBefore(size_t index) const { return tokens[index].gapBefore; }
    std::string_view text(size_t index) const {
        return source.substr(tokens[index].start, tokens[index + 1].start - tokens[index].start);
    }

private:
    std::string_view source;
    /// In blocks: a list that grows by copying would for a moment need three times the memory of its tokens.
    std::deque<Token> tokens;
};

} // namespace QV::Service::Format::Mongo
