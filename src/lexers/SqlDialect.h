#pragma once

namespace QVSciLexer {

/// Where a dialect departs from plain SQL, in which '...' is a string, "..." a name, and -- and /* */ are comments.
struct SqlDialect {
    bool doubleQuotedStrings = false;  ///< "..." is a string.
    bool backquoteIdentifiers = false; ///< `...`
    bool bracketIdentifiers = false;   ///< [...]

    bool backslashEscapes = false; ///< In every string between single or double quotes.
    bool escapeStrings = false;    ///< E'...', the only strings with backslash escapes.
    bool nationalStrings = false;  ///< N'...'
    bool qQuotes = false;          ///< q'[...]' and nq'[...]'
    bool dollarQuotes = false;     ///< $$...$$
    bool dollarQuoteTags = false;  ///< $tag$...$tag$
    /// a$b is one name. MySQL's names may hold dollars too, but its scripts end statements with END$$ as often.
    bool dollarsInNames = false;

    bool hashComments = false;       ///< # to the end of the line.
    bool slashComments = false;      ///< // to the end of the line.
    bool dashesNeedBlank = false;    ///< -- starts a comment only before white space.
    bool nestedComments = false;     ///< /* /* */ */
    bool executableComments = false; ///< /*! ... */ holds code.

    bool hexNumbers = false;         ///< 0x1F
    bool plainWordsAfterDot = false; ///< The word after a dot is a name, whatever list it is in.
    bool plainOperators = false;     ///< Operator characters are default text.

    bool foldsParentheses = true; ///< A parenthesis that stays open at a line end opens a fold.
    bool declareBlocks = false;   ///< DECLARE ... BEGIN ... END is one block.
    bool whileBlocks = true;      ///< WHILE opens a block; SQL Server's takes a statement or BEGIN ... END instead.
};

} // namespace QVSciLexer
