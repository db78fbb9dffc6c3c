// A valid text means the same after formatting as before.

#include "SqlFormatting.h"

namespace {

using namespace QV::Test;
using enum QVLanguage;

/// Every command must leave `piece` as it is, between `before` and `after`: on the whole text, and on a selection that
/// starts on the last line of `before`, at the levels that the lines before it open.
void expectKept(QVLanguage language, std::string_view before, std::string_view piece, std::string_view after) {
    const std::string text = std::string(before).append(piece).append(after);
    const size_t lineStart = before.empty() ? 0 : text.find_last_of('\n', before.size() - 1) + 1;
    const std::string linesBefore = text.substr(0, lineStart);
    SqlDocument selection(language, linesBefore + "«" + text.substr(lineStart) + "»");
    if (lineStart > 0) selection.args.levels = SqlDocument(language, linesBefore).levels();
    SqlDocument whole(language, text);
    for (const SqlDocument* document : {&whole, &selection})
        for (const std::string& result :
             {document->beautified(0, true), document->beautified(-1), document->minified(true), document->indented()})
            EXPECT_NE(result.find(piece), std::string::npos) << piece << "\nis not in\n" << result;
}

void expectKeptInQuery(QVLanguage language, std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) {
        expectKept(language, "SELECT (\n", piece, "\n) FROM t");
        expectKept(language, "SELECT a=", piece, ",b");
    }
}

/// Each is to keep its line or lines to itself.
void expectKeptBetweenStatements(QVLanguage language, std::initializer_list<std::string> pieces) {
    for (const std::string& piece : pieces) expectKept(language, "commit;", "\n" + piece + "\n", "commit;");
}

TEST(SqlMeaning, LiteralsAreCopiedByteForByte) {
    expectKeptInQuery(MySQL, {"'a \r\n\n   b,\n)\nselect '", "\"a\\\"\n b\"", "`a\n ,b`", "/*M!100100 'a\n  b' */",
                              "/*+ QB_NAME(`a\n  b`) */"});
    expectKeptInQuery(PostgreSQL, {"$f$\n  select  1 ;\n\n$f$", "E'a\\'\n  b'", "\"a \n b\""});
    expectKeptInQuery(Oracle, {"q'[a'\n  b]'", "nq'{a'  b}'"});
    expectKeptInQuery(SQLServer, {"N'a\n  b'", "[a \n b]"});
    expectKept(MySQL, "/*!50003 SET a = ", "'b \n  c'", " */");
}

TEST(SqlMeaning, ARangeMayStartOrEndInsideALiteral) {
    constexpr std::string_view text = "SELECT 'a\n«  b  '  ,  'c  »\nd'";
    SqlDocument document(MySQL, text);
    document.args.levels = {1};
    for (const bool knowsTextBefore : {true, false}) {
        if (!knowsTextBefore) document.args.textBefore = {};
        EXPECT_EQ(document.beautified(), "  b  ',\n  'c  ");
        EXPECT_EQ(document.minified(), "  b  ','c  ");
        EXPECT_EQ(document.indented(), "  b  '  ,  'c  ");
    }
}

TEST(SqlMeaning, WhatTheServerReadsAsOneTokenStaysWhole) {
    expectKeptInQuery(
        MySQL, {"émile", "a名前b",     "éend",    "x'4D'",     "b'01'",           "_utf8'x'", "a$end",    "@END",
                "@@v",   "@@GLOBAL.x", "'u'@'h'", "user@host", "@`a b`",          "1.e5",     "/*!40101", "t.LIMIT",
                "--b",   "\\N",        ":limit",  "1+SUM(",    "/*!40101 COUNT(", "BIT_XOR("});
    expectKeptInQuery(PostgreSQL, {"E'x'", "U&'x'", "u&\"x\"", "$1", "a$b", "<@", "@-@", "#>>", "<#>", "$1->>", ":name",
                                   ":'name'", "1_0e-3", ":{?name}"});
    expectKeptInQuery(SQLite, {"?1", ":limit", "$end", "@set", "$a::b(c)", "X'4D'", ".5e-3"});
    expectKeptInQuery(SQLServer, {"#tmp", "##tmp", "a#b", "@@ROWCOUNT", "@END", "n'x'", "$(name)_x", "$-1.5", ".5e-3",
                                  "again:", "$action", "%%physloc%%", "0xab\\\r\ncd", "a# b"});
    expectKeptInQuery(Oracle, {":NEW.END", ":1", "t@link.world", "v$session", "a&x..b", "&&end", "$$PLSQL_UNIT"});
    expectKeptInQuery(Dameng, {"t.a%TYPE"});
    expectKeptInQuery(Snowflake,
                      {"v:order.date[0].name", "$1:a", "sales!predict", "@~/2024-01/a=1.csv", "@db.s.%t/end"});
    expectKept(Snowflake, "PUT ", "file:///tmp/a-b/*.csv", " @s");
}

TEST(SqlMeaning, TokensThatStoodApartDoNotFuse) {
    // The lexer lets a number run on through signs, so that 1- would be one number, and 0-e9$$ too.
    expectMinified(PostgreSQL, {{"1 - -1", "1 - -1"},
                                {"0\n-e9$$", "0 -e9$$"},
                                {"1.5 + 2", "1.5 +2"},
                                {"a = $1", "a=$1"},
                                {"a % -1", "a % -1"},
                                {"a != -1 * -2", "a != -1*-2"},
                                {"a = @ b + -@c", "a= @b+ -@c"},
                                {"a / *", "a/ *"},
                                {"a < > b", "a< > b"},
                                {"SELECT .5, 1 .a, 1. b, a . 5", "SELECT .5,1 .a,1. b,a. 5"},
                                {"a - -- b\nc", "a- -- b\nc"}});
    expectMinified(SQLServer, {{"0x1F - 2", "0x1F-2"}, {"1 - 2", "1 -2"}});
    expectMinified(MySQL, {{"1e + 5", "1e +5"}, {"@a .b, @ c", "@a .b,@ c"}, {"/*! a / */", "/*! a/ */"}});
    expectMinified(Snowflake, {{"a / /* b */ c", "a/ /* b */\nc"},
                               {"@s/a * b", "@s/a *b"},
                               {"@s--a\n, b", "@s--a\n,b"},
                               {"PUT file:///a.csv , @s", "PUT file:///a.csv ,@s"}});
    expectBeautified(SQLite, {{"[a] ]", "[a] ]"}});
    expectMinified(Oracle, {{"&a. b", "&a. b"}});
    expectBeautified(MySQL, {{"a $b$ c", "a $b$ c"}, {"t COUNT (a)", "t COUNT (a)"}});
    expectBeautified(PostgreSQL, {{"e 'x', a $1", "e 'x',\na $1"}});
    expectBeautified(SQLServer, {{"EXEC p #t", "EXEC p #t"}, {"a. N'b'", "a. N'b'"}});
}

TEST(SqlMeaning, TheLayoutPrevailsWhereItIsHarmless) {
    expectBeautified(MySQL, {{"a:BEGIN", "a :\nBEGIN"}, {"t.value", "t.\nvalue"}, {"?AND b", "?\nAND b"}});
    expectBeautified(Oracle,
                     {{"t.a%TYPE", "t.a % TYPE"}, {"1 .. n", "1 ..n"}, {"i .. n", "i..n"}, {"user .a", "user.a"}});
    expectBeautified(Dameng, {{"a%2", "a % 2"}});
    expectBeautified(Snowflake, {{"a[0]", "a [0]"}});
    expectMinified(SQLite, {{"CREATE VIRTUAL TABLE t USING m( a , b = c(1 , 2) -- d \n)",
                             "CREATE VIRTUAL TABLE t USING m (a,b = c(1 , 2) -- d\n)"}});
    expectMinified(Oracle, {{"EXIT WHEN a = 1;", "EXIT WHEN a=1;"}, {"<<a>>BEGIN b;\nexit;", "<< a>> BEGIN b; exit;"}});
}

TEST(SqlMeaning, LineBreaksThatCarryMeaningStay) {
    expectMinified(PostgreSQL, {{"'a'\n  'b'", "'a'\n'b'"}, {"do 'a'\n  :'v'\n  'b'", "do 'a'\n:'v'\n'b'"}});
    expectBeautified(PostgreSQL, {{"('a'\n  'b')", "('a'\n  'b')"}});
    expectMinified(SQLServer, {{"a\ngo\nb\nGO 5 -- c\nd", "a\ngo\nb\nGO 5 -- c\nd"}});
    expectBeautified(SQLServer,
                     {{"SELECT a AS go FROM t", "SELECT\n  a AS go\nFROM\n  t"}, {"a\nGO 5\nb", "a\nGO 5\nb"}});
    expectMinified(Oracle, {{"END;\n/\nBEGIN a\n/ b", "END;\n/\nBEGIN a/b"}});
    expectBeautified(Oracle, {{"a /* b */ / CASE", "a /* b */ / CASE"},
                              {"a -- b\n.) c", "a -- b\n. ) c"},
                              {"a /* b */ #c", "a /* b */ #c"}});
    expectMinified(MySQL, {{"use a\nselect 1\\G\nuse b\nc", "use a\nselect 1\\G\nuse b\nc"}});
}

TEST(SqlMeaning, StatementDelimitersAreNeitherSplitNorMade) {
    expectBeautified(
        MySQL, {{"delimiter $$\nBEGIN a; END$$\ndelimiter ;\nb", "delimiter $$\nBEGIN\n  a;\nEND $$\ndelimiter ;\nb"},
                {"DELIMITER $;\na$;b", "DELIMITER $;\na$;\nb"}});
    expectMinified(MySQL,
                   {{"delimiter ;;\na; ; b ;;\ndelimiter ; -- c\nd", "delimiter ;;\na; ; b;;\ndelimiter ; -- c\nd"},
                    {"DELIMITER ;;\n«a; ;»", "a; ;"}});
    // The client takes DELIMITER for its command only at the start of a line, and ignores the rest of that line.
    expectKept(MySQL, "", "a; DELIMITER //", "\nb//\nDELIMITER ;\nc;");
    expectKept(MySQL, "", "/* a */ DELIMITER //", "\nb//\nDELIMITER ;\nc;");
    expectKept(MySQL, "", "DELIMITER ; a;", "\nb;");
    expectKept(MySQL, "", "DELIMITER // a // b", "\nc//");
}

TEST(SqlMeaning, ClientCommandsAndInlineDataAreCopied) {
    expectKeptBetweenStatements(PostgreSQL, {"\\set a  1-2", "\\i ../a-b.sql"});
    expectKept(PostgreSQL, "COPY t FROM stdin", ";\r\n\t1, 2\t\r\n\r\n\\.\r\n", "select 1");
    expectKept(PostgreSQL, "", "\\copy t from stdin\n a\tb\n\\.\n", "");
    expectKept(PostgreSQL, "COPY a FROM STDIN \\; SELECT 1 \\;\nCOPY b FROM STDIN \\; SELECT 2",
               ";\n a , 1 \n\\.\n b , 2 \n\\.\n", "select 3");
    expectMinified(PostgreSQL,
                   {{"COPY t FROM stdin;\n«\t1 , 2 »\n\\.", "\t1 , 2 "}, {"a  \\gset b_\nc , d", "a \\gset b_\nc,d"}});
    expectKeptBetweenStatements(MySQL, {"source ../a-b.sql", "\\. a-b.sql"});
    expectKeptBetweenStatements(SQLServer, {":setvar a  b-c", "!! dir /w"});
    expectKeptBetweenStatements(
        Oracle, {"set serveroutput on", "PROMPT a, b and c", "@../a-b.sql", "save a-b.sql", "exec p(1, -\n  2);"});
    expectKept(Oracle, "CREATE JAVA SOURCE", " NAMED a AS\nclass A { // end\n  int i = -1; }\n/\n", "commit;");
    expectKept(SQLite, "BEGIN;", "\n.import a-b.csv t\n", "commit;");
    expectKept(SQLite, "CREATE VIRTUAL TABLE t USING fts4(a, ", "order=desc", ");");
    expectIndented(Oracle, {{"BEGIN\na;\nexit;\nprint (b);\nEND;", "BEGIN\n  a;\n  exit;\n  print (b);\nEND;"}});
}

TEST(SqlMeaning, TheLinesOfEachClientKeepTheirMeaning) {
    struct Line {
        std::initializer_list<QVLanguage> languages;
        std::string_view before;
        std::string_view line; ///< With the line ends around it.
        std::string_view after;
    };
    const Line lines[] = {
        // SQL*Plus: "." ends a block or statement without running it, "/" runs it, and only in the first column is
        // either sure to be read so.
        {{Oracle, Dameng}, "BEGIN\n  NULL;\nEND;", "\n.\n", "SELECT 1 FROM dual;"},
        {{Oracle, Dameng}, "SELECT a\nFROM t", "\n.\n", "SELECT 1 FROM dual;"},
        {{Oracle, Dameng}, "SELECT 1 FROM dual", "\n/\n", "SELECT 2 FROM dual;"},
        {{Oracle, Dameng}, "SELECT 1 FROM dual\n  /", "\n.\n", "a"},
        {{Oracle, Dameng}, "SELECT 1 FROM dual", "\n.\v\n", "a"},
        // An empty line, or one of blanks, ends a statement without running it, and a command may follow.
        {{Oracle, Dameng}, "SELECT a\nFROM ", "t\n\nWHERE", " x = 1;"},
        {{Oracle, Dameng}, "SELECT a\nFROM ", "t\n\nprom a, b\n", "SELECT 1 FROM dual;"},
        {{Oracle, Dameng}, "SELECT a", ",\n\n", "-- c\nb FROM t;"},
        // Only at the end of its line does a semicolon end the statement.
        {{Oracle, Dameng}, "SELECT 1 FROM dual", ";\n", "grant select on t to u;"},
        // A line that starts with "#" runs its command while the statement is being entered.
        {{Oracle, Dameng}, "SELECT a,", "\n# desc t\n", "b FROM t;"},
        // Commands by the shortest names that the client accepts, and one continued by "-".
        {{Oracle, Dameng}, "commit;", "\nprom a, b\n", "commit;"},
        {{Oracle, Dameng}, "commit;", "\ndefi a = 1 -\n  + 2\n", "commit;"},
        {{Oracle, Dameng}, "commit;", "\nspoo a-b.log\n", "commit;"},
        {{Oracle, Dameng}, "commit;", "\n@@a-b.sql\n", "commit;"},
        {{Oracle, Dameng}, "commit;", "\nrem a; b\n", "commit;"},
        {{Oracle, Dameng}, "commit;", "\nho ls -l\n", "commit;"},
        {{Oracle, Dameng}, "commit;", "\n$ dir /w\n", "commit;"},
        // sqlcmd: some commands need no colon.
        {{SQLServer}, "SELECT name FROM sys.tables", "\nQUIT\n", "SELECT 2"},
        {{SQLServer}, "SELECT 1;", "\nEXIT(SELECT 2, 'a  b')\n", "SELECT 3"},
        {{SQLServer}, "SELECT 1", "\nreset\n", "SELECT 2"},
        {{SQLServer}, "SELECT a,", "\nED\n", "b FROM t"},
        {{SQLServer}, "SELECT 1;", "\nQUIT# c\n", "SELECT 2"},
        {{SQLServer}, "SELECT a", "\nGO\n", "EXEC p"},
        {{SQLServer}, "SELECT a", "\nGO 2\n", "EXEC p"},
        {{SQLServer}, "SELECT 1", "\n:r a-b.sql\n", "SELECT 2"},
        {{SQLServer}, "SELECT 1", "\n:!! dir /w\n", "SELECT 2"},
        {{SQLServer}, "SELECT 1", "\n:setvar a \"b  c\"\n", "SELECT 2"},
        // SnowSQL: variables, and the commands after "!".
        {{Snowflake}, "SELECT ", "&{col}", " FROM t"},
        {{Snowflake}, "SELECT a FROM ", "&{tab}_x", ";"},
        {{Snowflake}, "SELECT ", "&{a}.b", ", &c FROM t"},
        {{Snowflake}, "SELECT 1;", "\n!set variable_substitution=true\n", "SELECT &a;"},
        {{Snowflake}, "SELECT 1;", "\n!print a, b\n", "SELECT 2;"},
        {{Snowflake}, "SELECT 1;", "\n!source a-b.sql\n", "SELECT 2;"},
    };
    for (const auto& [languages, before, line, after] : lines)
        for (const QVLanguage language : languages) {
            SCOPED_TRACE(static_cast<int>(language));
            expectKept(language, before, line, after);
        }

    for (const QVLanguage language : {Oracle, Dameng})
        expectIndented(language, {{"SELECT 1\nFROM dual\n  /\n  .", "SELECT 1\nFROM dual\n/\n."}});
    expectIndented(SQLServer, {{"SELECT 1\n  GO\n  QUIT", "SELECT 1\nGO\nQUIT"}});
    // A line of blanks is written empty. Inside a block, and for the other clients, an empty line means nothing.
    for (const QVLanguage language : {Oracle, Dameng}) {
        expectBeautified(language,
                         {{"SELECT a\n \t\nFROM t", "SELECT\n  a\n\nFROM\n  t"},
                          {"BEGIN\n  NULL;\n\n  NULL;\nEND;", "BEGIN\n  NULL;\n  NULL;\nEND;"},
                          {"SELECT 'a\n\nb' /* c\n\nd */ FROM t", "SELECT\n  'a\n\nb' /* c\n\nd */\nFROM\n  t"}});
        expectMinified(language, {{"SELECT a\n \r\n\r\nFROM t", "SELECT a\n\nFROM t"},
                                  {"DECLARE\n  a INT;\n\nBEGIN\n  NULL;\nEND;", "DECLARE a INT; BEGIN NULL; END;"}});
    }
    for (const QVLanguage language : {MySQL, PostgreSQL, SQLServer, Snowflake})
        expectMinified(language, {{"SELECT a\n\nFROM t", "SELECT a FROM t"}});
    // Nor does a command word that the text used otherwise come to start a line.
    expectBeautified(SQLServer, {{"SELECT a, ed, quit FROM t", "SELECT\n  a, ed, quit\nFROM\n  t"}});
}

TEST(SqlMeaning, AnExpressionThatNamesItsColumnKeepsItsText) {
    expectKept(SQLite, "SELECT [MAX(a)+b] FROM (SELECT c, ", "max(a)+b", " FROM t)");
    expectKept(MySQL, "SELECT ", "count( * )", " FROM t HAVING `count( * )` > 1");
    expectMinified(MySQL, {{"a + b, `a + b`, a + c", "a + b,`a + b`,a+c"}});
    // A table or view made from a query takes those names for its columns.
    expectKept(MySQL, "CREATE TABLE t2 AS SELECT ", "a+1", ", (SELECT b FROM u) FROM t");
    expectKept(MariaDB, "CREATE TABLE t1 AS SELECT ", "DATE'2010-01-01'", " /* a */, 1");
    expectKept(SQLite, "CREATE VIEW v AS WITH c AS (SELECT ", "depth + 1", " FROM t) SELECT * FROM c");
    expectMinified(
        MariaDB, {{"CREATE TABLE t SELECT a + 1 AS x; SELECT a + 1", "CREATE TABLE t\nSELECT a+1 AS x;\nSELECT a+1"}});
}

TEST(SqlMeaning, TextIsLeftAloneFromWhereItsKindsCannotBeTrusted) {
    expectKept(Oracle, "", "PROMPT it's\nselect 'a  ,  b'  from t", "");
    expectKept(PostgreSQL, "COPY t FROM stdin", ";\nit's\n\\.\nselect 'a  ,  b'", "");
    expectKept(PostgreSQL, "SET standard_conforming_strings TO 'off';", "\nselect 'a\\b\\'  ,  c'  ,  1", "");

    constexpr std::string_view text = " select 'a  ,\n  b' ";
    for (const int style : {0, 191}) {
        SqlDocument document(MySQL, text);
        document.args.levels = {1};
        document.args.lexTypeAt = [style](int64_t) { return static_cast<QVLexType>(style); };
        EXPECT_EQ(document.beautified(3, true), text);
        EXPECT_EQ(document.minified(), text);
        EXPECT_EQ(document.indented(), text);
    }
}

TEST(SqlMeaning, CodeAndCommentsStayApart) {
    expectBeautified(MySQL, {{"a -- b\n, c # d\n;", "a -- b\n,\nc # d\n;"},
                             {"/*! a -- b\nc */", "/*! a -- b\nc */"},
                             {"/*! /* a *\n/ b */ */", "/*! /* a *\n/ b */*/"},
                             {"a -- b\r, c\nd", "a -- b\r, c\nd"},
                             // The lexer reads the number on through the dashes of a comment that only the server sees.
                             {"1--\x01 b\nc", "1--\x01 b\nc"}});
    expectMinified(MySQL, {{"/*! a # b\nc */", "/*! a # b\nc*/"},
                           {"a --\x01 b , c\nd", "a--\x01 b , c\nd"},
                           {"1 --\x01 b\nc", "1 --\x01 b\nc"}});
    expectMinified(Dameng, {{"a // b , c\nd", "a// b , c\nd"}});
    // Where the text ends, "/*" alone is two operators to some servers, and a comment with any byte after it.
    expectKept(SQLite, "SELECT 1, 2 ", "/* \n", "");
}

TEST(SqlMeaning, CaseSensitiveNamesKeepTheirCase) {
    expectUpperCased(
        MySQL, {{"select name from user, event as status join data on day = 1, log host where text",
                 "SELECT NAME FROM user, event AS status JOIN data ON DAY = 1, log host WHERE TEXT"},
                {"select session.name, @name from mysql.user, order.user for share",
                 "SELECT session.NAME, @NAME FROM mysql.user, order.user FOR SHARE"},
                {"explain analyze select @@session.a, extract(year from date), trim((select a from user))",
                 "EXPLAIN ANALYZE SELECT @@SESSION.a, extract(YEAR FROM DATE), trim((SELECT a FROM user))"},
                {"create table if not exists user (name text references host on delete no action)",
                 "CREATE TABLE IF NOT EXISTS user (NAME TEXT REFERENCES host ON DELETE NO action)"},
                {"alter table event modify a int, rename to data", "ALTER TABLE event MODIFY a INT, RENAME TO data"},
                {"insert ignore user value (1) on duplicate key update name = 1",
                 "INSERT IGNORE user VALUE (1) ON DUPLICATE KEY UPDATE NAME = 1"},
                {"drop view user, data; use event; grant select on data to user",
                 "DROP VIEW user, data; USE event; GRANT SELECT ON data TO user"},
                {"with data as (select 1 from (host, t)) select 1 with rollup",
                 "WITH data AS (SELECT 1 FROM (host, t)) SELECT 1 WITH ROLLUP"},
                {"select a from t,\n«user where b»", "user WHERE b"},
                // A comment that touches a variable's name is no part of the name.
                {"select @@session# c\n.a, @@session # c\n.a", "SELECT @@SESSION# c\n.a, @@SESSION # c\n.a"}});
    expectUpperCased(
        Oracle, {{"identified by session, t.type, t.doc.type", "IDENTIFIED BY session, t.TYPE, t.doc.type"},
                 {"identified by a replace session, t.doc[0].type", "IDENTIFIED BY a REPLACE session, t.doc[0].type"}});
    expectUpperCased(Snowflake,
                     {{"v:order.table::null, v[0].order, t.order", "v:order.table::NULL, v[0].order, t.ORDER"}});
}

} // namespace
