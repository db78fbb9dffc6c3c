#include "lexers/LexerCatalogue.h"

#include "lexers/ConcatLexer.h"
#include "lexers/LexerJava.h"
#include "lexers/LexerMONGODB.h"
#include "lexers/ProxyLexer.h"
#include "lexers/QVLexerModule.h"
#include "lexers/SqlFolders.h"
#include "lexers/SqlLexers.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

extern const Lexilla::LexerModule lmCss, lmHTML, lmJSON, lmPHPSCRIPT, lmXML, lmCPP;

namespace {

using namespace QVSciLexer;
using Lexilla::LexerModule;
using Catalogue = std::vector<std::unique_ptr<const QVLexerModule>>;

constexpr const char* noWordListDesc[] = {nullptr};
constexpr const char* sqlWordListDesc[] = {"Keywords", "Functions", "Aggregates", nullptr};
constexpr const char* javaWordListDesc[] = {"Primary keywords and identifiers", "Secondary keywords and identifiers",
                                            nullptr};
/// The lists of the C++ lexer.
constexpr const char* mongoDbWordListDesc[] = {"Primary keywords and identifiers",
                                               "Secondary keywords and identifiers",
                                               "Documentation comment keywords",
                                               "Global classes and typedefs",
                                               "Preprocessor definitions",
                                               "Task marker and error marker keywords",
                                               nullptr};

const LexerModule lmTessylJava(noIdentifier, LexerJava::LexerFactoryJava, LexerJava::name, javaWordListDesc);
const LexerModule lmTessylConcat(noIdentifier, ColouriseConcatDoc, "tessyl:CONCAT", nullptr, noWordListDesc);
const LexerModule lmTessylMongoDb(noIdentifier, LexerMONGODB::LexerFactoryMONGODB, LexerMONGODB::name,
                                  mongoDbWordListDesc);
const LexerModule lmTessylMsSql(noIdentifier, ColouriseMsSqlDoc, "tessyl:MSSQL", FoldMsSqlDoc, sqlWordListDesc);
const LexerModule lmTessylMySql(noIdentifier, ColouriseMySqlDoc, "tessyl:MYSQL", FoldMySqlDoc, sqlWordListDesc);
const LexerModule lmTessylMariaDb(noIdentifier, ColouriseMySqlDoc, "tessyl:MARIADB", FoldMySqlDoc, sqlWordListDesc);
const LexerModule lmTessylOra(noIdentifier, ColouriseOraDoc, "tessyl:ORA", FoldOraDoc, sqlWordListDesc);
const LexerModule lmTessylDameng(noIdentifier, ColouriseDamengDoc, "tessyl:DAMENG", FoldOraDoc, sqlWordListDesc);
const LexerModule lmTessylPgSql(noIdentifier, ColourisePgDoc, "tessyl:PGSQL", FoldSqlDoc, sqlWordListDesc);
const LexerModule lmTessylSnowflake(noIdentifier, ColouriseSnowflakeDoc, "tessyl:SNOWFLAKE", FoldSqlDoc,
                                    sqlWordListDesc);
const LexerModule lmTessylSqlite(noIdentifier, ColouriseSqliteDoc, "tessyl:SQLITE", FoldSqlDoc, sqlWordListDesc);

/// Clients see the order, as the index of each lexer.
Catalogue buildCatalogue() {
    Catalogue modules;
    for (const LexerModule* record : {&lmCss, &lmHTML, &lmJSON, &lmPHPSCRIPT, &lmXML, &lmCPP, &lmTessylJava}) {
        modules.push_back(std::make_unique<QVLexerModule>(*record));
    }
    modules.push_back(std::make_unique<QVLexerModule>(lmTessylConcat, /*onlyLineEnds=*/true));
    modules.push_back(std::make_unique<QVLexerModule>(lmTessylMongoDb));
    const std::pair<const LexerModule*, const SqlDialect*> sqlModules[] = {
        {&lmTessylMsSql, &SqlDialects::sqlServer},     {&lmTessylMySql, &SqlDialects::mySql},
        {&lmTessylMariaDb, &SqlDialects::mySql},       {&lmTessylOra, &SqlDialects::oracle},
        {&lmTessylDameng, &SqlDialects::dameng},       {&lmTessylPgSql, &SqlDialects::postgreSql},
        {&lmTessylSnowflake, &SqlDialects::snowflake}, {&lmTessylSqlite, &SqlDialects::sqlite}};
    for (const auto& [record, dialect] : sqlModules)
        modules.push_back(std::make_unique<SqlLexerModule>(*record, *dialect));
    modules.push_back(std::make_unique<Proxy::ProxyLexerModule>("tessyl.proxy:REDIS", QVLanguage::Redis));
    return modules;
}

/// Built on first use, because Lexilla's records are initialised at load in no known order.
const Catalogue& catalogue() {
    static const Catalogue modules = buildCatalogue();
    return modules;
}

const QVLexerModule* moduleAt(unsigned int index) {
    return index < catalogue().size() ? catalogue()[index].get() : nullptr;
}

} // namespace

int GetLexerCount() {
    return static_cast<int>(catalogue().size());
}

void GetLexerName(unsigned int index, char* name, int buflength) {
    if (name == nullptr) return;
    *name = '\0';
    const QVLexerModule* entry = moduleAt(index);
    if (entry == nullptr) return;
    const std::string_view lexerName = entry->languageName;
    if (buflength > std::ssize(lexerName)) *std::ranges::copy(lexerName, name).out = '\0';
}

QVLexerFactory GetLexerFactory(unsigned int index) {
    const QVLexerModule* entry = moduleAt(index);
    return entry != nullptr ? entry->factory() : nullptr;
}

Scintilla::ILexer5* CreateLexer(const char* name) {
    if (name == nullptr) return nullptr;
    for (const auto& entry : catalogue()) {
        if (std::string_view(name) == entry->languageName) return entry->Create();
    }
    return nullptr;
}

const char* LexerNameFromID(int identifier) {
    for (const auto& entry : catalogue()) {
        if (entry->GetLanguage() == identifier) return entry->languageName;
    }
    return nullptr;
}

const char* GetLibraryPropertyNames() {
    return "";
}

void SetLibraryProperty(const char* /*key*/, const char* /*value*/) {}

const char* GetNameSpace() {
    return "lexilla";
}
