#include "controller/QVController.h"

#include "controller/completion/AutoComplete.h"
#include "controller/host/IQVDebuggingHandler.h"
#include "controller/host/IQVTextChangeListener.h"

// Only the present module calls these: the controller unregisters from a module that it leaves.
// The listeners are read afresh for each report, because the host may take them away from inside the one before.

bool QVController::onKeyDown(IQVModule* /*sender*/, uint32_t key, uint32_t modifiers) {
    if (keyMappingSection.isBlocked(key, modifiers)) return false;
    if (completion->isEnabled() && completion->onKeyDown(key, modifiers)) return true;
    return onEditingKey(key, modifiers);
}

bool QVController::onModifiersChanged(IQVModule* /*sender*/, uint32_t modifiers) {
    contextualSection.onModifiersChanged(modifiers);
    return false;
}

bool QVController::onMouseMove(IQVModule* /*sender*/, int64_t position, uint32_t modifiers) {
    return contextualSection.onMouseMove(position, modifiers);
}

bool QVController::onMouseClick(IQVModule* /*sender*/, int64_t /*position*/, uint32_t /*modifiers*/) {
    return contextualSection.onMouseClick();
}

void QVController::onSelectionChanged(IQVModule* /*sender*/, int64_t start, int64_t length, bool contentChanged) {
    if (!contentChanged) completion->cancel();
    if (textChangeListener) textChangeListener->onSelectionChanged(this, start, length);
    contextualSection.onSelectionChanged();
    if (contentChanged) completion->startAutoComplete();
    endHistoryPasteIfSelectionMoved();
}

void QVController::onTextModified(IQVModule* /*sender*/, int modificationType, int64_t position, int64_t length,
                                  const char* text, int64_t line, int64_t linesAdded, int insertionSource) {
    // First, so that whatever the host asks from inside an event already takes the edit into account.
    contextualSection.noteEdit(position);
    // An empty match that the last search stopped at was one of the text before the change.
    if ((modificationType & (QV::Modification::insertText | QV::Modification::deleteText)) != 0) {
        emptyMatchStop.reset();
    }
    completion->onTextChanged(modificationType, position, length, text, insertionSource);
    if (textChangeListener) {
        textChangeListener->onTextModified(this, modificationType, position, length, text, line, linesAdded);
    }
    // What the host shows at the pointer was about the text before the change.
    contextualSection.withdrawInfo();
}

void QVController::onFocusIn(IQVModule* /*sender*/) {
    if (textChangeListener) textChangeListener->onFocusIn(this);
}

void QVController::onFocusOut(IQVModule* /*sender*/) {
    completion->cancel();
    if (textChangeListener) textChangeListener->onFocusOut(this);
}

void QVController::onMarginClick(IQVModule* /*sender*/, int64_t line, int breakpointKind) {
    if (debuggingHandler) debuggingHandler->onMarginClick(line, breakpointKind);
}

void QVController::onMarginRightClick(IQVModule* /*sender*/, int64_t line, int breakpointKind) {
    if (debuggingHandler) debuggingHandler->onMarginRightClick(line, breakpointKind);
}
