// The parser's suggestions, as a word list of completion.

#include "controller/contextual/ContextualInfo.h"

#include "controller/QVController.h"
#include "controller/words/PlaceholderCalculators.h"
#include "controller/words/QVkeywordPreparator.h"
#include "controller/words/SchemaWords.h"
#include "core/Hash.h"
#include "core/QVTools.h"

#include <map>
#include <memory>
#include <utility>

namespace QV {
namespace {

constexpr int32_t schemaWordListId = 0x10000;
constexpr uint32_t preferredScopePriority = 170'000;

/// The kinds that fit only into an expression, with their scores there. Elsewhere they score 0.
constexpr std::pair<QVWordKind, uint32_t> expressionKindScores[] = {
    {SchemaWords::fieldKind, 30'000}, {SchemaWords::packageKind, 20'000}, {QVWordKind::Aggregate, 20'000}};

/// The kinds of the object types whose sub-type does not matter.
const std::map<libkr5NodeType, QVWordKind> suggestionTypeWordKinds = {
    {libkr5NodeType::Database, SchemaWords::databaseKind}, {libkr5NodeType::Schema, SchemaWords::schemaKind},
    {libkr5NodeType::Function, SchemaWords::routineKind},  {libkr5NodeType::Procedure, SchemaWords::routineKind},
    {libkr5NodeType::Package, SchemaWords::packageKind},   {libkr5NodeType::Cursor, SchemaWords::localNameKind},
    {libkr5NodeType::Label, SchemaWords::localNameKind},
};

QVWordKind wordKindOf(const KR5AutoCompleteSuggestion::Item& item) {
    using enum libkr5SubNodeType;
    if (item.type == libkr5NodeType::Table) {
        if (item.subType == View) return SchemaWords::viewKind;
        return item.subType == MaterializedView ? SchemaWords::materializedViewKind : SchemaWords::tableKind;
    }
    if (item.type == libkr5NodeType::Column) {
        const bool local = item.subType == Variable || item.subType == Parameter || item.subType == Constant;
        return local ? SchemaWords::localNameKind : SchemaWords::fieldKind;
    }
    const auto found = suggestionTypeWordKinds.find(item.type);
    return found == suggestionTypeWordKinds.end() ? SchemaWords::otherObjectKind : found->second;
}

/// A path of one name is a schema; a longer one begins with a catalog and a schema.
/// Unlike in `scopeTag`, an empty name counts.
uint64_t containerTag(const KR5AutoCompleteSuggestion::Path& path) {
    if (path.size() >= 2) return fnv1a("C(" + path[0] + ")S(" + path[1] + ")");
    return fnv1a(path.empty() ? "" : "S(" + path[0] + ")");
}

std::string scopeOf(const KR5AutoCompleteSuggestion::Path& path) {
    return joined(path, ".");
}

void addWord(IQVKeywordPreparator& preparator, const KR5AutoCompleteSuggestion::Item& item, std::string displayText) {
    const QVWordKind kind = wordKindOf(item);
    std::vector<Range> placeholders;
    if (kind == SchemaWords::routineKind) {
        const std::string argumentList = "(" + item.arguments + ")";
        displayText = item.name + argumentList;
        QVTools::QVFunctionArgsPlaceholderCalculator calculator;
        calculator.setOffset(std::ssize(item.name));
        calculator.calculate(argumentList.c_str(), placeholders);
    }
    preparator.addWord(kind, item.name, std::move(displayText), item.arguments, scopeOf(item.path), "",
                       SchemaWords::tagsOf(kind, containerTag(item.path)), std::move(placeholders));
}

} // namespace

void ContextualInfo::updateAutoCompleteSuggestion(const KR5AutoCompleteSuggestion* suggestion) {
    if (!suggestion) return;

    auto preparator = std::make_unique<QVkeywordPreparator>();
    for (const KR5AutoCompleteSuggestion::Item& item : suggestion->items) addWord(*preparator, item, quoted(item.name));
    controller.registerWordList(std::move(preparator), schemaWordListId);

    controller.clearWordPriorities();
    for (const KR5AutoCompleteSuggestion::Path& path : suggestion->scopes) {
        controller.setWordPriority(scopeOf(path), preferredScopePriority);
    }

    controller.resetListEnabled();
    if (!suggestion->othersAllowed) controller.disableListsExcept(schemaWordListId);

    const bool fieldDesired = KR5AutoCompleteSuggestion_helper::isFieldDesired(*suggestion);
    for (const auto& [kind, score] : expressionKindScores) controller.setKindScore(kind, fieldDesired ? score : 0);
}

} // namespace QV
