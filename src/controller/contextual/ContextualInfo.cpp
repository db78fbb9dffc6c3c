// The parse result, the edits that have overtaken it, and the events of the module.

#include "controller/contextual/ContextualInfo.h"

#include "controller/QVController.h"
#include "core/Defer.h"
#include "core/Utf8.h"
#include "module/Keys.h"
#include "platform/IdentifierQuoting.h"

#include <algorithm>

namespace QV {
namespace {

int64_t mainCaret(IQVModule& editor) {
    QVControllerSection::Selection& selection = *editor.selection();
    return selection.caret(selection.mainSelection().index);
}

} // namespace

void ContextualInfo::init() {
    defineStyles();
    noteEdit(0);
}

int64_t ContextualInfo::modifiedFrom() const {
    return parseResult ? static_cast<int64_t>(firstModified) : 0;
}

void ContextualInfo::resetModified() {
    firstModified = unedited;
    staleFrom = unedited;
    editedDuringParse = unedited;
}

void ContextualInfo::markModifiedFromStart() {
    firstModified = 0;
    staleFrom.reset();
}

void ContextualInfo::updateParseResult(const KR5ParseResult* result) {
    Defer liftLimit([this] { staleFrom.reset(); });
    if (result == parseResult) return;

    parseResult = result;
    for (auto& index : occurrences) index.reset();
    if (result) editedSinceResult = std::exchange(editedDuringParse, std::nullopt).value_or(unedited);
    markIdentifierSelection(mainCaret(controller.module()));
    markIssues();
    // Before the host hears of anything, because it may answer by beginning its next parse.
    liftLimit.run();

    redrawHoverLink((modifierState & Modifier::ctrl) != 0);
    updateInfoAtPointer(modifierState == Modifier::none);
}

void ContextualInfo::clear() {
    noteEdit(0);
    markModifiedFromStart();
    updateParseResult(nullptr);
}

uint32_t ContextualInfo::uiState() const {
    return (shownItems.empty() ? 0 : infoShown) | (linkActive ? linkShown : 0);
}

void ContextualInfo::noteEdit(uint64_t position) {
    firstModified = std::min(firstModified, position);
    editedSinceResult = std::min(editedSinceResult, position);
    for (std::optional<uint64_t>* lowest : {&staleFrom, &editedDuringParse, &editedDuringRename}) {
        if (*lowest) *lowest = std::min(**lowest, position);
    }
}

void ContextualInfo::onSelectionChanged() {
    if (parseResult) markIdentifierSelection(mainCaret(controller.module()));
}

void ContextualInfo::onModifiersChanged(uint32_t modifiers) {
    modifierState = modifiers;
    redrawHoverLink((modifiers & Modifier::ctrl) != 0);
    updateInfoAtPointer(modifiers == Modifier::none);
}

bool ContextualInfo::onMouseMove(int64_t position, uint32_t modifiers) {
    pointerPosition = position;
    modifierState = modifiers;
    if (modifiers == Modifier::none) updateInfoAtPointer(true);
    redrawHoverLink(modifiers == Modifier::ctrl);
    return linkActive;
}

bool ContextualInfo::onMouseClick() {
    const Group* group = linkActive ? occurrenceAt(pointerPosition).first : nullptr;
    if (!group) return false;
    if (group->isAlias) {
        gotoDeclaration(pointerPosition);
        return true;
    }
    IQVKR5UIListener* listener = controller.getKR5UIListener();
    if (!listener) return false;
    listener->onLinkActivated(&controller, infoAtPos(pointerPosition), pointerPosition);
    return true;
}

QVIssueLevel ContextualInfo::levelOf(const KR5ParseResult::Issue& issue) {
    switch (issue.severity) {
    case KR5ParseResult::Issue::error: return QV_ISSUE_ERROR;
    case KR5ParseResult::Issue::warning:
    case KR5ParseResult::Issue::semanticWarning: return QV_ISSUE_WARNING;
    default: return QV_ISSUE_OTHER;
    }
}

KR5ConnType ContextualInfo::toKR5ConnType(QVLanguage language) {
    switch (language) {
    case QVLanguage::MySQL: return KR5ConnType::MySQL;
    case QVLanguage::PostgreSQL: return KR5ConnType::PostgreSQL;
    case QVLanguage::Oracle: return KR5ConnType::Oracle;
    case QVLanguage::SQLite: return KR5ConnType::SQLite;
    case QVLanguage::SQLServer: return KR5ConnType::SQLServer;
    case QVLanguage::MariaDB: return KR5ConnType::MariaDB;
    case QVLanguage::MongoDB: return KR5ConnType::MongoDB;
    case QVLanguage::Redis: return KR5ConnType::Redis;
    case QVLanguage::Snowflake: return KR5ConnType::Snowflake;
    case QVLanguage::Dameng: return KR5ConnType::Dameng;
    default: return KR5ConnType::Unknown;
    }
}

std::string ContextualInfo::quoted(const std::string& name) const {
    return KR5Helper::Semantic::quote(toKR5ConnType(controller.module().getLanguage()), name, /*onlyIfNeeded=*/true);
}

KR5ParseResult_helper::GroupAndMember ContextualInfo::occurrenceAt(int64_t position, bool includeUnnamed) const {
    if (!parseResult) return {};
    // Both the caret and the pointer stand between characters, so the end of a name still touches it.
    std::optional<KR5ParseResult_helper::OccurrenceIndex>& index = occurrences[includeUnnamed ? 1 : 0];
    if (!index) index.emplace(parseResult->groups, includeUnnamed);
    return index->find(position, /*includeEnd=*/true);
}

Range ContextualInfo::clipToText(KR5ParseResult::Range range) const {
    const auto textLength = static_cast<uint64_t>(controller.module().getTextLength());
    const uint64_t start = std::min(range.start, textLength);
    return {static_cast<int64_t>(start), static_cast<int64_t>(std::min(range.length, textLength - start))};
}

int64_t ContextualInfo::lastCharacterStart() const {
    QVControllerSection::TextControl& text = *controller.module().textControl();
    const int64_t length = text.getTextLength();
    if (length == 0) return -1;
    const int64_t tailStart = std::max<int64_t>(length - int64_t{Utf8::maxWidth}, 0);
    const std::string tail = text.getTextInRange(tailStart, length - tailStart);
    return tailStart + static_cast<int64_t>(Utf8::characterStart(tail, tail.size() - 1));
}

} // namespace QV
