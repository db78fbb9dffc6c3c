#pragma once

#include "qv/parser.h"

#include <cstdint>
#include <list>
#include <string>
#include <utility>
#include <vector>

/// Questions to the records of the host's parser. Nothing lies at a negative position.
namespace KR5ParseResult_helper {

using GroupAndMember = std::pair<const KR5ParseResult::IdentificalIDGroup*, const KR5ParseResult::ContextTreeNode*>;

/// The occurrence whose mark range holds the position, with its group; both null when there is none. Of nested ones
/// the shortest is found. With `includeEnd`, a position that lies in none finds one that ends there.
GroupAndMember findGroupAndMember(const std::vector<KR5ParseResult::IdentificalIDGroup*>& groups, int64_t position,
                                  bool includeUnnamed, bool includeEnd);

/// The occurrences of some groups, arranged by position, so that a question costs the logarithm of their number
/// rather than a look at each. It answers as `findGroupAndMember` does, and the groups must not change while it lives.
class OccurrenceIndex {
public:
    OccurrenceIndex(const std::vector<KR5ParseResult::IdentificalIDGroup*>& groups, bool includeUnnamed);

    GroupAndMember find(int64_t position, bool includeEnd) const;

private:
    /// What stands in one segment: the occurrence that holds each of its positions, or where none does, the one that
    /// ends at its start, if any. An end that no occurrence holds begins a segment.
    struct Segment {
        uint32_t occurrence = none; ///< In `found`.
        bool holds = false;         ///< Whether the occurrence holds the positions, rather than ending at the start.
    };
    static constexpr uint32_t none = UINT32_MAX;
    static constexpr size_t startsPerSample = 32;

    std::vector<GroupAndMember> found; ///< Of each occurrence, none of them empty.

    /// From each start on, up to the next, the same occurrence holds every position. The starts lie apart from what
    /// stands there, so that a search reads as little memory as it can.
    std::vector<uint64_t> segmentStarts;
    std::vector<Segment> segments;
    /// Every `startsPerSample`th start, few enough to stay in the cache, which tell where to look among the starts.
    std::vector<uint64_t> sampledStarts;
};

/// The first error that holds the position, else the first other issue that does. An empty one holds its start.
const KR5ParseResult::Issue* findIssue(const std::list<KR5ParseResult::Issue>& issues, int64_t position);

/// The {start, length} that holds the position, else one that ends there, else {0, 0}.
std::pair<uint64_t, uint64_t> rangeAtPos(const std::vector<std::pair<uint64_t, uint64_t>>& ranges, int64_t position);

/// The type's name for the user, such as "TABLE".
std::string nodeTypeString(libkr5NodeType type, libkr5SubNodeType subType);

} // namespace KR5ParseResult_helper

namespace KR5AutoCompleteSuggestion_helper {

bool isFieldDesired(const KR5AutoCompleteSuggestion& suggestion);

} // namespace KR5AutoCompleteSuggestion_helper
