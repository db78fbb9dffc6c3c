/*
 * Tells whether candidates join in one row, by key where possible, else by the words' kind and
 * name, and matches names again for their runs.
 */
#include "controller/completion/Candidate.h"

#include "controller/completion/QVWordFilter.h"
#include "controller/words/QVWord.h"

namespace {

constexpr uint32_t firstGroupedKind = 13;
constexpr uint32_t lastGroupedKind = 15;

bool isGrouped(QVWordKind kind) {
    return static_cast<uint32_t>(kind) >= firstGroupedKind && static_cast<uint32_t>(kind) <= lastGroupedKind;
}

} // namespace

std::vector<QV::Range> QV::AutoComplete::Candidate::ranges() const {
    std::vector<Range> runs;
    QVWordFilter::match(word->name, *pattern, runs);
    return runs;
}

bool QV::AutoComplete::shareOneRow(const QVWord& a, const QVWord& b) {
    return isGrouped(a.kind) && a.kind == b.kind && a.name == b.name;
}

bool QV::AutoComplete::shareOneRow(const Candidate& a, const Candidate& b) {
    if (a.rowKey == 0 || b.rowKey == 0) return false;
    // This compares addresses, not texts: each source counts its keys from 1, so key 1 in two
    // answers may mean different names.
    if (a.pattern == b.pattern) return a.rowKey == b.rowKey;
    return shareOneRow(*a.word, *b.word);
}

bool QV::AutoComplete::sharesRows(const QVWord& word) {
    return isGrouped(word.kind);
}
