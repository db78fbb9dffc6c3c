#include "api/WordRecord.h"

#include "controller/words/PlaceholderCalculators.h"
#include "controller/words/SchemaWords.h"

#include <utility>

namespace QV {
namespace {

std::string text(const char* field) {
    return field ? field : "";
}

std::string scopeOf(const QVWordRecord& record, QVWordKind kind) {
    if (kind == SchemaWords::fieldKind) return text(record.schema) + "." + text(record.extra);
    return text(kind == SchemaWords::schemaKind ? record.catalog : record.schema);
}

} // namespace

void addWordRecord(const QVWordRecord& record, IQVKeywordPreparator& preparator) {
    if (record.kind <= 0) return;
    const auto kind = static_cast<QVWordKind>(record.kind);
    std::string label = text(record.label);
    std::string arguments = text(record.arguments);
    std::vector<Range> placeholders;
    if (kind == SchemaWords::routineKind) {
        if (label.empty()) label = text(record.name);
        arguments = "(" + arguments + ")";
        QVTools::QVFunctionArgsPlaceholderCalculator calculator;
        calculator.setOffset(std::ssize(label));
        calculator.calculate(arguments.c_str(), placeholders);
        label += arguments;
    }
    const uint64_t container = SchemaWords::scopeTag(text(record.catalog), text(record.schema));
    preparator.addWord(kind, text(record.name), std::move(label), std::move(arguments), scopeOf(record, kind), "",
                       SchemaWords::tagsOf(kind, container), std::move(placeholders));
}

} // namespace QV
