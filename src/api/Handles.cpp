#include "api/Handles.h"

#include "api/Lists.h"
#include "controller/QVController.h"
#include "controller/host/QVCallbackHandler_Win.h"
#include "controller/words/QVkeywordPreparator.h"
#include "module/QVSciModuleState.h"
#include "module/QVScintillaModule_WIN.h"
#include "platform/LineDiff.h"

using QV::expectKind;

void checkKind(const IQVModule* module) {
    expectKind<QVScintillaModule_WIN>(*module, "The module handle is not a module.");
}

void checkKind(const QVController* controller) {
    expectKind<QVController>(*controller, "The controller handle is not a controller.");
}

void checkKind(const QVCallbackHandler_Win* handler) {
    // Through a base, because of a final class `typeid` would not look at the object.
    expectKind<QVCallbackHandler_Win>(static_cast<const IQVAutoCompleteHandler&>(*handler),
                                      "The callback handler is not a callback handler.");
}

void checkKind(const QVModuleState* state) {
    expectKind<QVSciModuleState>(*state, "The state handle is not a saved state.");
}

void checkKind(const QVFile* file) {
    if (!QV::isFileHandle(*file)) throw std::invalid_argument("The file handle is not a file load or save.");
}

void checkKind(const IQVKeywordPreparator* preparator) {
    expectKind<QVkeywordPreparator>(*preparator, "The word list handle is not a word list.");
}

void checkKind(const QVRangeList* list) {
    expectKind<QVRangeList>(*list, "The range list handle is not a range list.");
}

void checkKind(const QVLineDiff* diff) {
    expectKind<QVLineDiff>(*diff, "The line diff handle is not a line diff.");
}
