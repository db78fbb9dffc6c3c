#include "qv/qv.h"

#include "api/ErrorFrame.h"
#include "controller/QVController.h"
#include "controller/completion/AutoComplete.h"
#include "controller/host/QVCallbackHandler_Win.h"
#include "module/QVScintillaModule_WIN.h"

#include "Scintilla.h"

static_assert(sizeof(SCNotification) == sizeof(QVNotification));
static_assert(offsetof(SCNotification, insertionSource) == offsetof(QVNotification, insertionSource));

namespace {

/// Every module that the host can hold comes from `qv_moduleCreate`.
QVScintillaModule_WIN& concrete(IQVModule* module) {
    return static_cast<QVScintillaModule_WIN&>(*module);
}

void* controlObjectOf(HWND window) {
    return reinterpret_cast<void*>(GetWindowLongPtrW(window, 0));
}

} // namespace

IQVModule* qv_moduleCreate(void* window) {
    return guarded(Export::moduleCreate, required(window), nullptr, [&] {
        return new QVScintillaModule_WIN(controlObjectOf(static_cast<HWND>(window)), static_cast<HWND>(window));
    });
}

void qv_moduleDestroy(IQVModule* module) {
    guarded(Export::moduleDestroy, required(module), [&] { delete dynamic_cast<QVScintillaModule_WIN*>(module); });
}

void qv_moduleSetScale(IQVModule* module, double scale) {
    guarded(Export::moduleSetScale, required(module), [&] { concrete(module).setScale(scale); });
}

QVController* qv_controllerCreate(IQVModule* module) {
    return guarded(Export::controllerCreate, required(module), nullptr, [&] { return new QVController(module); });
}

void qv_controllerDestroy(QVController* controller) {
    guarded(Export::controllerDestroy, required(controller), [&] { delete controller; });
}

void qv_controllerSetModule(QVController* controller, IQVModule* module) {
    guarded(Export::controllerSetModule, required(controller, module), [&] { controller->setModule(module); });
}

QVCallbackHandler_Win* qv_callbackHandlerCreate(QVHostCallback function, void* context) {
    return guarded(Export::callbackHandlerCreate, nothingRequired, nullptr,
                   [&] { return new QVCallbackHandler_Win(function, context); });
}

void qv_callbackHandlerDestroy(QVCallbackHandler_Win* handler) {
    guarded(Export::callbackHandlerDestroy, required(handler), [&] { delete handler; });
}

void qv_controllerSetAutoCompleteHandler(QVController* controller, QVCallbackHandler_Win* handler) {
    guarded(Export::controllerSetAutoCompleteHandler, required(controller), [&] {
        QVCallbackHandler_Win* checked = ofKindOrNull(handler);
        controller->autoComplete().setHandler(checked);
        controller->setKR5UIListener(checked);
    });
}

void qv_controllerSetDebuggingHandler(QVController* controller, QVCallbackHandler_Win* handler) {
    guarded(Export::controllerSetDebuggingHandler, required(controller),
            [&] { controller->setDebuggingHandler(ofKindOrNull(handler)); });
}

void qv_controllerSetTextChangeListener(QVController* controller, QVCallbackHandler_Win* handler) {
    guarded(Export::controllerSetTextChangeListener, required(controller),
            [&] { controller->setTextChangeListener(ofKindOrNull(handler)); });
}

void qv_moduleHandleNotification(IQVModule* module, const QVNotification* notification) {
    guarded(Export::moduleHandleNotification, required(module, notification),
            [&] { concrete(module).handleNotification(*reinterpret_cast<const SCNotification*>(notification)); });
}

bool qv_moduleKeyDown(IQVModule* module, uint32_t key, uint32_t modifiers) {
    return guarded(Export::moduleKeyDown, required(module), false,
                   [&] { return concrete(module).handleKeyDown(key, modifiers); });
}

bool qv_moduleMouseMove(IQVModule* module, int32_t x, int32_t y, uint32_t modifiers) {
    return guarded(Export::moduleMouseMove, required(module), false,
                   [&] { return concrete(module).handleMouseMove(x, y, modifiers); });
}

bool qv_moduleMouseClick(IQVModule* module, int32_t x, int32_t y, uint32_t modifiers) {
    return guarded(Export::moduleMouseClick, required(module), false,
                   [&] { return concrete(module).handleMouseClick(x, y, modifiers); });
}
