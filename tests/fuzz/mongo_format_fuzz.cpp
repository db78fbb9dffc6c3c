// Any bytes through the MongoDB and JSON formatter, whole or from one of their lines on: nothing but white space
// changes, every literal and comment comes through byte for byte, and beautify of its own output changes nothing.

#include "services/ServiceFactories.h"
#include "services/format/mongo/Scanner.h"

#include <cstdio>
#include <cstdlib>

namespace {

using QV::Service::Format::Mongo::Lexeme;
using QV::Service::Format::Mongo::Scanner;

void require(bool condition, const char* fault) {
    if (condition) return;
    std::fprintf(stderr, "%s\n", fault);
    std::abort();
}

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

/// Walks both texts side by side. White space may differ between lexemes, except inside a template.
void check(std::string_view original, std::string_view formatted, bool isJson) {
    const auto skipWhiteSpace = [&formatted] {
        const size_t size = formatted.size();
        while (!formatted.empty() && isWhiteSpace(formatted.front())) formatted.remove_prefix(1);
        return formatted.size() < size;
    };
    Scanner scanner(original, isJson);
    Lexeme previous;
    for (Scanner::Step step = scanner.next(); step.lexeme.type != Lexeme::Type::End; step = scanner.next()) {
        const Lexeme& lexeme = step.lexeme;
        if (!step.continuesTemplate) {
            if (lexeme.isWhiteSpace()) continue;
            const bool parted = skipWhiteSpace();
            const bool twoWords = previous.type == Lexeme::Type::Word && lexeme.type == Lexeme::Type::Word;
            require(parted || !twoWords || previous.text.end() == lexeme.text.begin(), "two words were joined");
        }
        require(formatted.starts_with(lexeme.text), "a lexeme was changed");
        formatted.remove_prefix(lexeme.text.size());
        if (lexeme.type == Lexeme::Type::LineComment)
            require(QV::Service::Format::Mongo::lineLength(formatted) == 0, "something moved into a comment");
        previous = lexeme;
    }
    skipWhiteSpace();
    require(formatted.empty(), "something was added");
}

} // namespace

/// The first byte chooses the language and where the selection starts; the rest is the document.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view document(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool isJson = data[0] % 2 != 0;
    const size_t lineEnd = document.substr(0, data[0] / 2).rfind('\n');
    const std::string_view before = document.substr(0, lineEnd == std::string_view::npos ? 0 : lineEnd + 1);
    const auto formatter = QV::formatServiceFactory->create(isJson ? QVLanguage::Json : QVLanguage::MongoDB);

    std::string text(document.substr(before.size()));
    formatter->beautify(text, 0, false, {.textBefore = before});
    check(document, std::string(before) + text, isJson);
    std::string again = text;
    formatter->beautify(again, 0, false, {.textBefore = before});
    require(again == text, "beautify changed its own output");

    text = document.substr(before.size());
    formatter->minify(text, false, {.textBefore = before});
    check(document, std::string(before) + text, isJson);
    return 0;
}
