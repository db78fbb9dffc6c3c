#pragma once

#include "core/LiveHandles.h"
#include "qv/qv.h"

// A handle is tested before anything else touches it: it must be live, and of the type that it claims to be. Through a
// handle of another type, a call would run another class's code on the object; through one that has been destroyed or
// finished, it would work on freed memory, free it a second time or release what it held again, with any result down
// to a fault outside every frame. Each of these throws when the handle is not live with its type, and, for the handles
// of an editor, `WrongThread` when the call comes from a thread other than the one that owns the editor's window.
// Pointers that are not handles pass as they are; the records below only must not be handles.

/// Whether an export may touch an editor, and so must be called on the thread that owns the editor's window.
enum class Threads { ofEditors, any };

void checkHandle(const IQVModule* module, Threads threads);
void checkHandle(const QVController* controller, Threads threads);
void checkHandle(const QVCallbackHandler_Win* handler, Threads threads);
void checkHandle(const QVModuleState* state, Threads threads);
void checkHandle(const QVFile* file, Threads threads);
void checkHandle(const IQVKeywordPreparator* preparator, Threads threads);
void checkHandle(const QVRangeList* list, Threads threads);
void checkHandle(const QVRangeStyleList* list, Threads threads);
void checkHandle(const QVColorMap* map, Threads threads);
void checkHandle(const QVLineDiff* diff, Threads threads);
void checkHandle(const QVInfoItemArray* array, Threads threads);
void checkHandle(const QVCandidateList* candidates, Threads threads);
void checkHandle(const QVCandidateEntryList* entries, Threads threads);
void checkHandle(const QVMatchRangeList* ranges, Threads threads);
void checkHandle(const QVNotification* notification, Threads threads);
void checkHandle(const QVWordRecord* record, Threads threads);

template <class Pointee>
void checkHandle(const Pointee* /*pointer*/, Threads /*threads*/) {}

/// For a handle that may be null, and so is not among an export's required arguments.
template <class Pointee>
Pointee* liveOrNull(Pointee* handle) {
    if (handle) checkHandle(handle, Threads::ofEditors);
    return handle;
}

namespace QV {

/// Takes in a handle that the host is given. The handles of an editor name the thread of its window.
template <class Handle>
Handle* handOut(Handle* handle, HandleType type, ThreadId thread = 0) {
    LiveHandles::add(handle, {.type = type, .thread = thread});
    return handle;
}

/// Lets go of a handle that `checkHandle` has found live, before it is destroyed or finished.
inline void takeBack(const void* handle, HandleType type) {
    LiveHandles::remove(handle, type);
}

/// The thread that owns the editor of a live module or controller.
ThreadId threadOf(const void* handle);

} // namespace QV
