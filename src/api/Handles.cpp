#include "api/Handles.h"

#include <stdexcept>

namespace {

using QV::HandleType;
using QV::LiveHandle;

QV::LiveHandle live(const void* handle, HandleType type, const char* message) {
    const std::optional<LiveHandle> record = QV::LiveHandles::find(handle);
    if (!record || record->type != type) throw std::invalid_argument(message);
    return *record;
}

void check(const void* handle, HandleType type, Threads threads, const char* message) {
    const LiveHandle record = live(handle, type, message);
    if (threads == Threads::ofEditors) QV::requireThread(record.thread);
}

/// A record that the host fills is never one of the library's handles: that is the host's arguments in a wrong order.
void checkRecord(const void* record, const char* message) {
    if (QV::LiveHandles::find(record)) throw std::invalid_argument(message);
}

} // namespace

void checkHandle(const IQVModule* module, Threads threads) {
    check(module, HandleType::module, threads, "The module handle is not a live module.");
}

void checkHandle(const QVController* controller, Threads threads) {
    check(controller, HandleType::controller, threads, "The controller handle is not a live controller.");
}

void checkHandle(const QVCallbackHandler_Win* handler, Threads threads) {
    check(handler, HandleType::callbackHandler, threads, "The callback handler is not a live callback handler.");
}

void checkHandle(const QVModuleState* state, Threads threads) {
    check(state, HandleType::moduleState, threads, "The state handle is not a live saved state.");
}

void checkHandle(const QVFile* file, Threads threads) {
    check(file, HandleType::file, threads, "The file handle is not a file load or save in progress.");
}

void checkHandle(const IQVKeywordPreparator* preparator, Threads threads) {
    check(preparator, HandleType::keywordPreparator, threads,
          "The word list handle is not a word list that is neither registered nor destroyed.");
}

void checkHandle(const QVRangeList* list, Threads threads) {
    check(list, HandleType::rangeList, threads, "The range list handle is not a live range list.");
}

void checkHandle(const QVRangeStyleList* list, Threads threads) {
    check(list, HandleType::rangeStyleList, threads, "The range style list handle is not a live range style list.");
}

void checkHandle(const QVColorMap* map, Threads threads) {
    check(map, HandleType::colorMap, threads, "The colour map handle is not a live colour map.");
}

void checkHandle(const QVLineDiff* diff, Threads threads) {
    check(diff, HandleType::lineDiff, threads, "The line diff handle is not a live line diff.");
}

void checkHandle(const QVInfoItemArray* array, Threads threads) {
    check(array, HandleType::infoItemArray, threads, "The info item array is not one that the host has yet to free.");
}

void checkHandle(const QVCandidateList* candidates, Threads threads) {
    check(candidates, HandleType::candidateList, threads, "The candidate list is not that of a live controller.");
}

void checkHandle(const QVCandidateEntryList* entries, Threads threads) {
    check(entries, HandleType::candidateRows, threads, "The list of rows is not that of a live callback handler.");
}

void checkHandle(const QVMatchRangeList* ranges, Threads threads) {
    // The ranges of a candidate are the candidate itself, which lies in the memory of its list.
    const auto holder = QV::LiveHandles::holderOf(ranges, HandleType::candidateList);
    if (!holder) throw std::invalid_argument("The ranges are not those of a candidate in a shown list.");
    if (threads == Threads::ofEditors) QV::requireThread(holder->second.thread);
}

void checkHandle(const QVNotification* notification, Threads /*threads*/) {
    checkRecord(notification, "The notification record is a handle of the library.");
}

void checkHandle(const QVWordRecord* record, Threads /*threads*/) {
    checkRecord(record, "The word record is a handle of the library.");
}

QV::ThreadId QV::threadOf(const void* handle) {
    const std::optional<LiveHandle> record = LiveHandles::find(handle);
    return record ? record->thread : 0;
}
