// What the host is told about the text under the pointer.

#include "controller/contextual/ContextualInfo.h"

#include "controller/QVController.h"
#include "core/Hash.h"

#include <algorithm>
#include <concepts>
#include <set>

namespace QV {
namespace {

using Identifier = IQVKR5UIListener::Identifier_t;
using KR5ParseResult_helper::nodeTypeString;

/// Null when the group lacks the attribute. Throws std::bad_any_cast for a value of another type.
template <class Value>
const Value* attributeOf(const KR5ParseResult::IdentificalIDGroup& group, const char* key) {
    const auto found = group.attributes.find(key);
    return found == group.attributes.end() ? nullptr : &std::any_cast<const Value&>(found->second);
}

/// The end of the chain of aliases, or the group with which it returns into itself.
const KR5ParseResult::IdentificalIDGroup& resolveAlias(const KR5ParseResult::IdentificalIDGroup& start) {
    std::set<const void*> visited;
    const auto* group = &start;
    while (group->isAlias && group->aliasTarget && visited.insert(group).second) group = group->aliasTarget;
    return *group;
}

uint64_t hashOfNumber(std::integral auto number) {
    return fnv1a({reinterpret_cast<const char*>(&number), sizeof number});
}

} // namespace

void ContextualInfo::updateInfoAtPointer(bool wanted) {
    IQVKR5UIListener* listener = controller.getKR5UIListener();
    if (!listener) return;
    const std::vector<Item> items = wanted ? infoAtPos(pointerPosition) : std::vector<Item>();
    if (rememberShownInfo(items)) listener->onInfoAtPos(&controller, items, pointerPosition);
}

void ContextualInfo::withdrawInfo() {
    shownItems.clear();
    // Position 0 says nothing about where: the text under the pointer has changed.
    if (IQVKR5UIListener* listener = controller.getKR5UIListener()) listener->onInfoAtPos(&controller, {}, 0);
}

std::vector<ContextualInfo::Item> ContextualInfo::infoAtPos(int64_t position) const {
    if (!parseResult) return {};

    const KR5ParseResult::Issue* issue = KR5ParseResult_helper::findIssue(parseResult->issues, position);
    // An issue at the end of the text is marked on the last character.
    if (!issue && position == lastCharacterStart()) {
        issue = KR5ParseResult_helper::findIssue(parseResult->issues, controller.module().getTextLength());
    }
    if (issue) {
        const auto [first, second] =
            KR5ParseResult_helper::rangeAtPos(parseResult->ranges, static_cast<int64_t>(issue->start));
        return {IQVKR5UIListener::Issue_t{levelOf(*issue), issue->start, issue->length, first, second, issue->message}};
    }

    const auto [group, occurrence] = occurrenceAt(position);
    if (!group) return {};
    if (std::optional<Identifier> identifier = describe(*group, *occurrence)) return {std::move(*identifier)};
    return {};
}

std::optional<Identifier> ContextualInfo::describe(const Group& group, const Occurrence& occurrence) {
    const Group& root = resolveAlias(group);
    std::map<uint64_t, PathStep> steps = collectGroups(root);
    if (steps.size() != 1) return std::nullopt;

    Identifier identifier{.start = occurrence.markRange.start,
                          .length = occurrence.markRange.length,
                          .name = group.name,
                          .type = group.isAlias ? "ALIAS" : nodeTypeString(root.nodeType, root.subNodeType)};
    if (const auto* comment = attributeOf<std::string>(group, KR5ParseResult::commentKey)) {
        identifier.comment = *comment;
    }

    // From the name outwards, until a step has no qualifier or comes round again.
    std::set<std::pair<const Group*, uint64_t>> visited;
    for (auto found = steps.begin(); found != steps.end();) {
        const PathStep step = found->second;
        if (!visited.emplace(step.source, found->first).second) break;
        if (step.reference != 0) {
            const Group& source = *step.source;
            identifier.path.push_back(
                {source.name, nodeTypeString(source.nodeType, source.subNodeType), step.reference});
        }
        if (!step.qualifier) break;
        steps = collectGroups(*step.qualifier);
        found = steps.find(step.qualifierCandidate);
    }
    std::ranges::reverse(identifier.path);
    return identifier;
}

std::map<uint64_t, ContextualInfo::PathStep> ContextualInfo::collectGroups(const Group& group) {
    const auto* selector = attributeOf<KR5ParseResult::PathSelector>(group, KR5ParseResult::pathSelectorKey);
    if (!selector) return {};
    const auto* references = attributeOf<KR5ParseResult::ModelReferences>(group, KR5ParseResult::modelReferencesKey);

    std::map<uint64_t, PathStep> steps;
    for (const auto& [qualifier, candidate] : *selector) {
        const void* reference = references && references->contains(candidate) ? references->at(candidate) : nullptr;
        steps[candidate] = {qualifier.first, qualifier.second, &group, reinterpret_cast<uintptr_t>(reference)};
    }
    return steps;
}

bool ContextualInfo::rememberShownInfo(const std::vector<Item>& items) {
    std::unordered_set<uint64_t> hashes;
    for (const Item& item : items) {
        const auto* identifier = std::get_if<Identifier>(&item);
        hashes.insert(identifier ? hashIdentifier(*identifier) : hashIssue(std::get<IQVKR5UIListener::Issue_t>(item)));
    }
    if (hashes == shownItems) return false;
    shownItems = std::move(hashes);
    return true;
}

uint64_t ContextualInfo::hashIdentifier(const Identifier& identifier) {
    uint64_t seed = 0;
    const auto combine = [&seed](std::initializer_list<uint64_t> hashes) {
        constexpr uint64_t goldenRatio = 0x9e3779b9;
        for (const uint64_t hash : hashes) seed ^= hash + goldenRatio + (seed << 6) + (seed >> 2);
    };
    combine({hashOfNumber(identifier.start), hashOfNumber(identifier.length)});
    combine({fnv1a(identifier.name), fnv1a(identifier.type)});
    for (const auto& [name, type, ref] : identifier.path) combine({fnv1a(name), fnv1a(type), hashOfNumber(ref)});
    return seed;
}

uint64_t ContextualInfo::hashIssue(const IQVKR5UIListener::Issue_t& issue) {
    uint64_t hash = fnv1a(issue.message);
    for (const uint64_t part : {hashOfNumber(issue.length), hashOfNumber(issue.start), hashOfNumber(issue.level)}) {
        hash = (hash << 1) ^ part;
    }
    return hash;
}

} // namespace QV
