#pragma once

#include "lexers/Lexlib.h"

namespace QVSciLexer {

// The lexer functions of the SQL dialects. They write `QVLexType` values as styles and read three word lists, all in
// lower case: keywords, functions and aggregates.
LexerFunction ColouriseSqliteDoc;
LexerFunction ColouriseMySqlDoc; ///< Also MariaDB.
LexerFunction ColouriseOraDoc;
LexerFunction ColouriseDamengDoc;
LexerFunction ColourisePgDoc;
LexerFunction ColouriseSnowflakeDoc;
LexerFunction ColouriseMsSqlDoc;

} // namespace QVSciLexer
