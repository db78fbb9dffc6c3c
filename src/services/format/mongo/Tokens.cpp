#include "services/format/mongo/Tokens.h"

#include "core/TextLimit.h"
#include "services/format/mongo/Scanner.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace QV::Service::Format::Mongo {

namespace {

using Type = Lexeme::Type;

Kind punctuatorKind(std::string_view punctuator) {
    // By the last byte, so that "&=" and "/=" are operators.
    switch (punctuator.back()) {
    case '(': return Kind::OpenParen;
    case ')': return Kind::CloseParen;
    case '{': return Kind::OpenBrace;
    case '}': return Kind::CloseBrace;
    case '[': return Kind::OpenBracket;
    case ']': return Kind::CloseBracket;
    case ':': return Kind::Colon;
    case ';': return Kind::Semicolon;
    case ',': return Kind::Comma;
    case '!':
    case '~': return Kind::Prefix;
    case '+':
    case '-':
    case '*':
    case '/':
    case '=':
    case '<':
    case '>':
    case '%':
    case '&':
    case '^':
    case '|':
    case '?': return Kind::Operator;
    default: return Kind::Other;
    }
}

bool isUpdate(const Lexeme& lexeme) {
    return lexeme.is("++") || lexeme.is("--");
}

/// Where an operand is due, a sign or an update belongs to the operand after it.
Kind operatorKind(const Lexeme& lexeme, bool startsOperand) {
    if (startsOperand && (lexeme.is("+") || lexeme.is("-") || isUpdate(lexeme))) return Kind::Prefix;
    return isUpdate(lexeme) ? Kind::Postfix : punctuatorKind(lexeme.text);
}

Kind kindOf(const Lexeme& lexeme) {
    switch (lexeme.type) {
    case Type::Blank: return Kind::Blank;
    case Type::LineBreak: return Kind::LineBreak;
    case Type::LineComment: return Kind::LineComment;
    case Type::BlockComment: return Kind::BlockComment;
    case Type::String: return lexeme.text.front() == '"' ? Kind::DoubleQuoted : Kind::SingleQuoted;
    case Type::TemplateBeforeCode:
    case Type::TemplateEnd: return Kind::BackQuoted;
    default: return Kind::Other;
    }
}

bool isKeyword(std::string_view word) {
    return word == "return" || word == "for" || word == "if" || word == "else";
}

/// Regroups the lexemes of a document into the tokens of its part from `begin` on.
class Tokenizer {
public:
    Tokenizer(std::string_view document, size_t begin) : document(document), begin(begin) {}

    std::deque<Token> tokenize(bool isJson) && {
        Scanner scanner(document, isJson);
        for (Scanner::Step step = scanner.next(); step.lexeme.type != Type::End; step = scanner.next()) add(step);
        if (!tokens.empty()) markKeyword(document.size());
        tokens.push_back({static_cast<uint32_t>(document.size() - begin), Kind::End, Gap::None});
        return std::move(tokens);
    }

private:
    void add(const Scanner::Step& step) {
        const Lexeme& lexeme = step.lexeme;
        const size_t start = lexeme.text.data() - document.data();
        const size_t end = start + lexeme.text.size();
        if (end <= begin) return;
        if (step.continuesTemplate) {
            if (tokens.empty()) append(start, Kind::BackQuoted);
            return;
        }

        const size_t index = tokens.size();
        if (lexeme.is(".") || lexeme.is("?.") || lexeme.is("..."))
            appendPartedAtDots(start, end);
        else if (step.closesConditional)
            append(start, Kind::Operator);
        else if (lexeme.type == Type::Punctuator)
            append(start, operatorKind(lexeme, step.startsOperand));
        else
            append(start, kindOf(lexeme));
        recordGaps(step, index);
    }

    void appendPartedAtDots(size_t start, size_t end) {
        for (size_t offset = start; offset < end; ++offset)
            append(offset, document[offset] == '.' ? Kind::Dot : Kind::Other);
    }

    /// Starts a token, unless the last one runs on.
    void append(size_t start, Kind kind) {
        if (!tokens.empty()) {
            const bool formsRuns = kind == Kind::Other && document[start] != '/';
            if (formsRuns && tokens.back().kind == kind) return;
            markKeyword(start);
        }
        tokens.push_back({static_cast<uint32_t>(std::max(start, begin) - begin), kind, Gap::None});
    }

    void markKeyword(size_t lastTokenEnd) {
        Token& last = tokens.back();
        const size_t start = begin + last.start;
        if (last.kind == Kind::Other && isKeyword(document.substr(start, lastTokenEnd - start)))
            last.kind = Kind::Keyword;
    }

    /// `index` is that of the token which the lexeme began, if it follows white space.
    void recordGaps(const Scanner::Step& step, size_t index) {
        const Lexeme& lexeme = step.lexeme;
        if (lexeme.type == Type::LineBreak) afterLineBreak = true;
        if (lexeme.isWhiteSpace()) return;

        if (step.needsBlank && index < tokens.size()) tokens[index].gapBefore = Gap::Blank;
        if (std::exchange(afterLineBreak, false)) firstOnLine = index;
        // A line comment or one over several lines leaves a line end in any layout.
        if (lexeme.type == Type::BlockComment && containsLineEnd(lexeme.text)) lineEndStays = true;
        if (step.needsLineBreak && firstOnLine && !lineEndStays) tokens[*firstOnLine].gapBefore = Gap::LineBreak;
        if (lexeme.type == Type::LineComment) lineEndStays = true;
        if (lexeme.isCode()) {
            firstOnLine.reset();
            lineEndStays = false;
        }
    }

    std::string_view document;
    size_t begin;
    std::deque<Token> tokens;
    bool afterLineBreak = false;
    /// The token after the last line break, as long as no code has followed.
    std::optional<size_t> firstOnLine;
    bool lineEndStays = false;
};

} // namespace

Tokens::Tokens(std::string_view textBefore, std::string_view text, bool isJson) : source(text) {
    requireDocumentFits(textBefore.size() + text.size());
    const std::string joined = textBefore.empty() ? std::string() : std::string(textBefore).append(text);
    tokens = Tokenizer(textBefore.empty() ? text : joined, textBefore.size()).tokenize(isJson);
}

} // namespace QV::Service::Format::Mongo
