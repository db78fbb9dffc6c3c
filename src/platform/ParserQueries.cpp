#include "platform/ParserQueries.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>

namespace KR5ParseResult_helper {
namespace {

/// How far the position lies behind `start`. Comparing that with a length cannot overflow, as adding the length could.
std::optional<uint64_t> offsetFrom(uint64_t start, int64_t position) {
    if (position < 0 || static_cast<uint64_t>(position) < start) return std::nullopt;
    return position - start;
}

bool holds(KR5ParseResult::Range range, int64_t position) {
    const std::optional<uint64_t> offset = offsetFrom(range.start, position);
    return offset && *offset < range.length;
}

bool endsAt(KR5ParseResult::Range range, int64_t position) {
    return offsetFrom(range.start, position) == range.length;
}

void keepShorter(GroupAndMember& kept, const GroupAndMember& other) {
    if (!kept.second || other.second->markRange.length < kept.second->markRange.length) kept = other;
}

} // namespace

GroupAndMember findGroupAndMember(const std::vector<KR5ParseResult::IdentificalIDGroup*>& groups, int64_t position,
                                  bool includeUnnamed, bool includeEnd) {
    GroupAndMember holding;
    GroupAndMember ending;
    for (const KR5ParseResult::IdentificalIDGroup* group : groups) {
        if (group->name.empty() && !includeUnnamed) continue;
        for (const KR5ParseResult::ContextTreeNode* member : group->members) {
            const KR5ParseResult::Range mark = member->markRange;
            if (holds(mark, position)) keepShorter(holding, {group, member});
            if (includeEnd && mark.length > 0 && endsAt(mark, position)) keepShorter(ending, {group, member});
        }
    }
    return holding.second ? holding : ending;
}

OccurrenceIndex::OccurrenceIndex(const std::vector<KR5ParseResult::IdentificalIDGroup*>& groups, bool includeUnnamed) {
    struct Occurrence {
        uint64_t start = 0;
        uint64_t end = 0; ///< At most the largest position, where the length would reach beyond it.
        uint64_t length = 0;
        GroupAndMember found;
    };
    // In the order that `findGroupAndMember` visits them, none of them empty.
    std::vector<Occurrence> occurrences;
    constexpr auto lastPosition = static_cast<uint64_t>(INT64_MAX);
    for (const KR5ParseResult::IdentificalIDGroup* group : groups) {
        if (group->name.empty() && !includeUnnamed) continue;
        for (const KR5ParseResult::ContextTreeNode* member : group->members) {
            const KR5ParseResult::Range mark = member->markRange;
            // An empty one holds nothing and ends nowhere, and one that starts beyond every position never counts.
            if (mark.length == 0 || mark.start > lastPosition) continue;
            const uint64_t end = mark.start + std::min(mark.length, lastPosition + 1 - mark.start);
            occurrences.push_back({mark.start, end, mark.length, {group, member}});
        }
    }

    // Their indexes take 32 bits, of which the largest number stands for none.
    if (occurrences.size() >= none) throw std::length_error("too many occurrences to index");
    std::vector<uint32_t> byStart(occurrences.size());
    std::iota(byStart.begin(), byStart.end(), 0U);
    // By end, then the shorter first, then in order: the first at each end is the one that a question there finds.
    std::vector<uint32_t> byEnd = byStart;
    std::ranges::stable_sort(byStart, {}, [&](uint32_t i) { return occurrences[i].start; });
    std::ranges::stable_sort(byEnd, {},
                             [&](uint32_t i) { return std::pair(occurrences[i].end, occurrences[i].length); });

    // Sweeps over the bounds with the occurrences that hold the positions there, the shortest and then the first
    // ahead.
    std::set<std::pair<uint64_t, uint32_t>> holding;
    int64_t holder = -1;
    auto nextStart = byStart.begin();
    auto nextEnd = byEnd.begin();
    while (nextStart != byStart.end() || nextEnd != byEnd.end()) {
        uint64_t bound = nextEnd != byEnd.end() ? occurrences[*nextEnd].end : UINT64_MAX;
        if (nextStart != byStart.end()) bound = std::min(bound, occurrences[*nextStart].start);
        const bool ends = nextEnd != byEnd.end() && occurrences[*nextEnd].end == bound;
        const uint32_t ending = ends ? *nextEnd : none;
        for (; nextEnd != byEnd.end() && occurrences[*nextEnd].end == bound; ++nextEnd) {
            holding.erase({occurrences[*nextEnd].length, *nextEnd});
        }
        for (; nextStart != byStart.end() && occurrences[*nextStart].start == bound; ++nextStart) {
            holding.insert({occurrences[*nextStart].length, *nextStart});
        }
        const int64_t best = holding.empty() ? int64_t{-1} : int64_t{holding.begin()->second};
        // What ends where nothing holds was the holder before, so that a segment begins there. The first bound is a
        // start, which begins the first.
        if (best == holder) continue;
        holder = best;
        segmentStarts.push_back(bound);
        segments.push_back(best >= 0 ? Segment{static_cast<uint32_t>(best), true} : Segment{ending, false});
    }
    found.reserve(occurrences.size());
    for (const Occurrence& occurrence : occurrences) found.push_back(occurrence.found);
    for (size_t i = 0; i < segmentStarts.size(); i += startsPerSample) sampledStarts.push_back(segmentStarts[i]);
}

GroupAndMember OccurrenceIndex::find(int64_t position, bool includeEnd) const {
    if (position < 0) return {};
    const auto at = static_cast<uint64_t>(position);
    // Every occurrence ends after the first start, so that nothing stands before it.
    const auto sample = std::ranges::upper_bound(sampledStarts, at);
    if (sample == sampledStarts.begin()) return {};
    // The segment lies among the starts from the sample before on: those up to the position are counted, which reads
    // them side by side rather than one after the other.
    const size_t first = static_cast<size_t>(sample - sampledStarts.begin() - 1) * startsPerSample;
    const size_t last = std::min(segmentStarts.size(), first + startsPerSample);
    size_t index = first;
    for (size_t i = first + 1; i < last; ++i) index += segmentStarts[i] <= at ? 1 : 0;
    const Segment segment = segments[index];
    if (segment.holds) return found[segment.occurrence];
    const bool endsHere = includeEnd && segment.occurrence != none && segmentStarts[index] == at;
    return endsHere ? found[segment.occurrence] : GroupAndMember{};
}

const KR5ParseResult::Issue* findIssue(const std::list<KR5ParseResult::Issue>& issues, int64_t position) {
    const KR5ParseResult::Issue* first = nullptr;
    for (const KR5ParseResult::Issue& issue : issues) {
        if (!holds({issue.start, std::max<uint64_t>(issue.length, 1)}, position)) continue;
        if (issue.severity == KR5ParseResult::Issue::error) return &issue;
        if (!first) first = &issue;
    }
    return first;
}

std::pair<uint64_t, uint64_t> rangeAtPos(const std::vector<std::pair<uint64_t, uint64_t>>& ranges, int64_t position) {
    std::pair<uint64_t, uint64_t> ending;
    for (const auto& [start, length] : ranges) {
        if (holds({start, length}, position)) return {start, length};
        if (endsAt({start, length}, position)) ending = {start, length};
    }
    return ending;
}

std::string nodeTypeString(libkr5NodeType type, libkr5SubNodeType subType) {
    switch (type) {
    case libkr5NodeType::Database: return "DATABASE";
    case libkr5NodeType::Schema: return "SCHEMA";
    case libkr5NodeType::Function: return "FUNCTION";
    case libkr5NodeType::Procedure: return "PROCEDURE";
    case libkr5NodeType::Package: return "PACKAGE";
    case libkr5NodeType::Cursor: return "CURSOR";
    case libkr5NodeType::Label: return "LABEL";
    case libkr5NodeType::Table:
        if (subType == libkr5SubNodeType::View) return "VIEW";
        if (subType == libkr5SubNodeType::MaterializedView) return "MATERIALIZED VIEW";
        return "TABLE";
    case libkr5NodeType::Column:
        if (subType == libkr5SubNodeType::Variable) return "VARIABLE";
        if (subType == libkr5SubNodeType::Parameter) return "PARAMETER";
        if (subType == libkr5SubNodeType::Constant) return "CONSTANT";
        return "COLUMN";
    default: return "OBJECT";
    }
}

} // namespace KR5ParseResult_helper

bool KR5AutoCompleteSuggestion_helper::isFieldDesired(const KR5AutoCompleteSuggestion& suggestion) {
    return suggestion.fieldDesired;
}
