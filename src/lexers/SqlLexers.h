#pragma once

#include "lexers/Lexlib.h"
#include "lexers/QVLexerModule.h"
#include "lexers/SqlDialect.h"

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

namespace SqlDialects {
extern const SqlDialect sqlite;
extern const SqlDialect mySql; ///< Also MariaDB.
extern const SqlDialect oracle;
extern const SqlDialect dameng;
extern const SqlDialect postgreSql;
extern const SqlDialect snowflake;
extern const SqlDialect sqlServer;
} // namespace SqlDialects

/// The catalogue entry of a SQL dialect. Its lexers keep their word lists hashed, and fold in the pass that styles.
class SqlLexerModule final : public QVLexerModule {
public:
    SqlLexerModule(const Lexilla::LexerModule& record, const SqlDialect& dialect) noexcept
        : QVLexerModule(record), dialect(dialect) {}

    Scintilla::ILexer5* Create() const override;

private:
    const SqlDialect& dialect;
};

} // namespace QVSciLexer
