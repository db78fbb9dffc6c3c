#include "qv/qv.h"

#include "api/ErrorFrame.h"
#include "controller/QVController.h"
#include "controller/completion/AutoComplete.h"
#include "controller/host/QVCallbackHandler_Win.h"
#include "module/QVScintillaModule_WIN.h"

#include "Scintilla.h"

#include <array>
#include <stdexcept>
#include <string_view>

static_assert(sizeof(SCNotification) == sizeof(QVNotification));
static_assert(offsetof(SCNotification, insertionSource) == offsetof(QVNotification, insertionSource));

namespace {

/// Every module that the host can hold comes from `qv_moduleCreate`.
QVScintillaModule_WIN& concrete(IQVModule* module) {
    return static_cast<QVScintillaModule_WIN&>(*module);
}

/// The control object of an editing-control window of this process, which the calling thread owns. A window of
/// another class would take the control's messages for its own; the object behind a window of another process lies in
/// memory that is not ours; and the control runs on its window's thread alone.
void* controlObjectOf(HWND window) {
    constexpr std::wstring_view controlClass = QV_WINDOW_CLASS;
    std::array<wchar_t, controlClass.size() + 2> className{};
    DWORD process = 0;
    const DWORD thread = IsWindow(window) ? GetWindowThreadProcessId(window, &process) : 0;
    const bool isControl = thread != 0 && process == GetCurrentProcessId() &&
                           GetClassNameW(window, className.data(), className.size()) != 0 &&
                           className.data() == controlClass;
    void* control = isControl ? reinterpret_cast<void*>(GetWindowLongPtrW(window, 0)) : nullptr;
    if (!control) throw std::invalid_argument("The window is not an editing control of this library.");
    QV::requireThread(thread);
    return control;
}

} // namespace

IQVModule* qv_moduleCreate(void* window) {
    return guarded(Export::moduleCreate, required(window), nullptr, [&] {
        void* control = controlObjectOf(static_cast<HWND>(window));
        IQVModule* module = new QVScintillaModule_WIN(control, static_cast<HWND>(window));
        return QV::handOut(module, QV::HandleType::module, QV::currentThread());
    });
}

void qv_moduleDestroy(IQVModule* module) {
    guarded(Export::moduleDestroy, required(module), [&] {
        QV::takeBack(module, QV::HandleType::module);
        delete module;
    });
}

void qv_moduleSetScale(IQVModule* module, double scale) {
    guarded(Export::moduleSetScale, required(module), [&] { concrete(module).setScale(scale); });
}

QVController* qv_controllerCreate(IQVModule* module) {
    return guarded(Export::controllerCreate, required(module), nullptr, [&] {
        return QV::handOut(new QVController(module), QV::HandleType::controller, QV::threadOf(module));
    });
}

void qv_controllerDestroy(QVController* controller) {
    guarded(Export::controllerDestroy, required(controller), [&] {
        QV::takeBack(controller, QV::HandleType::controller);
        delete controller;
    });
}

void qv_controllerSetModule(QVController* controller, IQVModule* module) {
    guarded(Export::controllerSetModule, required(controller, module), [&] {
        // Both are the calling thread's: the controller goes on there, with the other window.
        QV::handOut(controller, QV::HandleType::controller, QV::threadOf(module));
        controller->setModule(module);
    });
}

QVCallbackHandler_Win* qv_callbackHandlerCreate(QVHostCallback function, void* context) {
    return guarded(Export::callbackHandlerCreate, nothingRequired, nullptr, [&] {
        return QV::handOut(new QVCallbackHandler_Win(function, context), QV::HandleType::callbackHandler);
    });
}

void qv_callbackHandlerDestroy(QVCallbackHandler_Win* handler) {
    guarded(Export::callbackHandlerDestroy, required(handler), [&] {
        QV::takeBack(handler, QV::HandleType::callbackHandler);
        delete handler;
    });
}

void qv_controllerSetAutoCompleteHandler(QVController* controller, QVCallbackHandler_Win* handler) {
    guarded(Export::controllerSetAutoCompleteHandler, required(controller), [&] {
        QVCallbackHandler_Win* checked = liveOrNull(handler);
        controller->autoComplete().setHandler(checked);
        controller->setKR5UIListener(checked);
    });
}

void qv_controllerSetDebuggingHandler(QVController* controller, QVCallbackHandler_Win* handler) {
    guarded(Export::controllerSetDebuggingHandler, required(controller),
            [&] { controller->setDebuggingHandler(liveOrNull(handler)); });
}

void qv_controllerSetTextChangeListener(QVController* controller, QVCallbackHandler_Win* handler) {
    guarded(Export::controllerSetTextChangeListener, required(controller),
            [&] { controller->setTextChangeListener(liveOrNull(handler)); });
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
