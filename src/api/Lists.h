#pragma once

#include "api/Handles.h"
#include "core/Range.h"

#include <stdexcept>
#include <vector>

struct QVRangeList : std::vector<QV::Range> {};

namespace QV {

/// Like `at`, but with the text that hosts know from their error reports.
template <class Element>
const Element& elementAt(const std::vector<Element>& list, size_t index) {
    if (index >= list.size()) throw std::out_of_range("invalid vector subscript");
    return list[index];
}

/// Hands the host a new list and returns its size. The list is the host's before `ranges` runs, so it is there to be
/// destroyed even after a failure.
template <class Ranges>
int64_t fillNewList(QVRangeList** out, const Ranges& ranges) {
    QVRangeList* list = *out = handOut(new QVRangeList, HandleType::rangeList);
    static_cast<std::vector<QV::Range>&>(*list) = ranges();
    return std::ssize(*list);
}

} // namespace QV
