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
    struct Occurrence {
        uint64_t start = 0;
        uint64_t end = 0; ///< At most the largest position, where the length would reach beyond it.
        uint64_t length = 0;
        GroupAndMember found;
    };

    std::vector<Occurrence> occurrences; ///< In the order that `findGroupAndMember` visits them, none of them empty.
    /// From each start on, up to the next, the same occurrence holds every position: its index, or -1 for none.
    std::vector<std::pair<uint64_t, int64_t>> segments;
    std::vector<uint32_t> byEnd; ///< The indexes, by end, then the shorter first, then in order.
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
