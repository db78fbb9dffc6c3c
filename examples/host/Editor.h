#pragma once

#include "CompletionList.h"

#include <string>

/// One editor: the control's window, the library's three handles, and all that must be forwarded between them.
class Editor {
public:
    explicit Editor(HWND parent);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    HWND window() const { return control; }
    QVController* controller() const { return editor; }

    /// The parent must call this from inside each WM_NOTIFY that it gets. Those of other windows are ignored.
    void forward(const NMHDR& notification) const;

    // Both return the reason for a failure, or an empty text.
    std::string load(const std::wstring& path);
    std::string save(const std::wstring& path);
    /// Whether the text has changed since it was last loaded or saved, or since the editor was made.
    bool hasUnsavedEdits() const { return unsavedEdits; }

    void setDarkTheme(bool dark) const;

private:
    static LRESULT CALLBACK controlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                             DWORD_PTR self);
    /// True when the message must not reach the control.
    bool intercept(UINT message, WPARAM wParam, LPARAM lParam) const;
    void onEvent(QVEventCode code, void* record);

    HWND control;
    IQVModule* module = nullptr;
    QVController* editor = nullptr;
    QVCallbackHandler_Win* handler = nullptr;
    CompletionList completions;
    bool unsavedEdits = false;
};
