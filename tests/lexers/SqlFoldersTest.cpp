#include "Examples.h"

#include "catalogs/Catalogs.h"
#include "core/Ascii.h"
#include "core/QVTools.h"

namespace QV::Test {
namespace {

LexerPointer sqlFolder(const char* name) {
    return folding(lexerNamed(name, {"begin end ends if then elseif case when else while loop repeatable", "repeat"}));
}

TEST(SqlFolders, FoldBlocksAndComments) {
    for (const char* name : {"tessyl:PGSQL", "tessyl:MYSQL", "tessyl:MSSQL"}) {
        expectFolds(*sqlFolder(name), {
                                          {"BEGIN\r\n\r\nx;\rEND;\nx\n", "0+ 1 1 1 0 0"},
                                          {"IF a THEN\nELSEIF b THEN\nEND IF;\nx", "0+ 1 1 0"},
                                          // The last line has its own level, with or without a line end.
                                          {"BEGIN\n  SELECT 1;\nEND;\nSELECT 2", "0+ 1 1 0"},
                                          {"CASE WHEN a THEN 1 ELSE 2 END;\n", "0 0"},
                                          {"CASE WHEN a THEN 1 END\nx\n", "0+ 1 0"},
                                          {"REPEATABLE\nENDS;\nrepeat()\n", "0+ 1 0+ 1"},
                                          {"'begin (' beginner -- begin\nend; )\nbegin", "0 0 0+"},
                                          {"/* a\nb\n*/\nx\n", "0+ 1 1 0 0"},
                                          {"-- {\nx\n-- }\n-- }\nx\n", "0+ 1 1 0 -1 -1"},
                                      });
    }
}

TEST(SqlFolders, FoldPlSqlBlocksAsWritten) {
    for (const QVLanguage language : {QVLanguage::Oracle, QVLanguage::Dameng}) {
        // As the editor sets them.
        const std::string keywords = QV::Ascii::lowered(QVTools::join(QV::Catalogs::keywordNames(language), "\n"));
        const LexerPointer lexer =
            folding(lexerNamed(language == QVLanguage::Oracle ? "tessyl:ORA" : "tessyl:DAMENG", {keywords.c_str()}));
        expectFolds(*lexer, {
                                {"BEGIN\nFOR r IN c LOOP\nNULL;\nEND LOOP;\nCOMMIT;\nEND;\nx", "0+ 1+ 2 2 1 1 0"},
                                {"WHILE i < 9 LOOP\ni := i + 1;\nEND LOOP;\nx", "0+ 1 1 0"},
                                {"IF a THEN\nx;\nELSIF b THEN\ny;\nELSE\nz;\nEND IF;\nw", "0+ 1 1 1 1 1 1 0"},
                                {"CASE x\nWHEN 1 THEN a;\nEND CASE;\nw", "0+ 1 1 0"},
                                {"LOOP\nEXIT WHEN done;\nIF a THEN\nb;\nEND IF;\nEND LOOP;\nw", "0+ 1 1+ 2 2 1 0"},
                                {"BEGIN\nBEGIN\nNULL;\nEND;\nEND;\nw", "0+ 1+ 2 2 1 0"},
                                {"DECLARE\nx NUMBER;\nBEGIN\nNULL;\nEND;\ny", "0+ 1 1 1 1 0"},
                                {"DECLARE\na INT;\nBEGIN\nDECLARE\nb INT;\nBEGIN\nNULL;\nEND;\nEND;\nw",
                                 "0+ 1 1 1+ 2 2 2 2 1 0"},
                                // What a line leaves open reaches a later line, whichever line styling starts at.
                                {"WHILE a\nAND b\nLOOP\nx;\nEND LOOP;\ny", "0+ 1 1 1 1 0"},
                                {"BEGIN\nEND\n\n;\nx", "0+ 1 1 1 0"},
                            });
    }
}

TEST(SqlFolders, DifferByDialect) {
    expectFolds(*sqlFolder("tessyl:ORA"),
                {{"(\n)\n", "0+ 1 0"}, {"a IN (\n1\n)\nb", "0+ 1 1 0"}, {"--{\n--}\n", "0+ 1 0"}});
    expectFolds(*folding(lexerNamed("tessyl:MYSQL", {"declare begin end"})),
                {{"DECLARE x INT;\nBEGIN\nEND;\n", "0 0+ 1 0"}});
    for (const char* name : {"tessyl:PGSQL", "tessyl:MYSQL"}) {
        expectFolds(*sqlFolder(name), {{"loop\nwhile\nend loop\nend end\nx\n", "0+ 1+ 2 1 0 0"}});
    }
    // A WHILE of SQL Server takes one statement or a BEGIN ... END.
    expectFolds(*sqlFolder("tessyl:MSSQL"), {{"(\n)\n", "0 0 0"},
                                             {"begin\nend(\n", "0+ 1 0"},
                                             {"loop\nwhile\nend loop\nend end\nx\n", "0+ 1 1 0 0 0"},
                                             {"while a\nbegin\nx\nend;\ny\n", "0 0+ 1 1 0 0"}});
    expectFolds(*sqlFolder("tessyl:MARIADB"), {{"/*! a.b\nbegin (\n) end;\n*/\n", "0+ 1+ 3 1 0"}, {"--{\n", "0 0"}});
}

TEST(SqlFolders, FollowTheirProperties) {
    const LexerPointer lexer = sqlFolder("tessyl:SQLITE");
    lexer->PropertySet("fold.sql.only.begin", "1");
    lexer->PropertySet("fold.comment", "0");
    lexer->PropertySet("fold.compact", "");
    expectFolds(*lexer, {{"while loop case then /*\n*/ --{\n \t\nbegin\nend;\n", "0 0 0w 0+ 1 0w"}});
    lexer->PropertySet("fold", "0");
    expectFolds(*lexer, {{"begin\nend;\n", "0 0 0"}});
}

TEST(SqlFolders, KeepDeepNestingOutOfTheFlags) {
    expectFolds(*sqlFolder("tessyl:SQLITE"), {{std::string(8000, '(') + "\nx\n", "0+ 3071 3071"}});
}

} // namespace
} // namespace QV::Test
