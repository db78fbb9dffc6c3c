#include "Editor.h"

#include <commctrl.h>
#include <windowsx.h>

#include <array>

namespace {

/// The seven syntax colours, then the background.
using Theme = std::array<COLORREF, 8>;

constexpr Theme lightTheme{RGB(66, 66, 66),  RGB(146, 146, 146), RGB(0, 150, 70),   RGB(220, 23, 68),
                           RGB(9, 100, 230), RGB(130, 60, 190),  RGB(84, 110, 122), RGB(255, 255, 255)};
constexpr Theme darkTheme{RGB(220, 220, 220), RGB(128, 136, 144), RGB(150, 215, 150), RGB(240, 150, 130),
                          RGB(100, 170, 255), RGB(205, 160, 250), RGB(185, 205, 215), RGB(32, 34, 38)};

using ErrorText = std::array<char, 256>;

uint32_t heldModifiers() {
    const auto bitIfHeld = [](int key, uint32_t bit) { return GetKeyState(key) < 0 ? bit : 0; };
    return bitIfHeld(VK_SHIFT, QV_MODIFIER_SHIFT) | bitIfHeld(VK_CONTROL, QV_MODIFIER_CTRL) |
           bitIfHeld(VK_MENU, QV_MODIFIER_ALT);
}

uint32_t libraryKey(WPARAM virtualKey) {
    if (virtualKey == VK_DELETE) return QV_KEY_DELETE;
    if (virtualKey == VK_OEM_2 || virtualKey == VK_DIVIDE) return QV_KEY_SLASH;
    // The library would read these codes as small letters, and cut a line on Ctrl+F9.
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_F24) return 0;
    return static_cast<uint32_t>(virtualKey);
}

/// Windows has already queued the character of a key by the time the library consumes it.
void discardQueuedCharacter(HWND window) {
    MSG character{};
    PeekMessageW(&character, window, WM_CHAR, WM_CHAR, PM_REMOVE);
}

/// The control types the character of each key that it has no command for, Ctrl+F's ACK and Ctrl+H's BS among them.
/// Tab, Enter, Backspace and Escape do their work at the key-down, so no control character is ever wanted.
bool isControlCharacter(WPARAM character) {
    return character < 0x20 || character == 0x7F;
}

} // namespace

Editor::Editor(HWND parent)
    : control(CreateWindowW(QV_WINDOW_CLASS, L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL, 0, 0, 0, 0, parent,
                            nullptr, nullptr, nullptr)),
      completions(control, [this] { qv_autoCompleteAccept(editor); }) {
    module = qv_moduleCreate(control);
    editor = qv_controllerCreate(module);
    handler = qv_callbackHandlerCreate(
        [](void* self, int code, void* record) {
            static_cast<Editor*>(self)->onEvent(static_cast<QVEventCode>(code), record);
        },
        this);
    qv_controllerSetAutoCompleteHandler(editor, handler);
    qv_controllerSetDebuggingHandler(editor, handler);
    qv_controllerSetTextChangeListener(editor, handler);
    SetWindowSubclass(control, controlProcedure, 0, reinterpret_cast<DWORD_PTR>(this));

    qv_controllerSetLineNumbersVisible(editor, true);
    qv_controllerSetDebugMarginVisible(editor, true);
    qv_controllerSetFoldMarginVisible(editor, true);
    qv_controllerSetBraceHighlight(editor, true);
    qv_controllerSetEOLMode(editor, QV_EOL_LF);
    qv_controllerSetPlaceholderText(editor, "Type a query, or open a script.");
    qv_autoCompleteSetEnabled(editor, true);
}

Editor::~Editor() {
    RemoveWindowSubclass(control, controlProcedure, 0);
    qv_controllerSetAutoCompleteHandler(editor, nullptr);
    qv_controllerSetDebuggingHandler(editor, nullptr);
    qv_controllerSetTextChangeListener(editor, nullptr);
    qv_controllerDestroy(editor);
    qv_callbackHandlerDestroy(handler);
    qv_moduleDestroy(module);
    module = nullptr; // The window may still notify while it is destroyed.
    DestroyWindow(control);
}

void Editor::forward(const NMHDR& notification) const {
    if (notification.hwndFrom != control) return;
    qv_moduleHandleNotification(module, reinterpret_cast<const QVNotification*>(&notification));
}

LRESULT CALLBACK Editor::controlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                          DWORD_PTR self) {
    if (reinterpret_cast<const Editor*>(self)->intercept(message, wParam, lParam)) return 0;
    return DefSubclassProc(window, message, wParam, lParam);
}

bool Editor::intercept(UINT message, WPARAM wParam, LPARAM lParam) const {
    switch (message) {
    case WM_PAINT: SendMessageW(control, QV_WM_REPAINT, 0, 0); return true;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        const uint32_t key = libraryKey(wParam);
        const uint32_t modifiers = heldModifiers();
        const bool consumed = qv_moduleKeyDown(module, key, modifiers);
        // Ctrl+Space asks for completion and is not consumed, but should not type a space either.
        if (consumed || (key == QV_KEY_SPACE && modifiers == QV_MODIFIER_CTRL)) discardQueuedCharacter(control);
        return consumed;
    }
    case WM_CHAR: return isControlCharacter(wParam);
    case WM_MOUSEMOVE:
        qv_moduleMouseMove(module, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), heldModifiers());
        return false;
    case WM_LBUTTONDOWN:
        return qv_moduleMouseClick(module, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), heldModifiers());
    default: return false;
    }
}

void Editor::onEvent(QVEventCode code, void* record) {
    switch (code) {
    case QV_EVENT_SHOW_LIST: completions.show(*static_cast<const QVShowListArgs*>(record)); break;
    case QV_EVENT_HIDE_LIST:
    case QV_EVENT_AUTOCOMPLETE_ENDED: completions.hide(); break;
    case QV_EVENT_SELECT_PREVIOUS: completions.moveSelection(-1); break;
    case QV_EVENT_SELECT_NEXT: completions.moveSelection(1); break;
    case QV_EVENT_TEXT_MODIFIED: unsavedEdits = true; break;
    case QV_EVENT_SELECTED_INDEX:
        static_cast<QVSelectedIndexArgs*>(record)->index = completions.selectedCandidate();
        break;
    case QV_EVENT_MARGIN_CLICK: {
        const auto& click = *static_cast<const QVMarginArgs*>(record);
        qv_controllerSetBreakpoint(editor, click.line,
                                   click.breakpointKind == QV_BREAKPOINT_NONE ? QV_BREAKPOINT_DOT : QV_BREAKPOINT_NONE);
        break;
    }
    // The one record that the host owns, and must free even when it has no use for it.
    case QV_EVENT_INFO_AT_POSITION: qv_infoItemArrayFree(static_cast<QVInfoItemArray*>(record)); break;
    default: break;
    }
}

std::string Editor::load(const std::wstring& path) {
    ErrorText error{"The file could not be read."};
    QVFile* loader = qv_fileLoaderCreate(editor, path.c_str(), QV_NO_LIMIT);
    const bool loaded = qv_fileLoaderLoad(editor, loader, error.data(), error.size());
    qv_fileLoaderFinish(editor, loader);
    // The loader has made every CR LF an LF.
    qv_controllerSetEOLMode(editor, QV_EOL_LF);
    if (loaded) unsavedEdits = false;
    return error.data();
}

std::string Editor::save(const std::wstring& path) {
    ErrorText error{"The file could not be written."};
    QVFile* saver = qv_fileSaverCreate(editor, path.c_str());
    const bool saved = qv_fileSaverSave(editor, saver, error.data(), error.size());
    qv_fileSaverFinish(editor, saver);
    if (saved) unsavedEdits = false;
    return error.data();
}

void Editor::setDarkTheme(bool dark) const {
    const Theme& theme = dark ? darkTheme : lightTheme;
    for (int index = QV_COLOR_TEXT; index <= QV_COLOR_IDENTIFIER; ++index) {
        const COLORREF color = theme[index];
        qv_controllerSetSyntaxColor(editor, index, GetRValue(color), GetGValue(color), GetBValue(color));
    }
    qv_controllerSetBackgroundColor(editor, GetRValue(theme.back()), GetGValue(theme.back()), GetBValue(theme.back()));
    // The colours are only stored until a language is set.
    qv_controllerSetLanguage(editor, qv_controllerGetLanguage(editor));
    if (qv_textComparatorIsDirty(editor)) qv_textComparatorApplyColors(editor);
}
