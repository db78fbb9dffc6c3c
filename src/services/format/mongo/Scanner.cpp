#include "services/format/mongo/Scanner.h"

#include <algorithm>
#include <utility>

namespace QV::Service::Format::Mongo {

using enum Lexeme::Type;

namespace {

std::string_view withoutLeadingBlanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

bool isComment(const Lexeme& lexeme) {
    return lexeme.type == LineComment || lexeme.type == BlockComment;
}

} // namespace

Scanner::Step Scanner::next() {
    if (rest.empty()) return {.lexeme = {End, rest}, .continuesTemplate = grammar.inTemplate()};

    Step step{.lexeme = read(), .continuesTemplate = grammar.inTemplate()};
    const Lexeme& lexeme = step.lexeme;
    if (!lexeme.isWhiteSpace()) {
        step.needsBlank = afterWhiteSpace && (needsBlankBefore(lexeme) || inBrokenEscape);
        // "\u{ 41 }" is no escape in a name, but would be one without its blanks.
        if (lexeme.is("}"))
            inBrokenEscape = false;
        else if (lexeme.is("{") && !afterWhiteSpace && (previous.type == Word || previous.type == Number) &&
                 previous.text.ends_with("\\u"))
            inBrokenEscape = true;
        // "-->" opens a comment only at the start of a line.
        step.needsLineBreak = lexeme.type == LineComment && lexeme.text.front() == '-';
        beforePrevious = std::exchange(previous, lexeme);
    }
    afterWhiteSpace = lexeme.isWhiteSpace();
    rest.remove_prefix(lexeme.text.size());

    if (lexeme.isCode()) {
        followCode(step);
    } else if (lexeme.type != Blank && containsLineEnd(lexeme.text)) {
        atLineStart = true;
        lineEndStays = lineEndStays || std::exchange(slashNeedsLineEnd, false);
        inShellArguments = false;
    }
    return step;
}

Lexeme Scanner::read() {
    if (rest.front() == '}' && grammar.inSubstitution()) return readTemplateText(rest);
    if (rest.starts_with("-->") && atLineStart) return {LineComment, rest.substr(0, lineLength(rest))};

    const Lexeme lexeme = readLexeme(rest);
    if (inShellArguments && lexeme.isCode() && lexeme.type != String && !lexeme.is(";"))
        return {ShellArgument, rest.substr(0, shellArgumentLength(rest))};
    return rest.front() == '/' && !isComment(lexeme) ? readSlash(lexeme) : lexeme;
}

Lexeme Scanner::readSlash(const Lexeme& division) {
    const bool isInDoubt = grammar.isSlashInDoubt();
    if (!isInDoubt && !grammar.allowsRegex(atLineStart)) return division;
    // A quote between two slashes parts the two readings for good, so in doubt all the rest is copied as a literal.
    if (const size_t length = regexLength(rest)) return {Regex, isInDoubt ? rest : rest.substr(0, length)};
    // The line ends before an expression closes that JavaScript reads here, or in doubt may read. The rest of the line
    // is copied as it stands, and its line end stays, since another slash on the line would close one.
    slashNeedsLineEnd = true;
    return {Regex, rest.substr(0, lineLength(rest))};
}

bool Scanner::needsBlankBefore(const Lexeme& lexeme) const {
    if (inShellArguments) return !lexeme.is(";");
    // The three would become "<!--", which opens a comment.
    if (beforePrevious.is("<") && previous.is("!") && lexeme.is("--")) return true;
    return wouldFuse(previous, rest);
}

void Scanner::followCode(Step& step) {
    const Lexeme& lexeme = step.lexeme;
    const bool startsLine = std::exchange(atLineStart, false);
    if (inShellArguments && !lexeme.is(";")) return;
    inShellArguments = false;

    if (startsLine) {
        const bool afterOpenSlash = std::exchange(lineEndStays, false);
        step.needsLineBreak = grammar.crossLineBreak(lexeme) || afterShellCommand || afterOpenSlash;
    }
    if (!lexeme.is(";")) afterShellCommand = false;
    step.startsOperand = grammar.expectsOperand();
    step.closesConditional = lexeme.is(":") && grammar.inConditional();

    if (lexeme.type == Word && grammar.atStatementStart()) {
        inShellArguments = takesShellArguments(lexeme.text);
        afterShellCommand = inShellArguments || (startsLine && isBareShellCommand(lexeme.text));
        if (afterShellCommand && startsLine) step.needsLineBreak = true;
    }
    if (!inShellArguments) grammar.accept(lexeme);
}

/// A name or a string after `use`, `show` or `help` on the same line is not JavaScript.
bool Scanner::takesShellArguments(std::string_view word) const {
    if (word != "use" && word != "show" && word != "help") return false;
    const std::string_view argument = withoutLeadingBlanks(rest);
    if (argument.empty() || argument.size() == rest.size()) return false;
    const Lexeme first = readLexeme(argument);
    if (first.isWord("in") || first.isWord("instanceof")) return false;
    return first.type == Word || first.type == Number || first.type == String;
}

bool Scanner::isBareShellCommand(std::string_view word) const {
    if (word != "it" && word != "help" && word != "exit" && word != "quit" && word != "cls") return false;
    const std::string_view after = withoutLeadingBlanks(rest);
    return after.empty() || after.front() == ';' || Ascii::isLineEnd(after.front()) || after.starts_with("//");
}

} // namespace QV::Service::Format::Mongo
