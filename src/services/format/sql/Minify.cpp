#include "services/format/sql/Minify.h"

#include "core/TextLimit.h"
#include "services/format/sql/Gap.h"
#include "services/format/sql/Levels.h"

namespace QV::Service::Format::Sql {

namespace {

constexpr WordSet lineStartWords{"ALTER", "CREATE",  "DROP",     "RENAME",    "TRUNCATE", "CALL",   "DELETE",
                                 "DO",    "HANDLER", "INSERT",   "LOAD",      "REPLACE",  "SELECT", "UPDATE",
                                 "START", "COMMIT",  "ROLLBACK", "SAVEPOINT", "RELEASE",  "LOCK",   "UNLOCK",
                                 "SET",   "SHOW",    "DESCRIBE", "EXPLAIN",   "HELP",     "USE",    "DELIMITER"};
constexpr std::string_view glueBeforeCharacters = "=+-*/><).,;";
constexpr std::string_view noBlankAfterCharacters = "@=+-*/(.,";

/// Minify recognises its words only in capitals.
bool isInCapitals(const Source& source, const Token& token) {
    return textOf(source, token) == token.word.text();
}

bool gluesToPrevious(const Source& source, const Token& previous, const Token& current) {
    return isAmong(source.at(current.begin), glueBeforeCharacters) &&
           !(previous.word == "DELIMITER" && isInCapitals(source, previous));
}

Gap gapAfter(const Source& source, const Token& token) {
    using enum QVLexType;
    if (token.kind == BlockComment || token.kind == LineComment) return Gap::Break;
    if (token.kind == Function || token.kind == Aggregate || token.kind == commentInExecutableComment) return Gap::None;
    return isAmong(source.at(token.end - 1), noBlankAfterCharacters) ? Gap::None : Gap::Blank;
}

Gap wantedGap(const Source& source, const Tokens& tokens, size_t i) {
    const Token& previous = tokens[i - 1];
    const Token& current = tokens[i];
    const Gap gap = gapAfter(source, previous);
    if (lineStartWords.has(current.word) && isInCapitals(source, current) && !isConflictAction(tokens, i))
        return gap == Gap::Blank ? Gap::BlankAndBreak : Gap::Break;
    return gap == Gap::Blank && gluesToPrevious(source, previous, current) ? Gap::None : gap;
}

/// A token that is glued to the one before it also takes the blank from the end of every earlier line.
size_t lastGluedToken(const Source& source, const Tokens& tokens) {
    size_t i = tokens.size() - 1;
    while (i > 0 && !gluesToPrevious(source, tokens[i - 1], tokens[i])) --i;
    return i;
}

/// The lines of a block comment stay as they are drawn, without the blanks that end them.
void appendToken(std::string& result, const Source& source, const Token& token) {
    std::string_view text = textOf(source, token);
    if (token.kind != QVLexType::BlockComment) {
        result += text;
        return;
    }
    for (size_t lineFeed = text.find('\n'); lineFeed != std::string_view::npos; lineFeed = text.find('\n')) {
        const std::string_view line = text.substr(0, lineFeed);
        result.append(line.substr(0, line.find_last_not_of(" \t\r") + 1)) += '\n';
        text.remove_prefix(lineFeed + 1);
    }
    result += text;
}

} // namespace

std::string minified(const Source& source, const Tokens& tokens) {
    if (tokens.empty()) return {};
    const size_t lastGlued = lastGluedToken(source, tokens);
    std::string result;
    result.reserve(source.end() - source.begin());
    if (startsWithEmptyLine(source, tokens)) result += '\n';
    appendToken(result, source, tokens.front());
    for (size_t i = 1; i < tokens.size(); ++i) {
        const Token& previous = tokens[i - 1];
        const Token& current = tokens[i];
        const Gap gap = safeGap(source, previous, current, wantedGap(source, tokens, i));
        // A blank at the end of a client's command would become part of it, but not of a delimiter.
        const bool followsCopy = previous.kind == verbatim && (i < 2 || tokens[i - 2].word != "DELIMITER");
        if (gap == Gap::Blank || (gap == Gap::BlankAndBreak && i > lastGlued && !followsCopy)) result += ' ';
        if (gap == Gap::EmptyLine) result += '\n';
        if (isBreak(gap)) result += '\n';
        appendToken(result, source, current);
    }
    if (endsWithEmptyLine(source, tokens)) result += '\n';
    requireDocumentFits(result.size());
    return result;
}

} // namespace QV::Service::Format::Sql
