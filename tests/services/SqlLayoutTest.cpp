// Where the SQL formatter puts blanks, breaks and indentation. SqlMeaningTest.cpp has where it must not.

#include "SqlFormatting.h"

namespace {

using namespace QV::Test;
using enum QVLanguage;
using Levels = std::vector<int>;

constexpr std::string_view ifBlock = "BEGIN\nIF a THEN\nSELECT 1;\nEND IF;\nEND";
constexpr std::string_view ifElseBatch = "IF a\nBEGIN\nSELECT 1\nEND\nELSE\nBEGIN\nSELECT 2\nEND";

/// The level of each of the blank-separated tokens, read from the indentation it gets on a line of its own.
Levels tokenLevels(std::string text) {
    std::ranges::replace(text, ' ', '\n');
    SqlDocument document(MySQL, text);
    document.args.useTabs = true;
    Levels levels{0};
    for (const char c : document.indented()) {
        if (c == '\n') levels.push_back(0);
        if (c == '\t') ++levels.back();
    }
    return levels;
}

std::string beautifiedByFour(std::string_view text, int64_t maxInlineBracketTokens = 3) {
    SqlDocument document(MySQL, text);
    document.args.indentWidth = 4;
    return document.beautified(maxInlineBracketTokens);
}

TEST(SqlLevels, FollowClausesBracketsAndBlocks) {
    EXPECT_EQ(tokenLevels("SELECT a , b FROM t WHERE x = ( SELECT 1 ) ;"),
              (Levels{0, 1, 1, 1, 0, 1, 0, 1, 1, 1, 2, 3, 1, 1}));
    EXPECT_EQ(tokenLevels("SELECT CASE WHEN a THEN 1 ELSE 2 END FROM t"), (Levels{0, 1, 2, 3, 3, 3, 2, 3, 1, 0, 1}));
    EXPECT_EQ(tokenLevels("BEGIN IF a THEN SELECT 1 ; END IF ; END"), (Levels{0, 1, 2, 2, 2, 3, 3, 1, 1, 1, 0}));
    EXPECT_EQ(tokenLevels("WHILE a DO b ; END WHILE"), (Levels{0, 1, 1, 1, 1, 0, 0}));
    EXPECT_EQ(tokenLevels("SELECT IF ( a ) FROM t"), (Levels{0, 1, 1, 2, 1, 0, 1}));
    expectIndented(PostgreSQL, {{"SELECT\na\nFROM\nt\nGROUP\nBY\na", "SELECT\n  a\nFROM\n  t\nGROUP\nBY\n  a"}});
}

TEST(SqlLevels, LeaveTheStackThatTheTextOpens) {
    EXPECT_EQ(SqlDocument(MySQL, "SELECT a, b FROM t WHERE x = (SELECT 1);").levels(), Levels{0});
    EXPECT_EQ(SqlDocument(MySQL, "SELECT CASE WHEN a THEN 1 ELSE 2 END FROM t").levels(), Levels{1});
    EXPECT_EQ(SqlDocument(MySQL, ifBlock).levels(), Levels{0});
    EXPECT_EQ(SqlDocument(MySQL, ifElseBatch).levels(), (Levels{0, 0}));
    EXPECT_EQ(SqlDocument(SQLServer, ifElseBatch).levels(), Levels{0});
    EXPECT_EQ(SqlDocument(SQLServer, "BEGIN TRAN; BEGIN TRANSACTION; SELECT @end, t.end FROM (").levels(),
              (Levels{1, 0}));
    EXPECT_EQ(SqlDocument(MySQL, ")) END SELECT a").levels(), Levels{});

    SqlDocument continued(MySQL, "");
    continued.args.levels = {1, 0, 1};
    EXPECT_EQ(continued.levels(), continued.args.levels);
}

TEST(SqlAutoIndent, IndentsEachLineByItsFirstToken) {
    expectIndented(MySQL, {{ifBlock, "BEGIN\n  IF a THEN\n    SELECT 1;\n  END IF;\nEND"},
                           {ifElseBatch, "IF a\n  BEGIN\n    SELECT 1\n  END\nELSE\n  BEGIN\n    SELECT 2\n  END"},
                           {" SELECT \r\n \r\n\ta,  b \r\n/* x\ny */\r\n", "SELECT\n\n  a,  b\n  /* x\n  y */\n"},
                           {" \n\t", "\n"}});
    expectIndented(SQLServer, {{ifElseBatch, "IF a\nBEGIN\n  SELECT 1\nEND\nELSE\nBEGIN\n  SELECT 2\nEND"}});

    SqlDocument document(MySQL, ifBlock);
    document.args.useTabs = true;
    EXPECT_EQ(document.indented(), "BEGIN\n\tIF a THEN\n\t\tSELECT 1;\n\tEND IF;\nEND");
}

TEST(SqlAutoIndent, CountsMoreLinesThanSixteenBitsHold) {
    const std::string emptyLines(65'536, '\n');
    EXPECT_EQ(SqlDocument(MySQL, "SELECT" + emptyLines + "a\nFROM t").indented(),
              "SELECT" + emptyLines + "  a\nFROM t");
    EXPECT_EQ(SqlDocument(MySQL, "a;" + emptyLines + "-- b").beautified(), "a;\n\n-- b");
}

TEST(SqlBeautify, PutsOneClauseOnALine) {
    EXPECT_EQ(beautifiedByFour("SELECT a, b FROM t WHERE x = 1;"),
              "SELECT\n    a,\n    b\nFROM\n    t\nWHERE\n    x = 1;");
    EXPECT_EQ(beautifiedByFour("SELECT a FROM t UNION ALL SELECT b"),
              "SELECT\n    a\nFROM\n    t UNION ALL\nSELECT\n    b");
    EXPECT_EQ(beautifiedByFour("SELECT 1;\n\n-- next\nSELECT 2;"), "SELECT\n    1;\n    \n-- next\nSELECT\n    2;");
    EXPECT_EQ(beautifiedByFour("SELECT a, COUNT(b) FROM t LEFT JOIN u ON t.id = u.id WHERE a > 1 AND b < 2 "
                               "GROUP BY a ORDER BY a LIMIT 10"),
              "SELECT\n    a,\n    COUNT(b)\nFROM\n    t\n    LEFT JOIN u ON t.id = u.id\nWHERE\n    a > 1\n"
              "    AND b < 2\nGROUP BY\n    a\nORDER BY\n    a\n    LIMIT 10");
}

TEST(SqlBeautify, KeepsShortBracketGroupsOnOneLine) {
    EXPECT_EQ(beautifiedByFour("SELECT COUNT(a) FROM t", 3), "SELECT\n    COUNT(a)\nFROM\n    t");
    EXPECT_EQ(beautifiedByFour("SELECT COUNT(a) FROM t", 0), "SELECT\n    COUNT(\n        a\n    )\nFROM\n    t");
    EXPECT_EQ(beautifiedByFour("f(a,(b,c),d), (x,y,z)", -1), "f (a, (b, c), d),\n(x, y, z)");
    EXPECT_EQ(beautifiedByFour("f(a,(b,c),d)", 3), "f (\n    a,\n    (b, c),\n    d\n)");
    EXPECT_EQ(beautifiedByFour("f(a -- x\n)", 3), "f (a -- x\n)");
}

TEST(SqlBeautify, BreaksAndJoinsAtItsWords) {
    expectBeautified(MySQL, {{" \n ", ""},
                             {"a , b", "a,\nb"},
                             {"a>=b", "a >= b"},
                             {"a UNION SELECT b", "a UNION\nSELECT\n  b"},
                             {"INSERT INTO t VALUES (1)", "INSERT INTO t\nVALUES\n(1)"},
                             {"t DEFAULT VALUES", "t\nDEFAULT VALUES"},
                             {"START\nTRANSACTION; BEGIN\nTRANSACTION", "START TRANSACTION;\nBEGIN TRANSACTION"},
                             {"a on duplicate key update b", "a on duplicate key update b"},
                             {"SELECT IF (a, b)", "SELECT\n  IF(a, b)"},
                             {"CASE WHEN a THEN b END CASE x", "CASE\n  WHEN a THEN\n    b\nEND CASE x"},
                             {"a DELIMITER $$ b", "a\nDELIMITER $$\nb"},
                             {"a\n-- b\nc; -- d\ne", "a\n-- b\nc; -- d\ne"}});
    EXPECT_EQ(SqlDocument(MySQL, "a on duplicate key update b").beautified(3, true), "a\nON DUPLICATE KEY UPDATE b");
    expectBeautified(SQLServer, {{"a; GO b", "a; GO\nb"}, {"INTO # tmp", "INTO #tmp"}});
    expectBeautified(PostgreSQL, {{"a = E'x' || b::int", "a = E'x' || b :: int"}, {"a[1:2]", "a [1 : 2]"}});
}

TEST(SqlBeautify, GivesItsOwnResultBack) {
    const std::tuple<QVLanguage, std::string_view, int64_t> cases[] = {
        // What comes to touch a semicolon, a dot or an operator must not change the tokens that the layout sees.
        {Oracle, "SELECT 1 FROM dual; ,a FROM t", 3},
        {SQLServer, "a AS (b/\n\t\n/c x) SELECT x", 4},
        {SQLServer, "COUNT(*),.. MAX(a)", 3},
        {SQLServer, "SELECT CASE ..WHEN a > 0 THEN 'p' END", 3},
        {Dameng, "DECLARE a INT;\nBEGIN\n  NULL;\nEND;\n. SET x", 3},
        {PostgreSQL, "SELECT IF(a, b); \\set a 1", 3},
        // Only the mysql client has a DELIMITER command; elsewhere a dot may or may not take the word's standing.
        {SQLServer, "SELECT a FROM t WHERE1. c1.DELIMITER  = 0x1F;", 3},
        // A Snowflake path into a value follows a name, not the start of a line.
        {Snowflake, "\n:\"a\"\"b\"r\nSELECT 1", 3},
        // A colon before a keyword is no label, whatever the word before it.
        {MySQL, "SELECT @v 2abc:VALUES= 1, @@session.sql_mode FROM `t` LIMIT 10;", 3},
        // Two commas that come to touch are still two tokens of the bracket group.
        {SQLite, "SELECT f(a, ,b);", 3},
        // Nor do two closing brackets.
        {PostgreSQL, "SELECT a [b THEN\n] ]", 3},
        {MariaDB, "SELECT a [b / THEN\n]\n]c", 3},
        // A word after a cast's type and a dot is the type's member, also once a blank parts "::" from the type.
        {SQLite, "SELECT a::LEFT..JOIN u;", 3},
        {Oracle, "SELECT a::vb..FROM t;", 3},
        {PostgreSQL, "SELECT a::b..FROM t;", 3},
        // A comma after a file's address and a blank is no part of the address.
        {Snowflake, "file:///tmp/a.csv ,@s;", 3},
        // A line that starts with blanks and a dot is SQL, which sqlite3 would read for its command in the first
        // column: the line stays on its own, as it stands.
        {SQLite, "BEGIN\nSELECT 1;\n  .d\nEND;", 3},
        {SQLite, "SELECT (1;\n  .d\n)", 3},
        // A command of the mysql client that a line break comes to precede stands in the first column, as it does once
        // it starts its line.
        {MySQL, "SELECT a FROM \\Tg t LIMIT 10;", 3},
        {MariaDB, "SELECT a, b FROM t WHERE \\Tlog.txt", 3},
    };
    for (const auto& [language, text, maxInlineBracketTokens] : cases) {
        const std::string once = SqlDocument(language, text).beautified(maxInlineBracketTokens);
        EXPECT_EQ(SqlDocument(language, once).beautified(maxInlineBracketTokens), once) << text;
    }
}

TEST(SqlMinify, LeavesTheLeastWhiteSpace) {
    expectMinified(MySQL, {{" \n ", ""},
                           {"SELECT a, b\n  FROM t\n WHERE x = 1;", "SELECT a,b FROM t WHERE x=1;"},
                           {"SELECT 1;\nSELECT 2;", "SELECT 1;\nSELECT 2;"},
                           {"SELECT 1;\nSELECT 2", "SELECT 1; \nSELECT 2"},
                           {"select 1;\nselect 2", "select 1; select 2"},
                           {"COUNT( * ) > t . a", "COUNT(*)> t.a"},
                           {"a = -1, b = ? , c = @d * +2 - .5", "a=-1,b=?,c=@d*+2 -.5"},
                           {"a = /* b */ c -- d\n , e", "a=/* b */\nc-- d\n,e"},
                           {"DELIMITER //\nDELIMITER ;", "DELIMITER //\nDELIMITER ;"}});
    EXPECT_EQ(SqlDocument(MySQL, "select 1;\nselect 2;").minified(true), "SELECT 1;\nSELECT 2;");
}

constexpr QVLanguage sqlDialects[] = {MySQL, PostgreSQL, Oracle, SQLite, SQLServer, MariaDB, Snowflake, Dameng};

/// A block comment is text that someone laid out: its lines after the first move only as a whole.
TEST(SqlComments, MoveTheirLinesAsOneBlock) {
    const auto byTabs = [](QVLanguage language, std::string_view text) {
        SqlDocument document(language, text);
        document.args.useTabs = true;
        return document.indented();
    };
    for (const QVLanguage language : sqlDialects) {
        SCOPED_TRACE(static_cast<int>(language));
        expectBeautified(language,
                         {
                             {"SELECT 1;\n/*\n   +---+\n   | a |\n*/\nSELECT 2;",
                              "SELECT\n  1;\n/*\n   +---+\n   | a |\n*/\nSELECT\n  2;"},
                             {"SELECT a, /* x\n       y\n     */ b", "SELECT\n  a, /* x\n         y\n       */\n  b"},
                             {"SELECT a /* x.\n, y\n\n; z */", "SELECT\n  a /* x.\n  , y\n\n  ; z */"},
                             {"/* a \r\n  b\t\r\n */", "/* a\n  b\n */"},
                         });
        expectIndented(language,
                       {
                           {"SELECT\n/* x\n     y\n   */\na", "SELECT\n  /* x\n       y\n     */\n  a"},
                           // No line can move further left than the first column: the least indented one stops there.
                           {"      /* a\n  b\n    c */", "/* a\nb\n  c */"},
                           {"    /* a\n      b\n    */", "/* a\n  b\n*/"},
                           {"SELECT\n  /* a\n  b */\nx", "SELECT\n  /* a\n  b */\n  x"},
                           // A comment that opens on the last line of another moves with that line.
                           {"SELECT\n/* a\n b */ /* c\nd */", "SELECT\n  /* a\n   b */ /* c\n  d */"},
                           {"    /* a\n b */ /* c\nd */", "/* a\nb */ /* c\nd */"},
                           // Where the comment ends, what follows on its line keeps the blanks of its strings.
                           {"SELECT /* a\n b */ 'c \nd'", "SELECT /* a\n b */ 'c \nd'"},
                       });
        // Tabs and spaces are counted by the columns that they reach; only the blanks that all the lines share move.
        EXPECT_EQ(byTabs(language, "SELECT\n/* a\n     b */"), "SELECT\n\t/* a\n\t     b */");
        EXPECT_EQ(byTabs(language, "  /* a\n\tb\n      c */"), "/* a\n\tb\n      c */");
        expectMinified(language, {{"SELECT 1 /* a  \n   b\t\n\n*/ FROM t", "SELECT 1/* a\n   b\n\n*/\nFROM t"}});
        // A selection that starts inside a comment leaves the lines before the comment's end as they are.
        const SqlDocument inside(language, "/* a\n«    b\n  , c */\nSELECT 1»");
        EXPECT_EQ(inside.beautified(), "    b\n  , c */\nSELECT\n  1");
        EXPECT_EQ(inside.indented(), "    b\n  , c */\nSELECT 1");
        EXPECT_EQ(inside.minified(), "    b\n  , c */\nSELECT 1");
        EXPECT_EQ(SqlDocument(language, "SELECT /* a\n«    b */ 1»").beautified(), "    b */\n1");
    }
    // Also inside a comment that only the server runs.
    expectBeautified(MySQL, {{"/*!40101 SET @a=1/* a\n\t b */ */;", "/*!40101\nSET @a = 1 /* a\n\t b */*/;"}});
    expectIndented(MySQL, {{"/*!40101 SET @a=1/*\n   a\n     b\n*/ */;", "/*!40101 SET @a=1/*\n   a\n     b\n*/ */;"}});
}

/// Statements that start with a word that elsewhere opens a block: after each, the next statement is back at the start.
TEST(SqlLevels, OpenABlockOnlyWhereTheWordBeginsOne) {
    for (const QVLanguage language : sqlDialects) {
        SCOPED_TRACE(static_cast<int>(language));
        expectBeautified(language,
                         {
                             {"BEGIN;\nSELECT 1;\nCOMMIT;\nSELECT 2;", "BEGIN;\nSELECT\n  1;\nCOMMIT;\nSELECT\n  2;"},
                             {"BEGIN WORK;\nCOMMIT WORK;\nSELECT 1;", "BEGIN WORK;\nCOMMIT WORK;\nSELECT\n  1;"},
                             {"DROP ROLE IF EXISTS a;\nSELECT 1;", "DROP ROLE IF EXISTS a;\nSELECT\n  1;"},
                             {"CREATE TABLE p1 PARTITION OF p FOR VALUES IN (1);\nSELECT 1;",
                              "CREATE TABLE p1 PARTITION OF p FOR VALUES IN (1);\nSELECT\n  1;"},
                         });
        for (const std::string_view text : {
                 "BEGIN TRANSACTION; SELECT 1; COMMIT;",
                 "BEGIN TRAN; SELECT 1; COMMIT;",
                 "BEGIN DEFERRED; BEGIN IMMEDIATE TRANSACTION; BEGIN EXCLUSIVE; END;",
                 "BEGIN ISOLATION LEVEL SERIALIZABLE; START TRANSACTION READ ONLY; END TRANSACTION;",
                 "BEGIN DISTRIBUTED TRANSACTION; COMMIT",
                 "CREATE TABLE IF NOT EXISTS t (a INT); DROP TABLE IF EXISTS t;",
                 "SELECT a FROM t FOR UPDATE; SELECT a FROM t FOR SHARE;",
                 "CREATE TRIGGER r AFTER INSERT ON t FOR EACH ROW BEGIN SELECT 1; END;",
                 "INSERT INTO t VALUES (1) ON CONFLICT DO NOTHING; DO SLEEP(1);",
                 "CREATE TRIGGER t BEFORE UPDATE ON t FOR EACH ROW WHEN (a <> b) EXECUTE PROCEDURE f();",
                 "MERGE INTO t USING s ON t.a = s.a WHEN MATCHED THEN DELETE WHEN NOT MATCHED THEN INSERT (a) VALUES "
                 "(1);",
                 "BEGIN\nSELECT 1;\nEXCEPTION\nWHEN a THEN\nNULL;\nWHEN OTHERS THEN\nNULL;\nEND;",
                 "DROP CAST IF EXISTS (text AS int);",
                 "SELECT *; UPDATE t SET a = 1 RETURNING *;",
             }) {
            const SqlDocument document(language, text);
            EXPECT_EQ(document.levels(), Levels{0}) << text;
        }
        // Where the words do begin blocks, those still indent what they hold.
        for (const auto& [text, expected] : std::initializer_list<std::pair<std::string_view, Levels>>{
                 {"BEGIN\nSELECT 1;", {0, 0}},
                 {"BEGIN NOT ATOMIC\nSELECT 1;", {0, 0}},
                 {"IF EXISTS (SELECT 1) THEN\nSELECT 2;", {0, 0}},
                 {"IF NOT EXISTS (SELECT 1) THEN", {0, 0}},
             }) {
            // SQL Server knows no THEN: its IF governs one statement.
            if (language != SQLServer || text.find("THEN") == std::string_view::npos) {
                EXPECT_EQ(SqlDocument(language, text).levels(), expected) << text;
            }
        }
    }
}

TEST(SqlLevels, OpenALoopOnlyInADialectThatHasOne) {
    for (const QVLanguage language : {PostgreSQL, Oracle, MariaDB, Snowflake, Dameng})
        EXPECT_EQ(SqlDocument(language, "FOR i IN 1..3 LOOP\nSELECT 2;").levels(), (Levels{0, 0}));
    for (const QVLanguage language : {MySQL, SQLite, SQLServer})
        EXPECT_EQ(SqlDocument(language, "SELECT a FROM t FOR i IN (1);").levels(), Levels{0});
}

/// SQL Server's IF, WHILE and ELSE without BEGIN govern one statement, and statements need no semicolon.
TEST(SqlLevels, EndASqlServerBodyWithItsOneStatement) {
    EXPECT_EQ(SqlDocument(PostgreSQL, "CREATE PUBLICATION p FOR TABLES IN SCHEMA s;").levels(), Levels{0});
    expectBeautified(SQLServer,
                     {{"IF @a = 1\nPRINT 'x'\nELSE\nPRINT 'y'\nSELECT 1\nWHILE @a < 3\nSET @a = @a + 1\nPRINT @a",
                       "IF @a = 1\n  PRINT 'x'\nELSE\n  PRINT 'y'\nSELECT\n  1\nWHILE @a < 3\n  SET @a = @a + 1\n"
                       "PRINT @a"}});
    for (const std::string_view text : {
             "IF @a = 1 PRINT 'x'; ELSE PRINT 'y'; PRINT 'z'",
             "IF @a = 1 IF @b = 2 PRINT 'x' ELSE PRINT 'y' PRINT 'z'",
             "CREATE PROCEDURE p AS BEGIN IF @a = 1 PRINT 'x' ELSE PRINT 'y' END\nGO\nPRINT 'z'",
             "IF EXISTS (SELECT 1 FROM t) DROP TABLE t PRINT 'z'",
             "IF @a = 1 BEGIN PRINT 'x' END ELSE IF @a = 2 PRINT 'y' ELSE BEGIN PRINT 'z' END PRINT 'z'",
             "WHILE @a < 3 BEGIN SET @a = @a + 1 END PRINT 'z'",
             "BEGIN TRY PRINT 'x' END TRY BEGIN CATCH PRINT 'y' END CATCH PRINT 'z'",
         })
        EXPECT_EQ(SqlDocument(SQLServer, text).levels(), Levels{0}) << text;
}

TEST(SqlUpperCase, ChangesOnlyKeywords) {
    expectUpperCased(MySQL, {{"select a from t", "SELECT a FROM t"},
                             {"select 'from', `as`, count(1) /* or */ /*! and */",
                              "SELECT 'from', `as`, count(1) /* or */ /*! and */"}});
}

TEST(SqlFormatter, FailsWithoutChangingTheText) {
    std::string text = "select  1";
    const auto formatter = QV::formatServiceFactory->create(MySQL);
    EXPECT_THROW(formatter->beautify(text, 3, true, {}), std::bad_function_call);
    EXPECT_THROW(formatter->minify(text, true, {}), std::bad_function_call);
    EXPECT_THROW(formatter->autoIndent(text, {}), std::bad_function_call);
    EXPECT_EQ(text, "select  1");
}

TEST(SqlFormatter, TakesAnyDepthButRefusesAResultThatNoDocumentHolds) {
    const std::string nested = std::string(100'000, '(') + std::string(100'000, ')');
    const SqlDocument document(MySQL, nested);
    EXPECT_EQ(document.minified(), nested);
    EXPECT_EQ(document.beautified(-1), nested);
    EXPECT_THROW(document.beautified(0), std::length_error);
}

TEST(SqlFormatter, GivesBackTheTextAsItWasWhenItFailsAfterUpperCasing) {
    const std::string original = "select a from t where b in " + std::string(100'000, '(') + std::string(100'000, ')');
    const QV::Test::StyledText styled(MySQL, original);
    const auto formatter = QV::formatServiceFactory->create(MySQL);
    std::string text = original;
    EXPECT_THROW(formatter->beautify(text, 0, true, {.lexTypeAt = styled.lexTypeAt()}), std::length_error);
    EXPECT_EQ(text, original);
}

} // namespace
