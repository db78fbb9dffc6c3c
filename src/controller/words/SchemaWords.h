#pragma once

#include "catalogs/QVWordKind.h"
#include "core/Hash.h"

#include <cstdint>
#include <set>
#include <string>

/// What the words for schema objects have in common, whether the host registers them or its parser suggests them.
namespace QV::SchemaWords {

constexpr QVWordKind otherObjectKind{6}; ///< Of a type that has no kind of its own.
constexpr QVWordKind databaseKind{10};
constexpr QVWordKind schemaKind{11};
constexpr QVWordKind fieldKind{13};
constexpr QVWordKind tableKind{14};
constexpr QVWordKind viewKind{15};
constexpr QVWordKind routineKind{16}; ///< Inserted with its arguments, as snippet fields.
constexpr QVWordKind packageKind{17};
constexpr QVWordKind materializedViewKind{19};
constexpr QVWordKind localNameKind{20}; ///< Declared in the text itself.

/// The tag of the objects in this catalog and schema; either may be empty.
inline uint64_t scopeTag(const std::string& catalog, const std::string& schema) {
    return fnv1a((catalog.empty() ? "" : "C(" + catalog + ")") + (schema.empty() ? "" : "S(" + schema + ")"));
}

inline std::set<uint64_t> tagsOf(QVWordKind kind, uint64_t containerTag) {
    constexpr uint64_t anySchema = 1;
    if (kind == fieldKind) return {};
    return {kind == schemaKind ? anySchema : containerTag};
}

} // namespace QV::SchemaWords
