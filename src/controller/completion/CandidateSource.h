#pragma once

#include "controller/completion/Candidate.h"
#include "controller/completion/ContextPart.h"
#include "controller/completion/QVWordFilter.h"
#include "controller/completion/Ranking.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace QV::AutoComplete {

class LaterCandidates;
struct RankedAnswer;

/// One word list, prepared so that a keystroke need not visit its words: they are put in the order of `wordLess` once,
/// and those that must have the same base score share its computation.
class CandidateSource {
public:
    /// Without an `owner`, the words must outlive the source and its candidates. Words added later are not seen.
    explicit CandidateSource(const QVWordFilter::Words& words,
                             std::shared_ptr<const QVWordFilter::Words> owner = nullptr);

    using Answer = std::shared_ptr<const QVWordFilter::CacheEntry>;

    Answer search(const ContextPart& part);
    /// Appends the candidates of the answer to `part`, in the order of `candidateLess`.
    void appendCandidates(const Answer& answer, const ContextPart& part, const Ranking& ranking,
                          QVCandidateList& out) const;
    /// The scores of the answer's candidates, without putting them in order.
    RankedAnswer rank(const Answer& answer, const ContextPart& part, const Ranking& ranking) const;
    /// Whether some words of the list may share a row of the host's list.
    bool sharesRows() const { return sharing; }

private:
    /// With the words in the order `words[order[0]]`, `words[order[1]]`, and so on.
    CandidateSource(const QVWordFilter::Words& words, std::span<const uint32_t> order,
                    std::shared_ptr<const QVWordFilter::Words> owner);

    std::vector<uint32_t> baseScores(const Ranking& ranking) const;

    QVWordFilter filter;
    std::vector<const QVWord*> profiles; ///< One word for each combination of kind, scope and tags.
    std::vector<uint32_t> profileOfWord;
    std::shared_ptr<const std::vector<uint32_t>> rowKeyOfWord;
    bool sharing = false;
    /// The answers to a single byte and to nothing, which every typed word begins with, the one used last at the end.
    /// They outlast those that the filter keeps, so that a long list need not be searched whole again and again.
    std::vector<Answer> firstAnswers;
};

/// The answer of one list to one context part, with a score for each match. It holds what its candidates need after
/// the list is gone.
struct RankedAnswer {
    CandidateSource::Answer answer;
    std::shared_ptr<const QVWordFilter::Words> words;
    std::shared_ptr<const std::vector<uint32_t>> rowKeys;
    bool sharesRows = false; ///< As `CandidateSource::sharesRows`.
    /// For each match, its score with the sign bit turned over, so that the order of the list is that of these
    /// numbers, the highest first.
    ReusedVector<uint32_t> ranks;
    uint32_t lowest = UINT32_MAX;
    uint32_t highest = 0;
};

/// The scores of one context part's candidates from several lists, of which at most one has many words that share rows,
/// and what they come to. It does not change once made, so that the lists of one part can share it.
class CandidateTally {
public:
    explicit CandidateTally(std::vector<RankedAnswer> answers);

    /// Whether it is made of these answers, in this order.
    bool isOf(std::span<const CandidateSource::Answer> answers) const;

    size_t count() const { return total; }
    /// Those that score above 0 come first. When there are any, the host's list shows only them.
    size_t scoredCount() const { return scored; }
    /// The rows of the host's list, as `QVCallbackHandler_Win` makes them from the whole list.
    size_t rowCount() const { return rows; }

private:
    friend class LaterCandidates;

    std::vector<RankedAnswer> answers;
    size_t total = 0;
    size_t scored = 0;
    size_t rows = 0;
    /// How many ranks there are in each stretch of `1 << shift` ranks from `lowest` on.
    std::vector<uint32_t> counts;
    uint32_t lowest = 0;
    uint32_t shift = 0;
};

/// The candidates of a tally. They come in the order of `candidateLess`, the lists' answers merged as by
/// `mergeSortedRuns`, but are put in it only as far as the list is read, some scores at a time. The count of the host's
/// rows is known at once all the same.
class LaterCandidates {
public:
    LaterCandidates(std::shared_ptr<const CandidateTally> tally, int64_t position);

    size_t count() const { return tally->count(); }
    size_t scoredCount() const { return tally->scoredCount(); }
    size_t rowCount() const { return tally->rowCount(); }

    /// Appends to `list`, which holds the first candidates, the next ones, at least up to the one at `index`.
    void extend(QVCandidateList& list, size_t index);

private:
    std::shared_ptr<const CandidateTally> tally;
    int64_t position;
    size_t nextStretch = 0; ///< The stretches from this one on are in the list.
    size_t given = 0;       ///< What the list holds.
};

/// Makes one sorted run of several that lie side by side in `list`; `bounds` holds the start of each and the end of
/// the last. Candidates alike in the order keep the order of their runs.
void mergeSortedRuns(QVCandidateList& list, std::span<const ptrdiff_t> bounds);

} // namespace QV::AutoComplete
