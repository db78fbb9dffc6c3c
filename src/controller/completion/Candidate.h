#pragma once

#include "core/Range.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct QVWord;

namespace QV::AutoComplete {

class LaterCandidates;

/// One word that a completion offers. It owns neither the word nor the pattern.
struct Candidate {
    const QVWord* word = nullptr;
    uint32_t score = 0;
    /// 0 for a word that shares no row of the host's list. Otherwise the candidates of one answer (with one
    /// `pattern`) have the same key where their words share a row, which spares reading the words: those of a long
    /// list lie all over the memory.
    uint32_t rowKey = 0;
    int64_t position = -1;                ///< Where an accepted word begins; -1 is the start of the word at the caret.
    const std::string* pattern = nullptr; ///< The typed text, in lower case.

    /// The runs of the word's name that match the pattern. Found on demand, since a host draws only a few rows.
    std::vector<Range> ranges() const;
};

/// Whether the host's list shows the two words in one row, when they come one after the other: schema objects of a
/// kind that one list can hold many times under one name, once for each container.
bool shareOneRow(const QVWord& a, const QVWord& b);
bool shareOneRow(const Candidate& a, const Candidate& b);
/// Whether the word may share a row with another.
bool sharesRows(const QVWord& word);

} // namespace QV::AutoComplete

/// The candidates of one completion, in the order of the list. The host holds it as an opaque handle.
struct QVCandidateList : std::vector<QV::AutoComplete::Candidate> {
    using vector::vector;

    /// Keeps the candidates' words and patterns alive, even when the host replaces or removes their lists.
    std::vector<std::shared_ptr<const void>> listsInUse;
    /// Where the vector holds only the first candidates: puts the others after them as they are read. The vector has
    /// room for all of them, so that no candidate moves in memory once the host may hold it.
    std::shared_ptr<QV::AutoComplete::LaterCandidates> later;

    /// Of all candidates, also those that are not yet in the vector.
    size_t count() const;
    /// Whether there is a candidate at `index`. If so, the vector holds it from now on. The order is the same
    /// however far the list has been read, so this changes no candidate that the list holds.
    bool reach(size_t index) const;
};
