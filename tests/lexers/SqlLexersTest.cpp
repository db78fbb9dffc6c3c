#include "Examples.h"

namespace QV::Test {
namespace {

using Names = std::initializer_list<const char*>;

constexpr const char* mySql = "tessyl:MYSQL";
constexpr const char* mariaDb = "tessyl:MARIADB";
constexpr const char* postgreSql = "tessyl:PGSQL";
constexpr const char* snowflake = "tessyl:SNOWFLAKE";
constexpr const char* oracle = "tessyl:ORA";
constexpr const char* dameng = "tessyl:DAMENG";
constexpr const char* sqlite = "tessyl:SQLITE";
constexpr const char* sqlServer = "tessyl:MSSQL";

LexerPointer sqlLexer(const char* name) {
    return lexerNamed(name, {"select from set left 2go", "left max", "count max"});
}

void expectSql(Names names, std::initializer_list<std::string_view> examples) {
    for (const char* name : names) expectStyles(*sqlLexer(name), examples);
}

TEST(SqlLexers, ShareWordsNumbersStringsAndComments) {
    expectSql({mySql, mariaDb, postgreSql, snowflake, oracle, dameng, sqlite, sqlServer},
              {
                  "«4 SELECT» «12 count»«9 (»«7 x_1»«9 )» «4 From» «7 selected»",
                  "«11 left»«9 ()» «4 left» «9 ()» «12 MAX»«9 ()» «7 count» «9 ()»",
                  "«3 1e-5» «3 1-2» «3 1.5+» «7 2abc» «4 2go» «7 a»«10 .»«7 b»",
                  "«5 'it''s'» «5 ''» «5 'two\r\n''lines'» «5 'open\n-- /*»",
                  "«1 /*/ ' \n*/»«7 a» «2 -- it's\r\n»«7 b» «2 -- \r»«7 c» «2 --»",
                  "«3 1»«2 -- it's\n»«3 1e»«2 -- it's\n»«7 a»",
                  // The lowest bytes of these characters are ( + and /.
                  "Ĩ«7 a»ī名į«7 b» @\xFF",
              });
    expectSql({mySql, postgreSql, snowflake, oracle, sqlite},
              {"«7 a»«20 >=»«10 .»«3 5»«20 ;» «7 t»«10 .»«4 select» «7 0x1F» «20 %^&*-+=|{}]:;<>,/?!~»"});
    expectSql({postgreSql, snowflake, oracle, sqlite, sqlServer}, {"«3 1»«2 --x\n»#«7 a»"});
    expectSql({postgreSql, snowflake, oracle, sqlServer}, {"«8 \"a\"\"\n\\\"» `«7 b»`"});
    expectSql({postgreSql, oracle, sqlite, sqlServer}, {"«5 'a\\'»«7 b»«5 '»"});
    expectSql({mySql, snowflake}, {"«5 'a\\'b'» «5 '\\\\'» «5 '\\\n\\''» «5 '\\»"});
    expectSql({mySql, snowflake, oracle, sqlite}, {"«1 /* /* \n*/» «7 a»"});
    expectSql({postgreSql, sqlServer}, {"«1 /* a /* b\n /*/ */\n*/ c\n*/» «7 d» «1 /*!*/»"});
}

TEST(SqlLexers, SqliteHasThreeKindsOfQuotes) {
    expectSql({sqlite}, {"«8 [my `\n`col]» «8 `x``]\n]y`» «6 \"a\"\"\n\\\"» «7 z»"});
}

TEST(SqlLexers, MySqlQuotesAndLineComments) {
    expectSql({mySql, mariaDb}, {
                                    "«6 \"a\\\"\n\"\"b\"» «8 `a``\n\\`» «20 [»«7 a»«20 ]»",
                                    "«2 # it's\n»«20 --»«7 x» «3 1--1» «2 --\n»«7 a»",
                                    "«2 --\tit's\n»«20 -»«2 -- it's\n»«20 --»«2 -- it's»",
                                });
}

TEST(SqlLexers, MySqlExecutableCommentsHoldCode) {
    expectSql({mySql, mariaDb}, {
                                    "«21 /*!»«67 40101»«21  »«68 SET»«21  @»«71 x»«21  */» «7 y»",
                                    "«21 /*!»«71 a»«10 .»«71 b»«21 \n»«7 2x»«84 =»«76 count»«73 (»«21 */»«9 )»",
                                    "«21 /*! »«65 /* b\n*/»«21 */»«7 c»",
                                    "«21 /*!»«68 SELECT»«21 */» «21 /*!»«67 1»«21 */» «21 /*!»«84 *»«21 */»«20 */»",
                                    "«21 /*!»«69 '*/\n'»«72 `\n`»«66 -- */\n»«70 \"\n\"»«21 */»«7 a»",
                                });
}

TEST(SqlLexers, OracleQQuotes) {
    expectSql({oracle, dameng}, {
                                    "«6 q'[it's]'» «6 Q'{x}}'» «6 q'(a)'» «6 q'<a>'» «6 q'!'a!'» «6 q''a''» «7 a»",
                                    "«6 q'[a\n)' \n]'» «6 q'§a\n'ç'§'» «7 a» «6 q'»",
                                    "«6 nq'[it's]'» «3 1+»«6 q'[it's]'» «7 seq»«5 '['» «7 a»",
                                });
}

TEST(SqlLexers, DollarQuotes) {
    expectSql({postgreSql, snowflake}, {
                                           "«6 $$select ';\n$1$$» «6 $$$$» «6 $$$a$$» «7 b»",
                                           "$«3 1» $«3 1»$ «7 a$b$» «7 a$$» é$$ «7 a$1$$» «3 1+»«6 $$a$$»",
                                       });
    expectSql({postgreSql}, {
                                "«6 $fn$ $$ it's\n $FN$ $f$\n\n$x$fn$» «6 $é_1$\n$é_1$$b$\n$b$» «7 a»",
                                "«6 $$\n$a$ $$» $«3 1»«6 $a$'$a$» «6 $a$a$ open\n»",
                            });
    expectSql({postgreSql}, {"«3 1.»«5 E'a'»"});
    expectSql({snowflake}, {"$«7 fn$» «7 a»"});
}

TEST(SqlLexers, DollarsContinueNamesButStartNone) {
    // A number that ends in what the server reads as a name takes the dollars after it.
    expectSql({postgreSql, snowflake, oracle, dameng, sqlite, sqlServer},
              {"«7 a$» «7 a$b$1» «7 _$» «7 x1$$y» «7 2a$» «3 0-e9$$» «3 1-e$$» «3 1e$» «7 a»«10 .»«7 b$»"});
    // The client's delimiter $$ ends the statement in END$$.
    expectSql({mySql, mariaDb}, {"«7 END»$$ «7 a»$«7 b» «3 0-e9»$$"});
    expectSql({postgreSql, snowflake}, {"«3 1»«6 $$a$$» «3 1e9»«6 $$a$$» «3 1-»«6 $$a$$» «20 -»«7 e9$$»"});
}

TEST(SqlLexers, PostgreSqlEscapeStrings) {
    expectSql({postgreSql}, {
                                "«5 E'a\\'b''c'» «5 e'\n\\'\\\\'» «5 '\\'» «7 a»",
                                "«7 date»«5 '\\'» é«7 e»«5 '\\'» «3 1+»«5 E'\\''» «7 a»",
                                // A string that goes on after a line break keeps its escapes.
                                "«5 E'a'» «2 -- b\n»\n«5 '\\''»\n«5 '\n\\''»«20 ,»\n«5 '\\'» «7 a»",
                            });
}

TEST(SqlLexers, SnowflakeSlashCommentsSpareAddresses) {
    expectSql({snowflake, dameng}, {"«7 a» «2 // it's\n»«7 file»«20 :///»«7 tmp»", "«1 /**/»«2 // a»",
                                    // After "::" a type is due, and a colon that ends no name begins no address.
                                    "«7 v»«20 ::»«2 //c\n»«7 int» «7 s3»«20 ://»«7 b» «20 :»«2 //c»"});
    expectSql({postgreSql}, {"«20 //» «7 a»"});
}

TEST(SqlLexers, SqlServerRules) {
    expectSql({sqlServer}, {
                               "«3 0x1F» «3 0X»«7 ZZ» «3 0xE»+«3 1» «7 a»+«7 b»;",
                               "«5 N'a\\'» «7 n»«5 'a'» «7 IN»«5 'a'»",
                               "«7 dbo»«10 .»«7 select» «10 .»«7 count»«9 (»«10 .»«7 5»",
                               "«8 [a\"\n\"]]b]» «8 \"]\n]\"» «7 c»",
                           });
}

TEST(SqlLexers, StyleNothingPastTheRangeButLookPastIt) {
    MemoryDocument document("a select b");
    document.colourise(*sqlLexer(sqlite), 0, 5);
    EXPECT_EQ(withMarks(document), "«7 a» «4 sel»«255 ect b»");
}

} // namespace
} // namespace QV::Test
