#pragma once

#include "core/QVLexType.h"
#include "lexers/Lexlib.h"

#include <string_view>

namespace QVSciLexer {

// The folder functions of the SQL dialects, which work from the styles of their lexers. They read the properties
// "fold.comment", "fold.compact" and "fold.sql.only.begin". The lexers fold as they style; these are for a caller
// that folds styled text.
LexerFunction FoldSqlDoc;
LexerFunction FoldOraDoc;   ///< Also folds DECLARE ... BEGIN ... END as one block.
LexerFunction FoldMySqlDoc; ///< Also folds executable comments.
LexerFunction FoldMsSqlDoc; ///< Does not fold parentheses, nor a WHILE without its BEGIN.

struct SqlFoldRules {
    bool parentheses = true;
    bool executableComments = false;
    bool declareBlocks = false; ///< DECLARE opens the block that its BEGIN goes on with.
    /// WHILE opens a block that END closes. SQL Server's WHILE takes one statement or a BEGIN ... END, and opens none.
    bool whileBlocks = true;
};

/// Computes fold levels from runs of bytes of one style, line by line, in the order of the text.
///
/// What it still waits for at a line end (an END whose decrease falls at the next token, a THEN after WHEN, a LOOP
/// after WHILE, a BEGIN after DECLARE) is kept in the top bits of the line's level word, so that folding may start
/// at any line and give what one pass over the whole text gives.
class SqlFolder {
public:
    SqlFolder(SqlFoldRules rules, Lexilla::Accessor& styler);

    /// Before the first run of a line.
    void startAt(Sci_Position line, int initStyle);
    /// The bytes [start, end) of `text`, the whole line at `textStart` with its line end, all of one style.
    void run(std::string_view text, size_t start, size_t end, QVLexType style, Sci_Position textStart);
    /// After the line end.
    void endLine() { finishLine(false); }
    /// After the last byte of the text: the last line has a level of its own, or the control would fold it into the
    /// block above it. That is the line after the last line end when the text ends with one.
    void endText() { finishLine(true); }

private:
    QVLexType kindOf(QVLexType style) const {
        return rules.executableComments ? QV::withoutExecutableFlag(style) : style;
    }
    bool isExecutable(QVLexType style) const {
        return rules.executableComments && (style == QVLexType::ExecutableComment || style != kindOf(style));
    }

    void foldMarker(std::string_view text, size_t offset, Sci_Position textStart);
    void foldWord(std::string_view word);
    void settleEnd();
    void lowerLevel();
    void finishLine(bool force);

    const SqlFoldRules rules;
    Lexilla::Accessor& styler;
    const bool foldComments;
    const bool compact;
    const bool onlyBegin;

    Sci_Position line = 0;
    int levelCurrent = SC_FOLDLEVELBASE;
    int levelNext = SC_FOLDLEVELBASE;
    QVLexType previousStyle = QVLexType::Default;
    bool lineIsBlank = true;
    bool endFound = false;     ///< An END closes its fold only at the token after it.
    bool branchFound = false;  ///< After ELSEIF, ELSIF or WHEN, the next THEN opens no fold.
    bool loopFound = false;    ///< After WHILE, the next LOOP opens no fold.
    bool declareFound = false; ///< After DECLARE, the next BEGIN opens no fold.
};

} // namespace QVSciLexer
