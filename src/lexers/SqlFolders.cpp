#include "lexers/SqlFolders.h"

#include "core/Ascii.h"
#include "core/QVLexType.h"

#include <algorithm>

namespace QVSciLexer {

namespace {

using enum QVLexType;
using Lexilla::Accessor;
using Lexilla::WordList;

/// The upper half of a line's level word holds the level that the next line starts with.
constexpr int nextLevelShift = 16;

struct FoldRules {
    bool parentheses = true;
    bool executableComments = false;
};

/// One folding call. It remembers nothing of the call before it but the level.
class SqlFolder {
public:
    SqlFolder(FoldRules rules, Accessor& styler)
        : rules(rules), styler(styler), foldComments(styler.GetPropertyInt("fold.comment") != 0),
          compact(styler.GetPropertyInt("fold.compact", 1) != 0),
          onlyBegin(styler.GetPropertyInt("fold.sql.only.begin") != 0) {}

    void fold(Sci_PositionU startPos, Sci_Position length, int initStyle) {
        const auto start = static_cast<Sci_Position>(startPos);
        const Sci_Position end = std::min(start + length, styler.Length());
        line = styler.GetLine(start);
        if (line > 0) levelCurrent = styler.LevelAt(line - 1) >> nextLevelShift;
        levelNext = levelCurrent;

        auto previousStyle = static_cast<QVLexType>(initStyle);
        for (Sci_Position position = start; position < end; ++position) {
            const char c = styler.SafeGetCharAt(position);
            const auto style = static_cast<QVLexType>(styler.StyleIndexAt(position));
            foldByte(position, c, style, previousStyle);
            if (c == '\n' || (c == '\r' && styler.SafeGetCharAt(position + 1) != '\n')) finishLine();
            if (!QV::Ascii::isSpace(c)) lineIsBlank = false;
            previousStyle = style;
        }
        // The last line has a level of its own, or the control would fold it into the block above it. That is
        // the line after the last line end when the text ends with one.
        if (start < end && end == styler.Length()) finishLine(/*force=*/true);
    }

private:
    QVLexType kindOf(QVLexType style) const {
        return rules.executableComments ? QV::withoutExecutableFlag(style) : style;
    }

    bool isExecutable(QVLexType style) const {
        return rules.executableComments && (style == ExecutableComment || style != kindOf(style));
    }

    void foldByte(Sci_Position position, char c, QVLexType style, QVLexType previousStyle) {
        const QVLexType kind = kindOf(style);
        const bool afterBlockComment = kindOf(previousStyle) == BlockComment;
        if (isExecutable(style) && !isExecutable(previousStyle)) ++levelNext;

        if (kind == BlockComment) {
            if (foldComments && !afterBlockComment) ++levelNext;
        } else if (kind == LineComment) {
            if (foldComments && c == '-') foldMarker(position);
        } else if (kind == Keyword || kind == Function) {
            if (style != previousStyle) foldWord(position);
        } else if (!QV::Ascii::isSpace(c)) {
            settleEnd();
            // A WHEN or WHILE that a statement's end follows waits for no THEN or LOOP: EXIT WHEN x;
            if (c == ';') branchFound = loopFound = false;
            const bool foldsBrackets = kind == Operator || (kind == Parenthesis && rules.parentheses);
            if (foldsBrackets && c == '(') ++levelNext;
            if (foldsBrackets && c == ')') lowerLevel();
        }

        if (foldComments && afterBlockComment && kind != BlockComment) lowerLevel();
        if (isExecutable(previousStyle) && !isExecutable(style)) lowerLevel();
    }

    /// "--{" and "--}", or "-- {" and "-- }" for the dialects that need a blank.
    void foldMarker(Sci_Position position) {
        if (styler.SafeGetCharAt(position + 1) != '-') return;
        const char first = styler.SafeGetCharAt(position + 2);
        const char second = styler.SafeGetCharAt(position + 3);
        if (first == '{' || second == '{') {
            ++levelNext;
        } else if (first == '}' || second == '}') {
            --levelNext;
        }
    }

    /// A keyword need only begin with a block word: REPEATABLE acts as REPEAT.
    void foldWord(Sci_Position position) {
        const auto begins = [&](const char* word) { return styler.MatchIgnoreCase(position, word); };
        // The IF of END IF opens nothing.
        const bool followsEnd = endFound;
        settleEnd();
        endFound = begins("end");
        if (followsEnd || endFound) return;
        if (onlyBegin && !begins("begin")) return;

        if (begins("loop")) {
            // The LOOP of WHILE ... LOOP goes on the block that WHILE opened.
            if (!loopFound) ++levelNext;
            loopFound = false;
        } else if (begins("while")) {
            ++levelNext;
            loopFound = true;
        } else if (begins("begin") || begins("repeat") || begins("case")) {
            ++levelNext;
        } else if (begins("then")) {
            if (!branchFound) ++levelNext;
            branchFound = false;
        } else if (begins("elseif") || begins("elsif") || begins("when")) {
            branchFound = true;
        }
    }

    void settleEnd() {
        if (endFound) lowerLevel();
        endFound = false;
    }

    void lowerLevel() { levelNext = std::max(levelNext - 1, SC_FOLDLEVELBASE); }

    void finishLine(bool force = false) {
        // A level outside its 12 bits would turn into flags.
        levelNext = std::clamp(levelNext, 0, SC_FOLDLEVELNUMBERMASK);
        int level = levelCurrent | levelNext << nextLevelShift;
        if (lineIsBlank && compact) level |= SC_FOLDLEVELWHITEFLAG;
        if (levelCurrent < levelNext) level |= SC_FOLDLEVELHEADERFLAG;
        if (force || level != styler.LevelAt(line)) styler.SetLevel(line, level);
        ++line;
        levelCurrent = levelNext;
        lineIsBlank = true;
    }

    const FoldRules rules;
    Accessor& styler;
    const bool foldComments;
    const bool compact;
    const bool onlyBegin;

    Sci_Position line = 0;
    int levelCurrent = SC_FOLDLEVELBASE;
    int levelNext = SC_FOLDLEVELBASE;
    bool lineIsBlank = true;
    bool endFound = false;    ///< An END closes its fold only at the token after it.
    bool branchFound = false; ///< After ELSEIF, ELSIF or WHEN, the next THEN opens no fold.
    bool loopFound = false;   ///< After WHILE, the next LOOP opens no fold.
};

} // namespace

void FoldSqlDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* /*lists*/[], Accessor& styler) {
    SqlFolder({}, styler).fold(start, length, initStyle);
}

void FoldMySqlDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* /*lists*/[], Accessor& styler) {
    SqlFolder({.executableComments = true}, styler).fold(start, length, initStyle);
}

void FoldMsSqlDoc(Sci_PositionU start, Sci_Position length, int initStyle, WordList* /*lists*/[], Accessor& styler) {
    SqlFolder({.parentheses = false}, styler).fold(start, length, initStyle);
}

} // namespace QVSciLexer
