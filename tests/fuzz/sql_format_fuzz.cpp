// Any bytes through the SQL formatter: only white space and the case of letters change, and the lexer finds the same
// literals, the same comment text and the same tokens afterwards as before.

#include "core/Ascii.h"
#include "services/ServiceFactories.h"
#include "support/StyledText.h"

#include <cstdio>
#include <cstdlib>

namespace {

using QV::Test::StyledText;

bool isLiteral(QVLexType kind) {
    using enum QVLexType;
    return kind == SingleQuotedString || kind == DoubleQuotedString || kind == QuotedIdentifier;
}

/// Whether the lexer makes a token of each byte of this kind, so that bytes of it that touch are tokens all the same.
bool isOneByteKind(QVLexType kind) {
    using enum QVLexType;
    return kind == Default || kind == Parenthesis || kind == Dot || kind == Operator || kind == ExecutableComment;
}

/// Whether a word is a name, a keyword or a function depends on the lists and on a "(" after it, which may move.
QVLexType tokenClass(QVLexType kind) {
    using enum QVLexType;
    const QVLexType plain = QV::withoutExecutableFlag(kind);
    if (plain != Keyword && plain != Function && plain != Aggregate) return kind;
    return plain == kind ? Identifier : QV::withExecutableFlag(Identifier);
}

/// What formatting must not change.
struct Content {
    Content(QVLanguage language, const std::string& text) {
        using enum QVLexType;
        const StyledText styled(language, text);
        QVLexType previous = Default;
        bool startsToken = true;
        for (size_t position = 0; position < text.size(); ++position) {
            const char c = text[position];
            const QVLexType style = styled.kindAt(static_cast<int64_t>(position));
            const QVLexType kind = QV::withoutExecutableFlag(style);
            if (isLiteral(kind)) {
                if (kind != previous) literals.emplace_back();
                literals.back() += c;
            }
            const bool isComment = kind == BlockComment || kind == LineComment;
            if (isComment || (QV::Ascii::isSpace(c) && !isLiteral(kind))) {
                startsToken = true;
            } else {
                // Comments and white space part tokens: they are checked on their own, and may come and go.
                const QVLexType token = tokenClass(style);
                if (startsToken || token != tokenClass(styled.kindAt(static_cast<int64_t>(position) - 1)) ||
                    isOneByteKind(kind))
                    tokens.emplace_back(std::to_string(static_cast<int>(token)) + ' ');
                tokens.back() += QV::Ascii::toUpper(c);
                startsToken = false;
            }
            previous = kind;
            if (QV::Ascii::isSpace(c)) continue;
            nonBlanks += QV::Ascii::toUpper(c);
            if (isComment) comments += c;
        }
    }

    std::string nonBlanks;
    std::string comments;
    std::vector<std::string> literals;
    /// Each as its kind and its text in capitals, without white space outside literals.
    std::vector<std::string> tokens;
};

void require(bool condition, const char* command, const char* fault, const std::string& result) {
    if (condition) return;
    std::fprintf(stderr, "%s changed %s:\n", command, fault);
    std::fwrite(result.data(), 1, result.size(), stderr);
    std::abort();
}

} // namespace

/// The first byte chooses the dialect and the options, the second the line from which on the text is formatted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using enum QVLanguage;
    constexpr QVLanguage dialects[] = {MySQL, PostgreSQL, Oracle, SQLite, SQLServer, MariaDB, Snowflake, Dameng};
    if (size < 2) return 0;
    const QVLanguage language = dialects[data[0] % 8];
    const bool upperCase = (data[0] & 8) != 0;
    const int maxInlineBracketTokens = data[0] / 16 - 1;
    const std::string document(data + 2, data + size);
    const size_t start = data[1] < 128 ? 0 : document.find('\n', data[1] - 128) + 1;

    const Content original(language, document);
    const StyledText styled(language, document);
    const std::string before = document.substr(0, start);
    const IQVFormat::Args_format args{
        .start = std::ssize(before), .lexTypeAt = styled.lexTypeAt(), .textBefore = before};
    const auto formatter = QV::formatServiceFactory->create(language);

    const auto check = [&](const char* command, const auto& format) {
        std::string text = document.substr(start);
        format(text);
        const Content result(language, text.insert(0, before));
        require(result.nonBlanks == original.nonBlanks, command, "more than white space", text);
        require(result.literals == original.literals, command, "a literal", text);
        require(result.comments == original.comments, command, "what is comment", text);
        require(result.tokens == original.tokens, command, "the tokens", text);
    };
    check("beautify", [&](std::string& text) { formatter->beautify(text, maxInlineBracketTokens, upperCase, args); });
    check("minify", [&](std::string& text) { formatter->minify(text, upperCase, args); });
    check("auto-indent", [&](std::string& text) { formatter->autoIndent(text, args); });
    return 0;
}
