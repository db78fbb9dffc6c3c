// Any bytes through the SQL formatter: only white space and the case of letters change, and the lexer finds the same
// literals, the same comment text and the same tokens afterwards as before.

#include "SqlContent.h"
#include "services/ServiceFactories.h"

#include <cstdio>
#include <cstdlib>

namespace {

using QV::Test::SqlContent;
using QV::Test::StyledText;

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

    const StyledText styled(language, document);
    const SqlContent original(styled, document);
    const std::string before = document.substr(0, start);
    const IQVFormat::Args_format args{
        .start = std::ssize(before), .lexTypeAt = styled.lexTypeAt(), .textBefore = before};
    const auto formatter = QV::formatServiceFactory->create(language);

    const auto check = [&](const char* command, const auto& format) {
        std::string text = document.substr(start);
        format(text);
        text.insert(0, before);
        const SqlContent result(StyledText(language, text), text);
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
