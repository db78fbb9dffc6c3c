#include "controller/host/QVCallbackHandler_Win.h"

#include "controller/completion/CandidateSource.h"
#include "controller/host/InfoItemArray.h"
#include "controller/words/QVWord.h"
#include "core/LiveHandles.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <unordered_set>

namespace {

bool hasPositiveScore(const QV::AutoComplete::Candidate& candidate) {
    return static_cast<int32_t>(candidate.score) > 0;
}

/// A host hands back any address as a list.
bool isLive(const QVCandidateEntryList* list) {
    const std::optional<QV::LiveHandle> record = QV::LiveHandles::find(list);
    return record && record->type == QV::HandleType::candidateRows;
}

} // namespace

QVCallbackHandler_Win::QVCallbackHandler_Win(QVHostCallback hostFunction, void* hostContext)
    : hostFunction(hostFunction), hostContext(hostContext) {}

void QVCallbackHandler_Win::report(QVEventCode code, void* record) const {
    if (hostFunction) hostFunction(hostContext, code, record);
}

void QVCallbackHandler_Win::filterWords(std::vector<QV::AutoComplete::ContextPart>& parts, bool forced) {
    std::erase_if(parts, [&](const QV::AutoComplete::ContextPart& part) {
        QVFilterWordArgs args{.word = part.text.c_str(), .flag = forced, .reject = 0};
        report(QV_EVENT_FILTER_WORD, &args);
        return args.reject != 0;
    });
}

void QVCallbackHandler_Win::autoCompleteEnded() {
    report(QV_EVENT_AUTOCOMPLETE_ENDED);
}

void QVCallbackHandler_Win::rebuildEntries(const QVCandidateList& candidates) {
    entries.clear();
    entries.candidates = &candidates;
    entries.next = 0;
    if (candidates.later) {
        const QV::AutoComplete::LaterCandidates& later = *candidates.later;
        entries.later = candidates.later;
        entries.anyScored = later.scoredCount() > 0;
        entries.stop = entries.anyScored ? later.scoredCount() : later.count();
        entries.rows = later.rowCount();
        return;
    }
    entries.later.reset();
    entries.reserve(candidates.size());
    // Candidates without a score are listed only when there is nothing else to offer, and then one by one.
    entries.anyScored = std::ranges::any_of(candidates, hasPositiveScore);
    entries.stop = candidates.size();
    entries.walk(SIZE_MAX);
    entries.rows = entries.size();
}

void QVCandidateEntryList::walk(size_t row) {
    // The row is complete once the next has begun.
    while (next < stop && (size() <= row || size() == row + 1)) {
        if (!candidates->reach(next)) break;
        const QV::AutoComplete::Candidate& candidate = (*candidates)[next];
        const bool mayBeFolded = anyScored && next > 0; // The first candidate always heads the list.
        if (mayBeFolded && !hasPositiveScore(candidate)) {
            ++next;
            continue;
        }
        if (mayBeFolded && QV::AutoComplete::shareOneRow((*candidates)[back().first], candidate)) {
            back().grouped = true;
        } else {
            push_back({.first = static_cast<int32_t>(next)});
        }
        ++next;
    }
}

QVCandidateEntryList::QVCandidateEntryList() {
    QV::LiveHandles::add(this, {.type = QV::HandleType::candidateRows});
}

QVCandidateEntryList::~QVCandidateEntryList() {
    QV::LiveHandles::remove(this, QV::HandleType::candidateRows);
}

bool QVCandidateEntryList::reach(size_t row) const {
    if (row >= rows) return false;
    if (row + 1 < size() || next == stop || !isLive(this)) return row < size();
    // Held while the rows are made, for a host that ends the completion from somewhere else meanwhile.
    const std::shared_ptr<QV::AutoComplete::LaterCandidates> order = later.lock();
    if (!order) return row < size();
    // Only rows that nobody has read yet are added: to its holder the list is the same.
    const_cast<QVCandidateEntryList&>(*this).walk(row);
    return row < size();
}

void QVCallbackHandler_Win::showList(int32_t x, int32_t y, int32_t lineHeight, const QVCandidateList& candidates) {
    rebuildEntries(candidates);
    // Both are read on this thread, that of the editor. The candidates stay where they are until the next list.
    const QV::ThreadId thread = QV::currentThread();
    QV::LiveHandles::add(&entries, {.type = QV::HandleType::candidateRows, .thread = thread});
    const QV::AutoComplete::Candidate* first = candidates.data();
    QV::LiveHandles::add(
        &candidates,
        {.type = QV::HandleType::candidateList, .thread = thread, .elements = {first, first + candidates.capacity()}});
    QVShowListArgs args{x, y, lineHeight, entries.rows, &candidates, &entries};
    report(QV_EVENT_SHOW_LIST, &args);
}

void QVCallbackHandler_Win::hideList() {
    report(QV_EVENT_HIDE_LIST);
}

void QVCallbackHandler_Win::selectPrevious() {
    report(QV_EVENT_SELECT_PREVIOUS);
}

void QVCallbackHandler_Win::selectNext() {
    report(QV_EVENT_SELECT_NEXT);
}

int32_t QVCallbackHandler_Win::selectedIndex() {
    QVSelectedIndexArgs args{.index = -1};
    report(QV_EVENT_SELECTED_INDEX, &args);
    return args.index;
}

void QVCallbackHandler_Win::reportMargin(QVEventCode code, int64_t line, uint32_t breakpointKind) const {
    QVMarginArgs args{line, breakpointKind};
    report(code, &args);
}

void QVCallbackHandler_Win::onMarginClick(int64_t line, uint32_t breakpointKind) {
    reportMargin(QV_EVENT_MARGIN_CLICK, line, breakpointKind);
}

void QVCallbackHandler_Win::onMarginRightClick(int64_t line, uint32_t breakpointKind) {
    reportMargin(QV_EVENT_MARGIN_RIGHT_CLICK, line, breakpointKind);
}

void QVCallbackHandler_Win::onBreakpointChanged(int64_t line, uint32_t newKind) {
    reportMargin(QV_EVENT_BREAKPOINT_CHANGED, line, newKind);
}

void QVCallbackHandler_Win::onSelectionChanged(QVController* /*controller*/, int64_t start, int64_t length) {
    QVTextRangeArgs args{start, length};
    report(QV_EVENT_SELECTION_CHANGED, &args);
}

void QVCallbackHandler_Win::onTextModified(QVController* /*controller*/, int /*modificationType*/, int64_t position,
                                           int64_t length, const char* /*text*/, int64_t /*line*/,
                                           int64_t /*linesAdded*/) {
    QVTextRangeArgs args{position, length};
    report(QV_EVENT_TEXT_MODIFIED, &args);
}

void QVCallbackHandler_Win::onFocusIn(QVController* /*controller*/) {
    report(QV_EVENT_FOCUS_IN);
}

void QVCallbackHandler_Win::onFocusOut(QVController* /*controller*/) {
    report(QV_EVENT_FOCUS_OUT);
}

void QVCallbackHandler_Win::onEntries(QVController* /*controller*/, const std::vector<Issue_t>& issues) {
    std::vector<QVIssueInfo> infos(issues.size());
    std::ranges::transform(issues, infos.begin(), QV::borrowedIssueInfo);
    QVIssueInfoArray array{infos.size(), infos.data()};
    report(QV_EVENT_ISSUES, &array);
}

void QVCallbackHandler_Win::onInfoAtPos(QVController* /*controller*/, const std::vector<Item>& items,
                                        int64_t position) {
    // Only a host can free the array.
    if (!hostFunction) return;
    QVInfoItemArray* array = QV::makeInfoItemArray(items, position).release();
    QV::LiveHandles::add(array, {.type = QV::HandleType::infoItemArray});
    report(QV_EVENT_INFO_AT_POSITION, array);
}

void QVCallbackHandler_Win::onHoverLinkChanged(QVController* /*controller*/, bool active) {
    QVHoverLinkArgs args{.active = active};
    report(QV_EVENT_HOVER_LINK_CHANGED, &args);
}

void QVCallbackHandler_Win::onLinkActivated(QVController* /*controller*/, const std::vector<Item>& items,
                                            int64_t position) {
    const auto last = std::find_if(items.rbegin(), items.rend(),
                                   [](const Item& item) { return std::holds_alternative<Identifier_t>(item); });
    if (last == items.rend()) return;
    const QV::InfoItemArrayPtr copy = QV::makeInfoItemArray({*last}, position);
    report(QV_EVENT_LINK_ACTIVATED, copy->items[0].identifier);
}

std::string QVCallbackHandler_Win::requestRename(QVController* /*controller*/, std::string oldName) {
    QVRenameArgs args{.oldName = oldName.c_str(), .newName = {}};
    report(QV_EVENT_REQUEST_RENAME, &args);
    // A host may fill the field to its last byte.
    return {std::begin(args.newName), std::ranges::find(args.newName, '\0')};
}
