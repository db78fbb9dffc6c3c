#include "services/format/sql/Indentation.h"

#include "core/TextLimit.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace QV::Service::Format::Sql {

namespace {

bool continuesExactCopy(const Source& source, size_t lineStart) {
    return lineStart > 0 && isCopiedExactly(source.kind(lineStart - 1));
}

std::string_view leadingBlanks(std::string_view line) {
    return line.substr(0, std::min(line.find_first_not_of(" \t"), line.size()));
}

std::string_view withoutTrailingBlanks(std::string_view line) {
    return line.substr(0, line.find_last_not_of(" \t\r") + 1);
}

/// Calls `visit(line)` for each line of a text, without its LF.
template <class Visitor>
void forEachLineOf(std::string_view text, Visitor visit) {
    for (size_t start = 0;;) {
        const size_t lineFeed = text.find('\n', start);
        visit(text.substr(start, lineFeed - start));
        if (lineFeed == std::string_view::npos) return;
        start = lineFeed + 1;
    }
}

size_t blockCommentEnd(const Source& source, size_t position) {
    const QVLexType kind = source.kind(position);
    while (position < source.end() && source.kind(position) == kind) ++position;
    return position;
}

/// Calls `visit(level, text, endsInLineFeed)` for each line, with the text trimmed.
template <class Visitor>
void forEachLine(const Source& source, const Tokens& tokens, const Indentation& indentation, Visitor visit) {
    const auto isTrimmed = [&](size_t position) {
        return isBlank(source.at(position)) && !isCopiedExactly(source.kind(position));
    };
    auto token = tokens.begin();
    // The last line that did not start inside a block comment, and the move of the comment that continues it.
    std::string_view openingIndentation;
    std::string openingLevelIndentation;
    std::optional<CommentMove> move;
    size_t moveEnd = 0;
    std::string movedLine;
    for (size_t start = source.begin(); start < source.end();) {
        const size_t lineFeed = start + std::min(source.slice(start, source.end()).find('\n'), source.end() - start);
        const bool endsInLineFeed = lineFeed < source.end();
        if (continuesBlockComment(source, start)) {
            // Another comment may open on the last line of one, and then moves with that line.
            if (!move || start >= moveEnd) {
                moveEnd = blockCommentEnd(source, start);
                move.emplace(indentation, openingIndentation, openingLevelIndentation, source.slice(start, moveEnd));
            }
            // The comment may end on the line, and a string after it keep its blanks.
            size_t end = lineFeed;
            while (end > start && isTrimmed(end - 1)) --end;
            movedLine.clear();
            move->appendLine(movedLine, source.slice(start, end));
            visit(0, movedLine, endsInLineFeed);
            openingIndentation = leadingBlanks(source.slice(start, end));
            openingLevelIndentation = leadingBlanks(movedLine);
            start = lineFeed + 1;
            continue;
        }
        move.reset();

        size_t begin = start;
        size_t end = lineFeed;
        while (begin < end && isTrimmed(begin)) ++begin;
        while (end > begin && isTrimmed(end - 1)) --end;

        while (token != tokens.end() && token->begin < begin) ++token;
        const bool isIndented = token != tokens.end() && token->begin < end && !continuesExactCopy(source, start);
        const int32_t level = isIndented ? lineLevel(source, *token) : 0;
        openingIndentation = source.slice(start, begin);
        openingLevelIndentation.clear();
        indentation.append(openingLevelIndentation, level);
        visit(level, source.slice(begin, end), endsInLineFeed);
        start = lineFeed + 1;
    }
}

} // namespace

uint64_t Indentation::columns(std::string_view blanks) const {
    const auto stop = static_cast<uint64_t>(tabWidth);
    uint64_t column = 0;
    for (const char c : blanks) column = c == '\t' ? (column / stop + 1) * stop : column + 1;
    return column;
}

void Indentation::appendColumns(std::string& text, uint64_t columns) const {
    const auto stop = static_cast<uint64_t>(tabWidth);
    if (character == '\t') text.append(columns / stop, '\t');
    text.append(character == '\t' ? columns % stop : columns, ' ');
}

CommentMove::CommentMove(const Indentation& indentation, std::string_view before, std::string_view after,
                         std::string_view lines) {
    bool isFirst = true;
    forEachLineOf(lines, [&](std::string_view line) {
        if (withoutTrailingBlanks(line).empty()) return;
        const std::string_view blanks = leadingBlanks(line);
        if (std::exchange(isFirst, false)) shared = blanks;
        shared = shared.substr(0, std::ranges::mismatch(shared, blanks).in1 - shared.begin());
    });
    if (before == after) {
        replacement = shared;
    } else if (shared.starts_with(before)) {
        replacement.append(after).append(shared.substr(before.size()));
    } else {
        // Only the blanks that all the lines share can change, or their layout would hang on the width of a tab.
        const int64_t column = static_cast<int64_t>(indentation.columns(shared)) +
                               static_cast<int64_t>(indentation.columns(after)) -
                               static_cast<int64_t>(indentation.columns(before));
        indentation.appendColumns(replacement, static_cast<uint64_t>(std::max<int64_t>(column, 0)));
    }
}

void CommentMove::appendLine(std::string& text, std::string_view line) const {
    if (line.empty()) return;
    if (!line.starts_with(shared)) {
        text += line;
        return;
    }
    text.append(replacement).append(line.substr(shared.size()));
}

std::string movedComment(const Source& source, const Token& comment, std::string_view lineIndentation,
                         const Indentation& indentation) {
    const std::string_view text = textOf(source, comment);
    const size_t firstLineFeed = text.find('\n');
    if (firstLineFeed == std::string_view::npos) return std::string(text);

    const bool opensHere = !continuesBlockComment(source, comment.begin);
    size_t lineStart = comment.begin;
    while (lineStart > 0 && source.at(lineStart - 1) != '\n') --lineStart;
    const std::string_view before = opensHere ? source.slice(lineStart, source.skipSpaces(lineStart)) : "";
    const std::string_view lines = opensHere ? text.substr(firstLineFeed + 1) : text;
    const CommentMove move(indentation, before, opensHere ? lineIndentation : "", lines);

    std::string result;
    result.reserve(text.size());
    if (opensHere) result += withoutTrailingBlanks(text.substr(0, firstLineFeed));
    forEachLineOf(lines, [&, first = !opensHere](std::string_view line) mutable {
        if (!std::exchange(first, false)) result += '\n';
        move.appendLine(result, withoutTrailingBlanks(line));
    });
    return result;
}

/// Also for a block comment inside a comment that only the server runs.
bool continuesBlockComment(const Source& source, size_t lineStart) {
    const QVLexType kind = source.kind(lineStart);
    return lineStart > 0 && withoutExecutableFlag(kind) == QVLexType::BlockComment &&
           source.kind(lineStart - 1) == kind;
}

int32_t lineLevel(const Source& source, const Token& first) {
    const bool startsInsideCopy = first.begin == source.begin() && (continuesExactCopy(source, first.begin) ||
                                                                    continuesBlockComment(source, first.begin));
    return startsInsideCopy || (source.marksAt(first.begin) & Unindented) != 0 ? 0 : first.level;
}

std::string reindent(const Source& source, const Tokens& tokens, const Indentation& indentation) {
    // Measured first: deep nesting can ask for more than any document holds, and must not use up the host's memory.
    uint64_t size = 0;
    forEachLine(source, tokens, indentation, [&](int32_t level, std::string_view line, bool endsInLineFeed) {
        size += indentation.length(level) + line.size() + (endsInLineFeed ? 1 : 0);
        requireDocumentFits(size);
    });

    std::string result;
    result.reserve(size);
    forEachLine(source, tokens, indentation, [&](int32_t level, std::string_view line, bool endsInLineFeed) {
        indentation.append(result, level);
        result += line;
        if (endsInLineFeed) result += '\n';
    });
    return result;
}

} // namespace QV::Service::Format::Sql
