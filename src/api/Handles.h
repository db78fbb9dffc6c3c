#pragma once

#include "qv/types.h"

#include <stdexcept>
#include <typeinfo>

// A handle is tested for its kind before anything else touches it. Through a handle of another kind, a call would run
// another class's code on the object, with any result down to a recursion that no frame survives. Each of these
// throws when the object behind the handle is not of the kind that the handle claims; one that points nowhere faults,
// which the error frame reports like every fault. Pointers that are not handles pass as they are.
void checkKind(const IQVModule* module);
void checkKind(const QVController* controller);
void checkKind(const QVCallbackHandler_Win* handler);
void checkKind(const QVModuleState* state);
void checkKind(const QVFile* file);
void checkKind(const IQVKeywordPreparator* preparator);
void checkKind(const QVRangeList* list);
void checkKind(const QVRangeStyleList* list);
void checkKind(const QVColorMap* map);
void checkKind(const QVLineDiff* diff);

namespace QV {

/// `typeid` only reads the object and the type records it points to, where a `dynamic_cast` would call into them.
template <class Expected, class Handle>
void expectKind(const Handle& handle, const char* message) {
    if (typeid(handle) != typeid(Expected)) throw std::invalid_argument(message);
}

} // namespace QV

template <class Pointee>
void checkKind(const Pointee* /*pointer*/) {}

/// For a handle that may be null, and so is not among an export's required arguments.
template <class Pointee>
Pointee* ofKindOrNull(Pointee* handle) {
    if (handle) checkKind(handle);
    return handle;
}
