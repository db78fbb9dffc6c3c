// The numbers that the public header names are the library's own.

#include "qv/qv.h"

#include "catalogs/QVWordCategory.h"
#include "controller/words/SchemaWords.h"
#include "core/QVLanguage.h"
#include "module/ReservedNumbers.h"

#include <type_traits>

namespace {

template <class Enumeration>
constexpr auto number(Enumeration value) {
    return static_cast<std::underlying_type_t<Enumeration>>(value);
}

} // namespace

static_assert(QV_LANGUAGE_NONE == number(QVLanguage::None));
static_assert(QV_LANGUAGE_MYSQL == number(QVLanguage::MySQL));
static_assert(QV_LANGUAGE_POSTGRESQL == number(QVLanguage::PostgreSQL));
static_assert(QV_LANGUAGE_ORACLE == number(QVLanguage::Oracle));
static_assert(QV_LANGUAGE_SQLITE == number(QVLanguage::SQLite));
static_assert(QV_LANGUAGE_SQL_SERVER == number(QVLanguage::SQLServer));
static_assert(QV_LANGUAGE_MARIADB == number(QVLanguage::MariaDB));
static_assert(QV_LANGUAGE_MONGODB == number(QVLanguage::MongoDB));
static_assert(QV_LANGUAGE_REDIS == number(QVLanguage::Redis));
static_assert(QV_LANGUAGE_SNOWFLAKE == number(QVLanguage::Snowflake));
static_assert(QV_LANGUAGE_DAMENG == number(QVLanguage::Dameng));
static_assert(QV_LANGUAGE_CSS == number(QVLanguage::Css));
static_assert(QV_LANGUAGE_HTML == number(QVLanguage::Hypertext));
static_assert(QV_LANGUAGE_XML == number(QVLanguage::Xml));
static_assert(QV_LANGUAGE_JSON == number(QVLanguage::Json));
static_assert(QV_LANGUAGE_JAVA == number(QVLanguage::Java));
static_assert(QV_LANGUAGE_CPP == number(QVLanguage::Cpp));
static_assert(QV_LANGUAGE_CONCAT == number(QVLanguage::Concat));

static_assert(QV_WORD_STATEMENT_KEYWORD == number(QVWordKind::StatementKeyword));
static_assert(QV_WORD_KEYWORD == number(QVWordKind::Keyword));
static_assert(QV_WORD_OTHER_KEYWORD == number(QVWordKind::OtherKeyword));
static_assert(QV_WORD_FUNCTION == number(QVWordKind::Function));
static_assert(QV_WORD_AGGREGATE == number(QVWordKind::Aggregate));
static_assert(QV_WORD_OTHER_OBJECT == number(QV::SchemaWords::otherObjectKind));
static_assert(QV_WORD_DATABASE == number(QV::SchemaWords::databaseKind));
static_assert(QV_WORD_SCHEMA == number(QV::SchemaWords::schemaKind));
static_assert(QV_WORD_FIELD == number(QV::SchemaWords::fieldKind));
static_assert(QV_WORD_TABLE == number(QV::SchemaWords::tableKind));
static_assert(QV_WORD_VIEW == number(QV::SchemaWords::viewKind));
static_assert(QV_WORD_ROUTINE == number(QV::SchemaWords::routineKind));
static_assert(QV_WORD_PACKAGE == number(QV::SchemaWords::packageKind));
static_assert(QV_WORD_MATERIALIZED_VIEW == number(QV::SchemaWords::materializedViewKind));
static_assert(QV_WORD_LOCAL_NAME == number(QV::SchemaWords::localNameKind));

static_assert(QV_CATEGORY_KEYWORDS == number(QVWordCategory::Keywords));
static_assert(QV_CATEGORY_FUNCTIONS == number(QVWordCategory::Functions));
static_assert(QV_CATEGORY_MONGODB_DATABASE == number(QVWordCategory::MongoDatabase));
static_assert(QV_CATEGORY_MONGODB_COLLECTION == number(QVWordCategory::MongoCollection));
static_assert(QV_CATEGORY_MONGODB_CURSOR == number(QVWordCategory::MongoCursor));
static_assert(QV_CATEGORY_MONGODB_EXPLAINABLE == number(QVWordCategory::MongoExplainable));
static_assert(QV_CATEGORY_MONGODB_EXPLAIN_CURSOR == number(QVWordCategory::MongoExplainCursor));
static_assert(QV_CATEGORY_MONGODB_WRITE_RESULT == number(QVWordCategory::MongoWriteResult));
static_assert(QV_CATEGORY_MONGODB_BULK == number(QVWordCategory::MongoBulk));
static_assert(QV_CATEGORY_MONGODB_BULK_FIND == number(QVWordCategory::MongoBulkFind));
static_assert(QV_CATEGORY_MONGODB_REPLICA_SET == number(QVWordCategory::MongoReplicaSet));
static_assert(QV_CATEGORY_MONGODB_SHARDING == number(QVWordCategory::MongoSharding));
static_assert(QV_CATEGORY_MONGODB_PLAN_CACHE == number(QVWordCategory::MongoPlanCache));
static_assert(QV_CATEGORY_MONGODB_SINGLETON_A == number(QVWordCategory::MongoSingletonA));
static_assert(QV_CATEGORY_MONGODB_SINGLETON_B == number(QVWordCategory::MongoSingletonB));
static_assert(QV_CATEGORY_MONGODB_CONNECTION == number(QVWordCategory::MongoConnection));
static_assert(QV_CATEGORY_MONGODB_VALUE_WRAPPER_A == number(QVWordCategory::MongoValueWrapperA));
static_assert(QV_CATEGORY_MONGODB_VALUE_WRAPPER_B == number(QVWordCategory::MongoValueWrapperB));
static_assert(QV_CATEGORY_MONGODB_VALUE_WRAPPER_C == number(QVWordCategory::MongoValueWrapperC));
static_assert(QV_CATEGORY_MONGODB_OBJECT_ID == number(QVWordCategory::MongoObjectId));
static_assert(QV_CATEGORY_MONGODB_CODE == number(QVWordCategory::MongoCode));
static_assert(QV_CATEGORY_MONGODB_DBREF == number(QVWordCategory::MongoDBRef));
static_assert(QV_CATEGORY_MONGODB_DBPOINTER == number(QVWordCategory::MongoDBPointer));
static_assert(QV_CATEGORY_MONGODB_BINDATA == number(QVWordCategory::MongoBinData));
static_assert(QV_CATEGORY_MONGODB_TIMESTAMP == number(QVWordCategory::MongoTimestamp));
static_assert(QV_CATEGORY_MONGODB_ARRAY == number(QVWordCategory::MongoArray));
static_assert(QV_CATEGORY_MONGODB_BOOLEAN == number(QVWordCategory::MongoBoolean));
static_assert(QV_CATEGORY_MONGODB_DATE == number(QVWordCategory::MongoDate));
static_assert(QV_CATEGORY_MONGODB_MATH == number(QVWordCategory::MongoMath));
static_assert(QV_CATEGORY_MONGODB_NUMBER == number(QVWordCategory::MongoNumber));
static_assert(QV_CATEGORY_MONGODB_REGEXP == number(QVWordCategory::MongoRegExp));
static_assert(QV_CATEGORY_MONGODB_STRING == number(QVWordCategory::MongoString));
static_assert(QV_CATEGORY_MONGODB_FUNCTION == number(QVWordCategory::MongoFunction));
static_assert(QV_CATEGORY_MONGODB_OBJECT == number(QVWordCategory::MongoObject));
static_assert(QV_CATEGORY_MONGODB_SESSION == number(QVWordCategory::MongoSession));
static_assert(QV_CATEGORY_MONGODB_NUMBER_VALUE == number(QVWordCategory::MongoNumberValue));
static_assert(QV_CATEGORY_MONGODB_STRING_VALUE == number(QVWordCategory::MongoStringValue));
static_assert(QV_CATEGORY_MONGODB_OPERATORS == number(QVWordCategory::MongoOperators));
static_assert(QV_CATEGORY_REDIS_BLOOM == number(QVWordCategory::RedisBloom));
static_assert(QV_CATEGORY_REDIS_CUCKOO == number(QVWordCategory::RedisCuckoo));
static_assert(QV_CATEGORY_REDIS_COUNT_MIN_SKETCH == number(QVWordCategory::RedisCountMinSketch));
static_assert(QV_CATEGORY_REDIS_JSON == number(QVWordCategory::RedisJson));
static_assert(QV_CATEGORY_REDIS_SEARCH == number(QVWordCategory::RedisSearch));
static_assert(QV_CATEGORY_REDIS_SUGGESTION == number(QVWordCategory::RedisSuggestion));
static_assert(QV_CATEGORY_REDIS_TDIGEST == number(QVWordCategory::RedisTDigest));
static_assert(QV_CATEGORY_REDIS_TIME_SERIES == number(QVWordCategory::RedisTimeSeries));
static_assert(QV_CATEGORY_REDIS_TOPK == number(QVWordCategory::RedisTopK));

static_assert(QV_BREAKPOINT_DOT == QV::Marker::firstBreakpoint);
static_assert(QV_BREAKPOINT_RING == QV::Marker::lastBreakpoint);
