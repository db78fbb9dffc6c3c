#include "services/format/sql/Beautify.h"

#include "core/Ascii.h"
#include "core/TextLimit.h"
#include "services/format/sql/Gap.h"
#include "services/format/sql/Levels.h"

#include <span>

// Kinds are compared whole, so no rule that names a kind applies inside an executable comment.

namespace QV::Service::Format::Sql {

namespace {

constexpr WordPair clausePairs[] = {
    {"GROUP", "BY"}, {"ORDER", "BY"}, {"DEFAULT", "VALUES"}, {"DISABLE", "KEYS"}, {"ENABLE", "KEYS"}};
constexpr WordSet clauseKeywords{"FROM", "WHERE", "HAVING", "MINUS", "VALUE", "BEGIN"};
constexpr WordSet breakBeforeWords{"LIMIT", "AND", "OR", "SET", "ELSE", "ELSEIF", "END", "WHEN", "UNTIL", "EXCEPTION"};
using Sequence = std::array<Word, 4>;
constexpr Sequence breakBeforeSequences[] = {{"ON", "DUPLICATE", "KEY", "UPDATE"},
                                             {"WITH", "CASCADED", "CHECK", "OPTION"},
                                             {"WITH", "LOCAL", "CHECK", "OPTION"}};
constexpr WordPair joinedLinePairs[] = {{"BEGIN", "TRANSACTION"}, {"BEGIN", "TRAN"}, {"START", "TRANSACTION"}};
constexpr WordPair lineEndingPairs[] = {
    {"EACH", "ROW"}, {"UNION", "ALL"}, {"UNION", "DISTINCT"}, {"INTERSECT", "ALL"}, {"EXCEPT", "ALL"}};
constexpr WordSet lineEndingWords{"DECLARE", "THEN", "ELSE", "DO", "VALUES", "EXCEPTION"};
constexpr WordSet lineEndingOpeners{"CASE", "LOOP", "REPEAT"};
constexpr WordSet statementWords{"ALTER", "CREATE",  "DROP",     "RENAME",     "TRUNCATE", "CALL",   "DELETE",
                                 "DO",    "HANDLER", "INSERT",   "LOAD",       "REPLACE",  "SELECT", "UPDATE",
                                 "START", "COMMIT",  "ROLLBACK", "SAVEPOINT",  "RELEASE",  "LOCK",   "UNLOCK",
                                 "SET",   "PREPARE", "EXECUTE",  "DEALLOCATE", "BEGIN",    "END",    "DECLARE"};
/// The line breaks after a first word of these pairs unless the second follows.
constexpr WordPair setOperationPairs[] = {{"UNION", "ALL"},  {"UNION", "DISTINCT"},    {"INTERSECT", "ALL"},
                                          {"EXCEPT", "ALL"}, {"BEGIN", "TRANSACTION"}, {"BEGIN", "TRAN"},
                                          {"BEGIN", ";"}};
constexpr WordSet setOperationWords{"UNION", "INTERSECT", "EXCEPT", "BEGIN"};
/// The line breaks before a second word of these pairs unless the first precedes.
constexpr WordPair blockWordPairs[] = {{"DEFAULT", "VALUES"}, {"FOR", "VALUES"}, {"END", "CASE"}, {"END", "IF"},
                                       {"END", "LOOP"},       {"END", "REPEAT"}, {"END", "WHILE"}};
constexpr WordSet blockWords{"VALUES", "CASE", "IF", "LOOP", "REPEAT", "WHILE"};
constexpr WordSet temporaryTablePrefixes{"#", "##"};

constexpr std::string_view closerCharacters = ")].,;";
constexpr std::string_view noBlankAfterCharacters = "@([.";

bool isPlainComment(const Token& token) {
    return token.kind == QVLexType::BlockComment || token.kind == QVLexType::LineComment;
}

bool isClausePair(Word first, Word second) {
    return hasPair(clausePairs, first, second);
}

/// Decides the gap before each token.
class Layout {
public:
    Layout(const Source& source, const Tokens& tokens, int64_t maxInlineBracketTokens)
        : source(source), tokens(tokens), maxInlineSpan(static_cast<uint64_t>(maxInlineBracketTokens)) {}

    std::vector<Gap> gaps() {
        std::vector<Gap> result(tokens.size(), Gap::None);
        bool lineEndsStatement = false;
        for (size_t i = 1; i < tokens.size(); ++i) {
            const Token& previous = tokens[i - 1];
            const Token& current = tokens[i];
            countDown(i - 1);
            Gap gap = safeGap(source, previous, current, wantedGap(i));
            // An empty line between a statement and the comment that introduces the next one stays.
            if (gap == Gap::Break && lineEndsStatement && isPlainComment(current) &&
                lineFeedsBetween(source, previous, current) > 1)
                gap = Gap::EmptyLine;
            lineEndsStatement = (lineEndsStatement && !isBreak(gap)) || firstByte(current) == ';';
            result[i] = gap;
        }
        return result;
    }

private:
    char firstByte(const Token& token) const { return source.at(token.begin); }
    char lastByte(const Token& token) const { return source.at(token.end - 1); }
    bool isInline() const { return inlineCountdown > 0; }

    void countDown(size_t written) {
        if (isInline())
            --inlineCountdown;
        else if (const int64_t span = tokens.bracketSpan(written); static_cast<uint64_t>(span) <= maxInlineSpan)
            inlineCountdown = static_cast<int32_t>(span + 1);
    }

    /// The gap between the tokens `i - 1` and `i`: first as the one leaves it, then as the other changes it.
    Gap wantedGap(size_t i) const {
        const Token& previous = tokens[i - 1];
        const Token& current = tokens[i];
        Gap gap = noBlankAfter(previous) ? Gap::None : Gap::Blank;
        if (breaksAfter(i - 1)) gap = Gap::Break;

        bool canBreak = true;
        if (gap == Gap::Blank && noBlankBefore(previous, current)) {
            gap = Gap::None;
        } else if (joinsPreviousLine(previous, current) || beginsTransaction(i - 1)) {
            canBreak = false;
            if (gap == Gap::Break) gap = noBlankAfter(previous) || startsWithCloser(current) ? Gap::None : Gap::Blank;
        }
        if (canBreak && breaksBefore(i)) return Gap::Break;
        return gap == Gap::None && isPlainComment(current) ? Gap::Blank : gap;
    }

    bool startsWithCloser(const Token& token) const { return isAmong(firstByte(token), closerCharacters); }

    bool noBlankAfter(const Token& token) const {
        return isAmong(lastByte(token), noBlankAfterCharacters) || token.kind == commentInExecutableComment;
    }

    /// Only the mysql client has the command, and elsewhere the word may have the standing of a name's part or not
    /// depending on what touches it.
    bool isDelimiterWord(const Token& token) const { return source.isMySqlFamily() && token.word == "DELIMITER"; }

    bool noBlankBefore(const Token& previous, const Token& current) const {
        return startsWithCloser(current) || joinsWithoutBlank(previous, current);
    }

    bool joinsWithoutBlank(const Token& previous, const Token& current) const {
        using enum QVLexType;
        if (isDelimiterWord(previous)) return false;
        if (lastByte(previous) == '$' && (current.kind == Identifier || current.kind == Number)) return true;
        if (previous.kind == Identifier && firstByte(current) == '$') return true;
        if ((previous.kind == Function || previous.kind == Aggregate) && firstByte(current) == '(') return true;
        if (source.is(QVLanguage::PostgreSQL))
            return Ascii::toUpper(lastByte(previous)) == 'E' && firstByte(current) == '\'';
        return source.is(QVLanguage::SQLServer) &&
               ((temporaryTablePrefixes.has(previous.word) && current.kind == Identifier) ||
                (temporaryTablePrefixes.has(current.word) && previous.kind == Identifier));
    }

    bool joinsPreviousLine(const Token& previous, const Token& current) const {
        return isAmong(firstByte(current), ".,;") || hasPair(joinedLinePairs, previous.word, current.word) ||
               (isPlainComment(current) && lineFeedsBetween(source, previous, current) == 0);
    }

    bool isClauseKeyword(const Token& token) const {
        return token.kind == QVLexType::Keyword &&
               (clauseKeywords.has(token.word) || (token.word == "GO" && source.is(QVLanguage::SQLServer)));
    }

    bool breaksBefore(size_t i) const {
        const Token& token = tokens[i];
        if (isDelimiterWord(token)) return true;
        if (isInline()) return false;
        // SQL Server needs no semicolon between statements: one that starts a line goes on starting one.
        if (source.is(QVLanguage::SQLServer) && startsSqlServerStatement(token) &&
            lineFeedsBetween(source, tokens[i - 1], token) > 0)
            return true;
        return breaksBeforeWord(i) || isClauseKeyword(token) ||
               (i + 1 < tokens.size() && isClausePair(token.word, tokens[i + 1].word));
    }

    bool breaksBeforeWord(size_t i) const {
        const Token& token = tokens[i];
        if (firstByte(token) == ')' || breakBeforeWords.has(token.word)) return true;
        return token.word != Word() &&
               std::ranges::any_of(breakBeforeSequences, [&](const Sequence& words) { return startsAt(i, words); });
    }

    /// Only when written in capitals.
    bool startsAt(size_t i, const Sequence& words) const {
        if (tokens.size() - i < words.size()) return false;
        return std::ranges::all_of(words, [&](Word word) { return textOf(source, tokens[i++]) == word.text(); });
    }

    /// Not for the last token.
    bool breaksAfter(size_t i) const {
        const Token& token = tokens[i];
        if (token.kind == QVLexType::LineComment) return true;
        // Also where the text starts inside the comment, so that its last line does not take in the next one.
        if (i == 0 && token.kind == QVLexType::BlockComment && !isInline()) return lastByte(token) != '.';
        if (i > 0) {
            const Word previous = tokens[i - 1].word;
            if (isDelimiterWord(tokens[i - 1])) return true;
            if (!isInline() && (endsLine(i) || isClausePair(previous, token.word))) return true;
        }
        return !isInline() && (breaksBetween(i) || (isClauseKeyword(token) && !beginsTransaction(i)));
    }

    /// BEGIN WORK, BEGIN IMMEDIATE and the like stay on one line.
    bool beginsTransaction(size_t i) const {
        return tokens[i].word == "BEGIN" && opensNoBlock(tokens, i, source.language());
    }

    /// Not for the first token.
    bool endsLine(size_t i) const {
        const Word previous = tokens[i - 1].word;
        const Token& token = tokens[i];
        if (hasPair(lineEndingPairs, previous, token.word)) return true;
        // A partition's bounds, FOR VALUES IN (...), are not rows.
        if (lineEndingWords.has(token.word))
            return !(previous == "FOR" && token.word == "VALUES") && !isConflictAction(tokens, i) &&
                   !runsCode(tokens, i);
        if (lineEndingOpeners.has(token.word) && previous != "END") return true;
        const char last = lastByte(token);
        return isAmong(last, ";,(") || (token.kind == QVLexType::BlockComment && last != '.');
    }

    /// Each run of keywords is walked once from either end, so the walks add up to linear time.
    bool breaksBetween(size_t i) const {
        const Token& token = tokens[i];
        const Token& next = tokens[i + 1];
        if (lastByte(token) == ';' && statementWords.has(next.word)) return true;
        if (beginsTransaction(i)) return false;
        if (setOperationWords.has(token.word)) return !hasPair(setOperationPairs, token.word, next.word);
        // IF EXISTS of a statement such as DROP ROLE is a clause of it.
        if (blockWords.has(next.word) && !(next.word == "IF" && opensNoBlock(tokens, i + 1, source.language())))
            return !hasPair(blockWordPairs, token.word, next.word);
        if (token.kind == next.kind) return false;

        if (token.kind == QVLexType::Keyword) {
            for (size_t j = i + 1; j-- > 0;) {
                if (tokens[j].kind != QVLexType::Keyword) return false;
                if (tokens[j].word == "SELECT") return true;
            }
        } else if (next.kind == QVLexType::Keyword) {
            for (size_t j = i + 1; j < tokens.size(); ++j) {
                if (tokens[j].kind != QVLexType::Keyword) return false;
                if (tokens[j].word == "JOIN") return true;
            }
        }
        return isPlainComment(next) && lineFeedsBetween(source, token, next) > 0;
    }

    const Source& source;
    const Tokens& tokens;
    /// Unsigned, so that a negative limit admits every span.
    uint64_t maxInlineSpan;
    /// The number of tokens until the short bracket group being written is closed.
    int32_t inlineCountdown = 0;
};

/// Calls `write(text, level)` for each piece of the result; the indentation of that level follows the piece.
template <class Writer>
void forEachPiece(const Source& source, const Tokens& tokens, std::span<const Gap> gaps, const Indentation& indentation,
                  Writer write) {
    // The blanks that start the line being written, while nothing else is on it yet.
    std::string lineIndentation;
    bool isInIndentation = true;
    const auto emit = [&](std::string_view piece, int32_t level) {
        write(piece, level);
        if (const size_t lineFeed = piece.rfind('\n'); lineFeed != std::string_view::npos) {
            piece.remove_prefix(lineFeed + 1);
            lineIndentation.clear();
            isInIndentation = true;
        }
        if (!isInIndentation) return;
        const size_t blanks = std::min(piece.find_first_not_of(" \t"), piece.size());
        lineIndentation += piece.substr(0, blanks);
        isInIndentation = blanks == piece.size();
        if (isInIndentation) indentation.append(lineIndentation, level);
    };

    int32_t previousLevel = 0;
    auto gap = gaps.begin();
    for (const Token& token : tokens) {
        if (gap == gaps.begin()) emit(startsWithEmptyLine(source, tokens) ? "\n" : "", lineLevel(source, token));
        if (*gap == Gap::Blank) emit(" ", 0);
        // A line that the client reads as empty holds nothing at all.
        if (*gap == Gap::EmptyLine) emit("\n", (source.marksAt(token.begin) & AfterEmptyLine) != 0 ? 0 : previousLevel);
        if (isBreak(*gap)) emit("\n", lineLevel(source, token));
        if (token.kind == QVLexType::BlockComment)
            emit(movedComment(source, token, lineIndentation, indentation), 0);
        else
            emit(textOf(source, token), 0);
        previousLevel = token.level;
        ++gap;
    }
    if (endsWithEmptyLine(source, tokens)) emit("\n", 0);
}

} // namespace

std::string beautified(const Source& source, const Tokens& tokens, int64_t maxInlineBracketTokens,
                       const Indentation& indentation) {
    const std::vector<Gap> gaps = Layout(source, tokens, maxInlineBracketTokens).gaps();

    // Measured first: deep nesting can ask for more than any document holds, and must not use up the host's memory.
    uint64_t size = 0;
    forEachPiece(source, tokens, gaps, indentation, [&](std::string_view piece, int32_t level) {
        size += piece.size() + indentation.length(level);
        requireDocumentFits(size);
    });

    std::string result;
    result.reserve(size);
    forEachPiece(source, tokens, gaps, indentation, [&](std::string_view piece, int32_t level) {
        result += piece;
        if (level > 0) indentation.append(result, level);
    });
    return result;
}

} // namespace QV::Service::Format::Sql
