/*
 * Carries the completion part of the C interface across to the C++ editor. Each exported function
 * passes its own Export value, its pointer arguments through required, and a lambda with the real
 * work to guarded. The setters forward to the controller, or to the completion object it holds.
 * The readers instead work on a candidate list and its entry list: a row selects an entry, the
 * entry selects a candidate, and the ranges handle put in that candidate's record is what a host
 * later passes back to read match ranges.
 */
#include "qv/qv.h"

#include "api/ErrorFrame.h"
#include "api/Lists.h"
#include "controller/completion/AutoComplete.h"
#include "controller/host/QVCallbackHandler_Win.h"
#include "controller/words/SchemaWords.h"

namespace {

using QV::AutoComplete::Candidate;

// The handle of a candidate's ranges is the candidate itself.
const QVMatchRangeList* handleOf(const Candidate& candidate) {
    // The handle is an address inside the list's own storage, so it goes stale as soon as the
    // candidates are moved or freed. It must not be dereferenced as a QVMatchRangeList;
    // candidateOf turns it back.
    return reinterpret_cast<const QVMatchRangeList*>(&candidate);
}

/// A candidate that its list holds at the moment: the list has been found by the address, on its own thread.
const Candidate& candidateOf(const QVMatchRangeList* ranges) {
    // The lookup is restricted to candidateList handles, and the static_cast on the next line
    // relies on that.
    const auto holder = QV::LiveHandles::holderOf(ranges, QV::HandleType::candidateList);
    const auto& list = *static_cast<const QVCandidateList*>(holder.value().first);
    const auto offset = reinterpret_cast<uintptr_t>(ranges) - reinterpret_cast<uintptr_t>(list.data());
    // The address must fall exactly on an element. If a Candidate took 40 bytes, an offset of 80
    // would give index 2, while 84 would leave a remainder and be refused. The lower bound is
    // tested separately because the unsigned subtraction wraps for an address before the list.
    if (reinterpret_cast<uintptr_t>(ranges) < reinterpret_cast<uintptr_t>(list.data()) ||
        offset % sizeof(Candidate) != 0 || offset / sizeof(Candidate) >= list.size()) {
        throw std::invalid_argument("The ranges are not those of a candidate in a shown list.");
    }
    return list[offset / sizeof(Candidate)];
}

} // namespace

void qv_autoCompleteSetEnabled(QVController* controller, bool enabled) {
    guarded(Export::autoCompleteSetEnabled, required(controller),
            [&] { controller->autoComplete().setEnabled(enabled); });
}

void qv_autoCompleteAccept(QVController* controller) {
    guarded(Export::autoCompleteAccept, required(controller), [&] { controller->autoComplete().accept(false); });
}

void qv_autoCompleteSetBuiltinListEnabled(QVController* controller, int32_t category, bool enabled) {
    // The number goes on unchecked here, so unknown categories reach the controller too.
    guarded(Export::autoCompleteSetBuiltinListEnabled, required(controller),
            [&] { controller->setBuiltinListEnabled(QVWordCategory{category}, enabled); });
}

void qv_autoCompleteSetRegisteredListEnabled(QVController* controller, int32_t listId, bool enabled) {
    guarded(Export::autoCompleteSetRegisteredListEnabled, required(controller),
            [&] { controller->setRegisteredListEnabled(listId, enabled); });
}

void qv_autoCompleteResetListEnabled(QVController* controller) {
    guarded(Export::autoCompleteResetListEnabled, required(controller), [&] { controller->resetListEnabled(); });
}

void qv_autoCompleteSetKindScore(QVController* controller, int32_t kind, uint32_t score) {
    // The cast does not check the kind, so numbers without a named QVWordKindId are passed on as
    // well.
    guarded(Export::autoCompleteSetKindScore, required(controller),
            [&] { controller->setKindScore(static_cast<QVWordKind>(kind), score); });
}

void qv_autoCompleteClearKindScores(QVController* controller) {
    guarded(Export::autoCompleteClearKindScores, required(controller), [&] { controller->clearKindScores(); });
}

void qv_autoCompleteSetKindLimit(QVController* controller, int32_t kind, uint32_t limit) {
    guarded(Export::autoCompleteSetKindLimit, required(controller),
            [&] { controller->setKindLimit(static_cast<QVWordKind>(kind), limit); });
}

void qv_autoCompleteResetKindLimits(QVController* controller) {
    guarded(Export::autoCompleteResetKindLimits, required(controller), [&] { controller->resetKindLimits(); });
}

void qv_autoCompleteSetWordPriority(QVController* controller, const char* word, uint32_t priority) {
    // The word is a required pointer too, unlike the plain numbers of the neighbouring setters.
    guarded(Export::autoCompleteSetWordPriority, required(controller, word),
            [&] { controller->setWordPriority(word, priority); });
}

void qv_autoCompleteClearWordPriorities(QVController* controller) {
    guarded(Export::autoCompleteClearWordPriorities, required(controller), [&] { controller->clearWordPriorities(); });
}

void qv_autoCompleteSetTagPriority(QVController* controller, uint64_t tagHash, uint32_t priority) {
    guarded(Export::autoCompleteSetTagPriority, required(controller),
            [&] { controller->setTagPriority(tagHash, priority); });
}

void qv_autoCompleteSetScopeTagPriority(QVController* controller, const char* catalog, const char* schema,
                                        uint32_t priority) {
    // Catalog and schema are reduced to one tag, which then takes the same path as a tagHash from
    // qv_autoCompleteSetTagPriority. Both functions therefore write to the same priorities, and
    // qv_autoCompleteClearTagPriorities serves both.
    guarded(Export::autoCompleteSetScopeTagPriority, required(controller, catalog, schema),
            [&] { controller->setTagPriority(QV::SchemaWords::scopeTag(catalog, schema), priority); });
}

void qv_autoCompleteClearTagPriorities(QVController* controller) {
    guarded(Export::autoCompleteClearTagPriorities, required(controller), [&] { controller->clearTagPriorities(); });
}

void qv_candidateListGet(const QVCandidateList* candidates, const QVCandidateEntryList* entries, size_t row,
                         QVCandidateRecord* out) {
    guarded(Export::candidateListGet, required(candidates, entries, out), [&] {
        // Must come before the entry is read, as in qv_candidateListGroupStart.
        entries->reach(row);
        const QVCandidateListEntry& entry = QV::elementAt(*entries, row);
        // The row indexes the entries, not the candidates. If the entry at row 1 has a first of 3,
        // candidate 3 fills the record.
        const Candidate& candidate = QV::elementAt(*candidates, entry.first);
        // The record borrows its texts from this word, so binding a temporary copy instead would
        // leave the host with dangling pointers. The record is filled in one assignment after the
        // lookups, so a lookup that throws leaves it untouched.
        const QVWord& word = *candidate.word;
        *out = {.kind = static_cast<uint32_t>(word.kind),
                .name = word.name.c_str(),
                .arguments = word.arguments.c_str(),
                .key = word.scope.c_str(),
                .description = word.description.c_str(),
                .rangeCount = std::ssize(candidate.ranges()),
                .ranges = handleOf(candidate),
                .grouped = entry.grouped};
    });
}

int64_t qv_candidateListGroupStart(const QVCandidateEntryList* entries, int64_t row) {
    // The sign is tested before the row is used as an index, and the entry is read only once reach
    // has confirmed it. A negative or unreachable row gives -1, which cannot be mistaken for a
    // candidate index.
    return guarded(Export::candidateListGroupStart, required(entries), -1,
                   [&] { return row >= 0 && entries->reach(row) ? (*entries)[row].first : -1; });
}

void qv_candidateListMatchRange(const QVMatchRangeList* ranges, size_t index, int64_t* start, int64_t* length) {
    guarded(Export::candidateListMatchRange, required(ranges, start, length), [&] {
        // The range is fetched whole before either output is written, so a stale handle that makes
        // candidateOf throw changes neither of them.
        const QV::Range range = QV::elementAt(candidateOf(ranges).ranges(), index);
        *start = range.start;
        *length = range.length;
    });
}
