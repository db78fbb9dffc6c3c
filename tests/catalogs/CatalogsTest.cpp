#include "catalogs/Catalogs.h"

#include "controller/words/QVKeywordManager.h"
#include "core/Ascii.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>

using namespace QV::Catalogs;
using enum QVLanguage;
using testing::ElementsAreArray;

namespace {

/// Checks the columns of one row.
using Conventions = std::function<void(const QVCatalogEntry&)>;

struct Table {
    size_t rows = 0;
    Conventions conventions;
    size_t withoutArgs = 0;
    size_t withoutDescription = 0;
    size_t withSyntaxLine = 0;
};

struct Vocabulary {
    QVLanguage language;
    std::array<size_t, 3> keywordTiers{};
    std::map<int, Table> functions; ///< By category.
    Table aggregates;
    size_t operators = 0;
};

/// `pairs` holds each opening bracket followed by its closing one.
bool bracketsNest(std::string_view text, std::string_view pairs) {
    std::string awaited;
    for (const char c : text) {
        const size_t index = pairs.find(c);
        if (index == std::string_view::npos) continue;
        if (index % 2 == 0) {
            awaited += pairs[index + 1];
        } else if (awaited.ends_with(c)) {
            awaited.pop_back();
        } else {
            return false;
        }
    }
    return awaited.empty();
}

/// A description is one line, whose last character matches `ending`.
Conventions sql(const std::string& ending) {
    return [description = std::regex{"|.*" + ending}](const QVCatalogEntry& row) {
        EXPECT_TRUE(*row.args == '\0' || *row.args == '(');
        EXPECT_TRUE(bracketsNest(row.args, "()[]{}"));
        EXPECT_TRUE(std::regex_match(row.description, description)) << row.description;
    };
}

/// What the syntax line of a Snowflake row has before the arguments.
std::string shownName(const std::string& name) {
    if (name == "ST_COLLECT") return " " + name;
    if (name.ends_with("_STAGE_PRIVATELINK_ACCESS")) return "-- Azure " + name;
    if (name == "STDDEV" || name == "STDDEV_SAMP") return "{ STDDEV | STDDEV_SAMP }";
    return name;
}

void snowflake(const QVCatalogEntry& row) {
    static const std::regex namedArgumentArrow{"=>"};
    static const std::regex syntaxAndSentence{R"(([ -~]+)\n[A-Z][ -~]+\.)"};
    EXPECT_EQ(*row.args, '(');
    EXPECT_TRUE(bracketsNest(std::regex_replace(row.args, namedArgumentArrow, ""), "()[]{}<>"));
    std::cmatch lines;
    ASSERT_TRUE(std::regex_match(row.description, lines, syntaxAndSentence)) << row.description;
    EXPECT_EQ(lines[1], shownName(row.name) + row.args);
}

void mongo(const QVCatalogEntry& row) {
    static const std::regex plainList{R"(|\(\)|\([^(),\[\]]+(, [^(),\[\]]+)*\))"};
    EXPECT_TRUE(std::regex_match(row.args, plainList));
}

/// What is left of a Redis syntax line without its groups in square brackets, which may nest.
std::string withoutOptionalParts(std::string syntax) {
    static const std::regex doubleOpener{R"(\[(?=\[))"};
    static const std::regex innermostGroup{R"( \[[^\[\]]*\])"};
    syntax = std::regex_replace(syntax, doubleOpener, "[ ");
    while (std::regex_search(syntax, innermostGroup)) syntax = std::regex_replace(syntax, innermostGroup, "");
    return syntax;
}

/// The version tag names the module, and a syntax line is the name and the args with the optional parts added.
Conventions redis(const std::string& module = "") {
    const std::string tag = module.empty() ? "<" : "<Redis Stack / " + module + " ";
    return [help = std::regex{"(?:(.+)\n)?" + tag + R"(\d+\.\d+\.\d+\+> [A-Z][ -~]+)"}](const QVCatalogEntry& row) {
        static const std::regex oneOrTwoWords{"[A-Z._-]+( [A-Z-]+)?"};
        EXPECT_TRUE(std::regex_match(row.name, oneOrTwoWords));
        EXPECT_THAT(row.args, testing::Not(testing::HasSubstr("[")));
        std::cmatch lines;
        ASSERT_TRUE(std::regex_match(row.description, lines, help)) << row.description;
        if (!lines[1].matched) return;
        const std::string required = withoutOptionalParts(lines[1]);
        EXPECT_NE(required, lines[1].str());
        EXPECT_EQ(required, row.name + std::string{*row.args == '\0' ? "" : " "} + row.args);
    };
}

void expectTable(Rows rows, const Table& expected) {
    ASSERT_EQ(rows.size(), expected.rows);
    std::set<std::string> callForms;
    Table found;
    for (const QVCatalogEntry& row : rows) {
        const std::string callForm = std::string{row.name} + ' ' + row.args;
        SCOPED_TRACE(callForm);
        EXPECT_TRUE(callForms.insert(callForm).second);
        expected.conventions(row);
        if (*row.args == '\0') ++found.withoutArgs;
        if (*row.description == '\0') ++found.withoutDescription;
        if (std::string_view(row.description).find('\n') != std::string_view::npos) ++found.withSyntaxLine;
    }
    EXPECT_EQ(found.withoutArgs, expected.withoutArgs);
    EXPECT_EQ(found.withoutDescription, expected.withoutDescription);
    EXPECT_EQ(found.withSyntaxLine, expected.withSyntaxLine);
}

/// An unclosed bracket or quote in a row would silently cost its word the snippet fields.
void expectFieldsWithinArguments(const QVWord& word) {
    SCOPED_TRACE(word.displayText);
    const bool takesArguments = !word.arguments.empty() && !word.arguments.starts_with("()");
    EXPECT_TRUE(!takesArguments || !word.placeholderRanges.empty());
    int64_t previousEnd = std::ssize(word.name);
    for (const QV::Range& range : word.placeholderRanges) {
        EXPECT_GT(range.start, previousEnd);
        EXPECT_GT(range.length, 0);
        previousEnd = range.end();
    }
    EXPECT_LE(previousEnd, std::ssize(word.displayText));
}

void expectVocabulary(const Vocabulary& expected) {
    const QVLanguage language = expected.language;
    const auto [statement, common, other] = keywordTiers(language);
    EXPECT_EQ((std::array{statement.size(), common.size(), other.size()}), expected.keywordTiers);
    EXPECT_EQ(operators(language).size(), expected.operators);
    expectTable(aggregates(language), expected.aggregates);
    EXPECT_EQ(aggregateNames(language).size(), expected.aggregates.rows);

    QVKeywordManager manager;
    size_t functionRows = 0;
    for (const auto& [number, table] : expected.functions) {
        SCOPED_TRACE(number);
        const QVWordCategory category{number};
        expectTable(functions(language, category), table);
        for (const QVWord* word : manager.functionWordList(language, category)) expectFieldsWithinArguments(*word);
        functionRows += table.rows;
    }
    EXPECT_EQ(functionNames(language).size(), functionRows);

    if (QV::isSqlDialect(language)) return; // Its one table answers for every category.
    for (int number = -1; number < 1000; ++number) {
        EXPECT_EQ(functions(language, QVWordCategory{number}).empty(), !expected.functions.contains(number)) << number;
    }
}

TEST(Catalogs, EveryTableHasItsCountsAndKeepsItsConventions) {
    const Conventions sentence = sql(R"(\.)");
    const Conventions sentenceOrFormula = sql("[. ]");
    const Conventions phrase = sql(R"([\w')\]>])");
    const Conventions bloom = redis("Bloom");
    // clang-format off
    const Vocabulary vocabularies[] = {
        {MySQL, {14, 37, 386}, {{2, {247, sentence}}}, {22, sentence}},
        {MariaDB, {14, 37, 388}, {{2, {254, sentence}}}, {22, sentence}},
        {PostgreSQL, {14, 38, 888}, {{2, {257, phrase}}}, {31, phrase}},
        {Oracle, {14, 28, 140}, {{2, {113, sentence, 5, 113}}}, {9, sentence}},
        {Dameng, {14, 30, 146}, {{2, {113, sentence, 5, 113}}}, {9, sentence}},
        {SQLite, {14, 23, 113}, {{2, {55, sentenceOrFormula, 0, 11}}}, {9, sentence}},
        {SQLServer, {14, 32, 265}, {{2, {141, sentence}}}, {14, sentence}},
        {Snowflake, {14, 38, 907}, {{2, {748, snowflake, 0, 0, 748}}}, {126, snowflake, 0, 0, 126}},
        {MongoDB, {2, 38, 0}, {
            {2, {52, mongo, 25, 8}}, {700, {72, mongo}},       {701, {66, mongo}},      {703, {39, mongo}},
            {704, {12, mongo}},      {705, {23, mongo}},       {706, {2, mongo}},       {707, {6, mongo}},
            {708, {10, mongo}},      {709, {17, mongo}},       {710, {40, mongo}},      {711, {6, mongo}},
            {712, {5, mongo, 1, 1}}, {713, {5, mongo, 1, 1}},  {714, {14, mongo}},      {715, {4, mongo}},
            {716, {4, mongo}},       {717, {4, mongo}},        {718, {11, mongo, 2}},   {719, {5, mongo, 2}},
            {720, {10, mongo, 3}},   {721, {7, mongo, 2}},     {722, {8, mongo}},       {723, {8, mongo, 2, 1}},
            {724, {45, mongo, 3}},   {725, {5, mongo, 2}},     {726, {54, mongo, 1}},   {727, {45, mongo, 8}},
            {728, {24, mongo, 9}},   {729, {17, mongo, 11}},   {730, {55, mongo, 4}},   {731, {12, mongo, 6}},
            {732, {37, mongo, 4}},   {733, {11, mongo}},       {734, {5, mongo}},       {735, {25, mongo}},
        }, {}, 214},
        {Redis, {}, {
            {2, {340, redis(), 90, 0, 175}},
            {800, {10, bloom, 0, 0, 5}},
            {801, {12, bloom, 0, 0, 4}},
            {802, {6, bloom, 0, 0, 3}},
            {803, {25, redis("JSON"), 1, 0, 19}},
            {804, {24, redis("Search"), 1, 0, 13}},
            {805, {4, redis("Search"), 0, 0, 2}},
            {806, {14, bloom, 0, 0, 9}},
            {807, {17, redis("TimeSeries"), 0, 0, 13}},
            {808, {7, bloom, 0, 0, 6}},
        }},
        {Json, {0, 3, 0}},
        {Java, {0, 62, 0}},
        {None}, {Css}, {Hypertext}, {Xml}, {Cpp}, {Concat}, {QVLanguage{-1}}, {QVLanguage{18}},
    };
    // clang-format on
    for (const Vocabulary& vocabulary : vocabularies) {
        SCOPED_TRACE(static_cast<int>(vocabulary.language));
        expectVocabulary(vocabulary);
    }
}

TEST(Catalogs, AnOptionalArgumentIsWrittenInBrackets) {
    for (const QVLanguage language : {Oracle, Dameng}) {
        for (const std::string_view name : {"CURRENT_TIMESTAMP", "LOCALTIMESTAMP"}) {
            const auto rows = functions(language, QVWordCategory{2});
            const auto row =
                std::ranges::find_if(rows, [&](const QVCatalogEntry& entry) { return entry.name == name; });
            ASSERT_NE(row, rows.end()) << name;
            EXPECT_EQ(std::string_view(row->args), "([precision])") << name;
        }
    }
}

/// Every name of a language, keywords, functions, aggregates and operators alike, in the language's own case.
std::set<std::string> namesOf(QVLanguage language, bool caseSensitive) {
    std::vector<std::string> names = keywordNames(language);
    std::ranges::copy(functionNames(language), std::back_inserter(names));
    std::ranges::copy(aggregateNames(language), std::back_inserter(names));
    for (const char* name : operators(language)) names.emplace_back(name);
    std::set<std::string> folded;
    for (const std::string& name : names) folded.insert(caseSensitive ? name : QV::Ascii::uppered(name));
    return folded;
}

/// Whether `word` is two or more of the other `names` written one after the other.
bool isJoined(const std::string& word, const std::set<std::string>& names) {
    std::vector<bool> reached(word.size() + 1);
    reached[0] = true;
    for (size_t start = 0; start < word.size(); ++start) {
        if (!reached[start]) continue;
        for (const std::string& name : names) {
            if (name != word && word.compare(start, name.size(), name) == 0) reached[start + name.size()] = true;
        }
    }
    return reached.back();
}

TEST(Catalogs, NoNameIsOtherNamesRunTogether) {
    // Each of these is a name of its language as its manual spells it, though other names of the language make it up.
    // clang-format off
    const std::set<std::string> mySql{
        "ADDDATE", "ADDTIME", "ASIN", "BINLOG", "CHARSET", "CHECKSUM", "DATETIME", "DAYNAME", "DISTINCTROW", "ELSEIF",
        "FULLTEXT", "IFNULL", "INOUT", "INSENSITIVE", "INTO", "ISNULL", "LOCALTIME", "LOCALTIMESTAMP", "LONGBLOB",
        "LONGTEXT", "MAXVALUE", "MEDIUMBLOB", "MEDIUMINT", "MEDIUMTEXT", "MONTHNAME", "NULLIF", "TABLESPACE",
        "TIMESTAMPADD", "WEEKDAY", "YEARWEEK"};
    const std::set<std::string> oracle{"ASIN", "CHARTOROWID", "FORALL", "INTO", "LNNVL", "NULLIF", "ROWIDTOCHAR"};
    const std::map<QVLanguage, std::set<std::string>> realNames{
        {MySQL, mySql},
        {MariaDB, mySql},
        {PostgreSQL, {
            "ASIN", "CHECKPOINT", "CREATEDB", "CREATEROLE", "CREATEUSER", "DATALINK", "DECFLOAT", "DLURLCOMPLETEONLY",
            "DLURLCOMPLETEWRITE", "DLURLPATHONLY", "DLURLPATHWRITE", "FOREACH", "GOTO", "INLINE", "INOUT",
            "INSENSITIVE", "INTO", "ISNULL", "ISOPEN", "JSONPATH", "LOCALTIME", "LOCALTIMESTAMP", "LOGIN", "MAXVALUE",
            "MINVALUE", "NOCREATEDB", "NOCREATEROLE", "NOCREATEUSER", "NOINHERIT", "NOLOGIN", "NOSUPERUSER",
            "NOTNULL", "NULLIF", "OFFSET", "PASSTHROUGH", "REFCURSOR", "REGOPERATOR", "SETOF", "SPECIFICTYPE",
            "SQLERROR", "SQLEXCEPTION", "SQLSTATE", "TABLESPACE", "TIMEOFDAY", "VALIDATOR", "WITHIN", "WITHOUT",
            "XMLATTRIBUTES", "XMLBINARY", "XMLCAST", "XMLCOMMENT", "XMLDOCUMENT", "XMLELEMENT", "XMLEXISTS",
            "XMLITERATE", "XMLPI", "XMLSCHEMA", "XMLTABLE", "XMLTEXT", "XMLVALIDATE"}},
        {Oracle, oracle},
        {Dameng, oracle},
        {SQLite, {"DATETIME", "IFNULL", "INTO", "ISNULL", "NOTNULL", "NULLIF"}},
        {SQLServer, {
            "ASIN", "CHARINDEX", "CHECKSUM", "CONTAINSTABLE", "DATEADD", "FORTRAN", "FREETEXTTABLE", "GETDATE", "GOTO",
            "INTO", "ISDATE", "ISNULL", "ISNUMERIC", "NOCHECK", "NULLIF", "SETUSER", "VARCHAR"}},
        {Snowflake, {
            "ASIN", "AUTOCOMMIT", "AUTOINCREMENT", "DATASET", "DATEADD", "DAYNAME", "DAYOFMONTH", "DIV0NULL", "ELSEIF",
            "GETDATE", "IFNULL", "INTO", "LOCALTIME", "LOCALTIMESTAMP", "MINHASH", "MONTHNAME", "NULLIF", "ST_XMAX",
            "ST_XMIN", "ST_YMAX", "ST_YMIN", "TABLESPACE", "TIMEADD", "TIMESTAMPADD", "TRUNCATECOLUMNS", "TYPEOF",
            "USERNAME", "WEEKOFYEAR", "XMLGET", "YEAROFWEEK"}},
        {MongoDB, {
            "export", "fromDate", "getDate", "getTimestamp", "getUTCDate", "imul", "indexOfArray", "isArray", "isNaN",
            "isNumber", "isObjectId", "itcount", "reverseArray", "setDate", "setUTCDate", "substr", "subtype",
            "toDateString", "typeof"}},
        {Redis, {
            "BRPOPLPUSH", "CLIENT TRACKINGINFO", "EXPIRETIME", "GETDEL", "GETSET", "PEXPIRETIME", "RPOPLPUSH"}},
        {Java, {}},
        {Json, {}},
    };
    // clang-format on
    for (const auto& [language, allowed] : realNames) {
        SCOPED_TRACE(static_cast<int>(language));
        const std::set<std::string> names = namesOf(language, language == MongoDB || language == Java);
        std::set<std::string> joined;
        std::ranges::copy_if(names, std::inserter(joined, joined.end()),
                             [&](const std::string& name) { return isJoined(name, names); });
        std::vector<std::string> runTogether;
        std::vector<std::string> noLongerJoined;
        std::ranges::set_difference(joined, allowed, std::back_inserter(runTogether));
        std::ranges::set_difference(allowed, joined, std::back_inserter(noLongerJoined));
        EXPECT_THAT(runTogether, testing::IsEmpty());
        EXPECT_THAT(noLongerJoined, testing::IsEmpty());
    }
}

TEST(Catalogs, NameListsKeepTheOrderAndSpellingOfTheTables) {
    struct Run {
        std::vector<std::string> names;
        size_t start;
        std::vector<std::string> expected;
    };
    const Run table[] = {
        {keywordNames(MySQL), 13, {"WHERE", "AGGREGATE"}},
        {keywordNames(MariaDB), 68, {"BIT", "BOOL", "BOOLEAN", "BOTH"}},
        {keywordNames(Dameng), 31, {"LEFT JOIN", "LIMIT", "OFFSET", "PIVOT"}},
        {keywordNames(Dameng), 82, {"EXCLUSIVE", "EXECUTE", "EXIT", "EXPLAIN", "FAST", "FETCH"}},
        {keywordNames(Snowflake), 159, {"BEGIN"}},
        {keywordNames(Json), 0, {"TRUE", "FALSE", "NULL"}},
        {functionNames(MySQL), 195, {"STR_TO_DATE", "STRING_TO_VECTOR", "SUBDATE", "SUBDATE"}},
        {functionNames(MariaDB), 244, {"VEC_FromText", "VEC_ToText", "VERSION"}},
        {functionNames(Snowflake), 293, {"LAG ", "LAST_DAY"}},
        {functionNames(MongoDB), 430, {"abortTransaction"}},
        {functionNames(MongoDB), 440, {"startTransaction", "avg"}},
        {functionNames(Redis), 339, {"ZUNIONSTORE", "BF.ADD"}},
    };
    for (const auto& [names, start, expected] : table) {
        ASSERT_LE(start + expected.size(), names.size());
        EXPECT_THAT(std::span(names).subspan(start, expected.size()), ElementsAreArray(expected));
    }
}

} // namespace
