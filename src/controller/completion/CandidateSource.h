#pragma once

#include "controller/completion/Candidate.h"
#include "controller/completion/ContextPart.h"
#include "controller/completion/QVWordFilter.h"
#include "controller/completion/Ranking.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace QV::AutoComplete {

/// One word list, prepared so that a keystroke need not visit its words: they are put in the order of `wordLess` once,
/// and those that must have the same base score share its computation.
class CandidateSource {
public:
    /// Without an `owner`, the words must outlive the source and its candidates. Words added later are not seen.
    explicit CandidateSource(const QVWordFilter::Words& words,
                             std::shared_ptr<const QVWordFilter::Words> owner = nullptr);

    using Answer = std::shared_ptr<const QVWordFilter::CacheEntry>;

    Answer search(const ContextPart& part) { return filter.filter(part.text); }
    /// Appends the candidates of the answer to `part`, in the order of `candidateLess`.
    void appendCandidates(const Answer& answer, const ContextPart& part, const Ranking& ranking,
                          QVCandidateList& out) const;

private:
    QVWordFilter filter;
    std::vector<const QVWord*> profiles; ///< One word for each combination of kind, scope and tags.
    std::vector<uint32_t> profileOfWord;
    std::vector<uint32_t> rowKeyOfWord;
};

} // namespace QV::AutoComplete
