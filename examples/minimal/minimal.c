#include <qv/qv.h>

#include <windows.h>

static IQVModule* module;
static WNDPROC controlProcedure;

/* The control draws on QV_WM_REPAINT alone, so each WM_PAINT becomes one, whichever loop dispatched it. And it would
 * type the control character of a key that it has no command for, such as Ctrl+F. */
static LRESULT CALLBACK controlHook(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) return SendMessageW(control, QV_WM_REPAINT, 0, 0);
    if (message == WM_CHAR && (wParam < 0x20 || wParam == 0x7F)) return 0;
    return CallWindowProcW(controlProcedure, control, message, wParam, lParam);
}

static LRESULT CALLBACK frameProcedure(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) qv_moduleHandleNotification(module, (const QVNotification*)lParam);
    if (message != WM_CLOSE) return DefWindowProcW(frame, message, wParam, lParam);
    PostQuitMessage(0);
    return 0;
}

int main(void) {
    const WNDCLASSW frameClass = {.lpfnWndProc = frameProcedure, .lpszClassName = L"Frame"};
    RegisterClassW(&frameClass);
    HWND frame = CreateWindowW(L"Frame", L"Query", WS_SYSMENU | WS_VISIBLE, 0, 0, 640, 480, 0, 0, 0, 0);
    HWND control = CreateWindowW(QV_WINDOW_CLASS, L"", WS_CHILD | WS_VISIBLE, 0, 0, 630, 440, frame, 0, 0, 0);
    controlProcedure = (WNDPROC)SetWindowLongPtrW(control, GWLP_WNDPROC, (LONG_PTR)controlHook);

    module = qv_moduleCreate(control);
    QVController* editor = qv_controllerCreate(module);
    qv_controllerSetLanguage(editor, QV_LANGUAGE_POSTGRESQL);
    qv_controllerInsertText(editor, 0, "select name, count(*) from users group by name;");
    qv_controllerBeautify(editor, 10, true);
    SetFocus(control);

    MSG event;
    while (GetMessageW(&event, 0, 0, 0) > 0) {
        TranslateMessage(&event);
        DispatchMessageW(&event);
    }

    qv_controllerDestroy(editor);
    qv_moduleDestroy(module);
    module = NULL;
    DestroyWindow(frame);
    return 0;
}
