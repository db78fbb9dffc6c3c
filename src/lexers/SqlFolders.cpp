#include "lexers/SqlFolders.h"

#include "core/Ascii.h"

#include <algorithm>
#include <string>

namespace QVSciLexer {

namespace {

using enum QVLexType;
using Lexilla::Accessor;
using Lexilla::WordList;

/// The upper half of a line's level word holds the level that the next line starts with, and above it what the
/// folder still waits for.
constexpr int nextLevelShift = 16;
constexpr int waitingShift = 28;
enum Waiting : unsigned { forEndsToken = 1, forThen = 2, forLoop = 4, forBegin = 8 };

/// Feeds the folder the runs of one style that the lexer wrote.
void foldStyles(SqlFoldRules rules, Sci_PositionU startPos, Sci_Position length, int initStyle, Accessor& styler) {
    const auto start = static_cast<Sci_Position>(startPos);
    const Sci_Position end = std::min(start + length, styler.Length());
    if (start >= end) return;
    SqlFolder folder(rules, styler);
    Sci_Position line = styler.GetLine(start);
    folder.startAt(line, initStyle);
    std::string text;
    for (Sci_Position lineStart = styler.LineStart(line); lineStart < end; ++line) {
        const Sci_Position nextLineStart = styler.LineStart(line + 1);
        if (nextLineStart <= lineStart) break;
        text.resize(nextLineStart - lineStart);
        for (size_t offset = 0; offset < text.size(); ++offset) text[offset] = styler[lineStart + offset];
        const size_t to = std::min(end, nextLineStart) - lineStart;
        for (size_t offset = std::max(start, lineStart) - lineStart, runEnd = offset; offset < to; offset = runEnd) {
            const auto style = static_cast<QVLexType>(styler.StyleIndexAt(lineStart + offset));
            while (runEnd < to && styler.StyleIndexAt(lineStart + runEnd) == static_cast<int>(style)) ++runEnd;
            folder.run(text, offset, runEnd, style, lineStart);
        }
        if (nextLineStart <= end && (text.back() == '\n' || text.back() == '\r')) folder.endLine();
        lineStart = nextLineStart;
    }
    if (end == styler.Length()) folder.endText();
}

} // namespace

SqlFolder::SqlFolder(SqlFoldRules rules, Accessor& styler)
    : rules(rules), styler(styler), foldComments(styler.GetPropertyInt("fold.comment") != 0),
      compact(styler.GetPropertyInt("fold.compact", 1) != 0),
      onlyBegin(styler.GetPropertyInt("fold.sql.only.begin") != 0) {}

void SqlFolder::startAt(Sci_Position startLine, int initStyle) {
    line = startLine;
    previousStyle = static_cast<QVLexType>(initStyle);
    if (line > 0) {
        const auto word = static_cast<unsigned>(styler.LevelAt(line - 1));
        levelCurrent = static_cast<int>(word >> nextLevelShift) & SC_FOLDLEVELNUMBERMASK;
        const unsigned waiting = word >> waitingShift;
        endFound = (waiting & forEndsToken) != 0;
        branchFound = (waiting & forThen) != 0;
        loopFound = (waiting & forLoop) != 0;
        declareFound = (waiting & forBegin) != 0;
    }
    levelNext = levelCurrent;
}

void SqlFolder::run(std::string_view text, size_t start, size_t end, QVLexType style, Sci_Position textStart) {
    const QVLexType kind = kindOf(style);
    const QVLexType previous = previousStyle;
    const bool afterBlockComment = kindOf(previous) == BlockComment;
    previousStyle = style;
    if (isExecutable(style) && !isExecutable(previous)) ++levelNext;

    // Each byte as it comes; only the first one follows another style.
    const bool brackets = kind == Operator || (kind == Parenthesis && rules.parentheses);
    const bool statementEnds = kind == Operator || kind == Default;
    for (size_t offset = start; offset < end; ++offset) {
        const char c = text[offset];
        bool tokenSettled = false;
        if (kind == BlockComment) {
            if (foldComments && !afterBlockComment && offset == start) ++levelNext;
        } else if (kind == LineComment) {
            if (foldComments && c == '-') foldMarker(text, offset, textStart);
        } else if (kind == Keyword || kind == Function) {
            if (style != previous && offset == start) foldWord(text.substr(start));
        } else if (!QV::Ascii::isSpace(c)) {
            settleEnd();
            // A WHEN or WHILE that a statement's end follows waits for no THEN or LOOP: EXIT WHEN x;
            if (c == ';' && statementEnds) branchFound = loopFound = false;
            if (brackets && c == '(') ++levelNext;
            if (brackets && c == ')') lowerLevel();
            // Nothing more of a token after its first visible byte but brackets and statement ends.
            tokenSettled = !brackets && !statementEnds;
        }
        if (!QV::Ascii::isSpace(c)) lineIsBlank = false;
        if (offset == start) {
            if (foldComments && afterBlockComment && kind != BlockComment) lowerLevel();
            if (isExecutable(previous) && !isExecutable(style)) lowerLevel();
        }
        const bool onlyBlanksMatter =
            kind == BlockComment || kind == Keyword || kind == Function || (kind == LineComment && !foldComments);
        if (tokenSettled || (onlyBlanksMatter && !lineIsBlank)) break;
    }
}

/// "--{" and "--}", or "-- {" and "-- }" for the dialects that need a blank.
void SqlFolder::foldMarker(std::string_view text, size_t offset, Sci_Position textStart) {
    const auto at = [&](size_t i) {
        return i < text.size() ? text[i] : styler.SafeGetCharAt(textStart + static_cast<Sci_Position>(i));
    };
    if (at(offset + 1) != '-') return;
    const char first = at(offset + 2);
    const char second = at(offset + 3);
    if (first == '{' || second == '{') {
        ++levelNext;
    } else if (first == '}' || second == '}') {
        --levelNext;
    }
}

/// A keyword need only begin with a block word: REPEATABLE acts as REPEAT. `text` runs from the word to the line end.
void SqlFolder::foldWord(std::string_view text) {
    const auto begins = [&](std::string_view word) {
        return text.size() >= word.size() && std::equal(word.begin(), word.end(), text.begin(),
                                                        [](char w, char c) { return w == QV::Ascii::toLower(c); });
    };
    // The IF of END IF opens nothing.
    const bool followsEnd = endFound;
    settleEnd();
    endFound = begins("end");
    if (endFound) declareFound = false;
    if (followsEnd || endFound) return;
    if (onlyBegin && !begins("begin")) return;

    if (begins("loop")) {
        // The LOOP of WHILE ... LOOP goes on the block that WHILE opened.
        if (!loopFound) ++levelNext;
        loopFound = false;
    } else if (begins("while")) {
        if (!rules.whileBlocks) return;
        ++levelNext;
        loopFound = true;
    } else if (begins("begin")) {
        // The BEGIN of DECLARE ... BEGIN goes on the block that DECLARE opened.
        if (!declareFound) ++levelNext;
        declareFound = false;
    } else if (rules.declareBlocks && begins("declare")) {
        if (!declareFound) ++levelNext;
        declareFound = true;
    } else if (begins("repeat") || begins("case")) {
        ++levelNext;
    } else if (begins("then")) {
        if (!branchFound) ++levelNext;
        branchFound = false;
    } else if (begins("elseif") || begins("elsif") || begins("when")) {
        branchFound = true;
    }
}

void SqlFolder::settleEnd() {
    if (endFound) lowerLevel();
    endFound = false;
}

void SqlFolder::lowerLevel() {
    levelNext = std::max(levelNext - 1, SC_FOLDLEVELBASE);
}

void SqlFolder::finishLine(bool force) {
    // A level outside its 12 bits would turn into flags.
    levelNext = std::clamp(levelNext, 0, SC_FOLDLEVELNUMBERMASK);
    const unsigned waiting = (endFound ? forEndsToken : 0U) | (branchFound ? forThen : 0U) |
                             (loopFound ? forLoop : 0U) | (declareFound ? forBegin : 0U);
    unsigned word = static_cast<unsigned>(levelCurrent) | static_cast<unsigned>(levelNext) << nextLevelShift |
                    waiting << waitingShift;
    if (lineIsBlank && compact) word |= SC_FOLDLEVELWHITEFLAG;
    if (levelCurrent < levelNext) word |= SC_FOLDLEVELHEADERFLAG;
    const auto level = static_cast<int>(word);
    if (force || level != styler.LevelAt(line)) styler.SetLevel(line, level);
    ++line;
    levelCurrent = levelNext;
    lineIsBlank = true;
}

void FoldSqlDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* /*lists*/[], Accessor& styler) {
    foldStyles({}, start, length, initStyle, styler);
}

void FoldOraDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* /*lists*/[], Accessor& styler) {
    foldStyles({.declareBlocks = true}, start, length, initStyle, styler);
}

void FoldMySqlDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* /*lists*/[], Accessor& styler) {
    foldStyles({.executableComments = true}, start, length, initStyle, styler);
}

void FoldMsSqlDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* /*lists*/[], Accessor& styler) {
    foldStyles({.parentheses = false, .whileBlocks = false}, start, length, initStyle, styler);
}

} // namespace QVSciLexer
