#pragma once

// What formatting SQL must not change, as the lexer reads it.

#include "core/Ascii.h"
#include "support/StyledText.h"

#include <string>
#include <vector>

namespace QV::Test {

constexpr bool isLiteral(QVLexType kind) {
    using enum QVLexType;
    return kind == SingleQuotedString || kind == DoubleQuotedString || kind == QuotedIdentifier;
}

constexpr bool isCommentKind(QVLexType kind) {
    using enum QVLexType;
    return kind == BlockComment || kind == LineComment;
}

/// Whether the lexer makes a token of each byte of this kind, so that bytes of it that touch are tokens all the same.
constexpr bool isOneByteKind(QVLexType kind) {
    using enum QVLexType;
    return kind == Default || kind == Parenthesis || kind == Dot || kind == Operator || kind == ExecutableComment;
}

/// Whether a word is a name, a keyword or a function depends on the lists and on a "(" after it, which may move.
constexpr QVLexType tokenClass(QVLexType kind) {
    using enum QVLexType;
    const QVLexType plain = withoutExecutableFlag(kind);
    if (plain != Keyword && plain != Function && plain != Aggregate) return kind;
    return plain == kind ? Identifier : withExecutableFlag(Identifier);
}

/// The literals, the comment bytes and the tokens of a text.
struct SqlContent {
    SqlContent(const StyledText& styled, const std::string& text) {
        using enum QVLexType;
        QVLexType previous = Default;
        bool startsToken = true;
        for (size_t position = 0; position < text.size(); ++position) {
            const char c = text[position];
            const QVLexType style = styled.kindAt(static_cast<int64_t>(position));
            const QVLexType kind = withoutExecutableFlag(style);
            if (isLiteral(kind)) {
                if (kind != previous) literals.emplace_back();
                literals.back() += c;
            }
            const bool isComment = isCommentKind(kind);
            if (isComment || (Ascii::isSpace(c) && !isLiteral(kind))) {
                startsToken = true;
            } else {
                // Comments and white space part tokens: they are checked on their own, and may come and go.
                const QVLexType token = tokenClass(style);
                if (startsToken || token != tokenClass(styled.kindAt(static_cast<int64_t>(position) - 1)) ||
                    isOneByteKind(kind)) {
                    tokens.emplace_back(std::to_string(static_cast<int>(token)) + ' ');
                    tokenStarts.push_back(position);
                }
                tokens.back() += Ascii::toUpper(c);
                startsToken = false;
            }
            previous = kind;
            if (Ascii::isSpace(c)) continue;
            nonBlanks += Ascii::toUpper(c);
            if (isComment) comments += c;
        }
    }

    std::string nonBlanks;
    std::string comments;
    std::vector<std::string> literals;
    /// Each as its kind and its text in capitals, without white space outside literals.
    std::vector<std::string> tokens;
    std::vector<size_t> tokenStarts;
};

} // namespace QV::Test
