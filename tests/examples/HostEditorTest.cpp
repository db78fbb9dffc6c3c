// The editor of examples/host, with keys that go through TranslateMessage as the keyboard's do.
#include "Editor.h"

#include <Scintilla.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

namespace fs = std::filesystem;

class HostEditor : public testing::Test {
protected:
    HostEditor() {
        [[maybe_unused]] static const ATOM registered = [] {
            const WNDCLASSW description{.lpfnWndProc = frameProcedure, .lpszClassName = L"qvTestFrame"};
            return RegisterClassW(&description);
        }();
        frame = CreateWindowW(L"qvTestFrame", L"", WS_POPUP, 0, 0, 400, 200, nullptr, nullptr, nullptr, nullptr);
        editor = std::make_unique<Editor>(frame);
        SetWindowLongPtrW(frame, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(editor.get()));
        MoveWindow(editor->window(), 0, 0, 400, 200, FALSE);
        qv_controllerSetLanguage(editor->controller(), QV_LANGUAGE_MYSQL);
    }

    ~HostEditor() override {
        SetWindowLongPtrW(frame, GWLP_USERDATA, 0);
        editor.reset();
        DestroyWindow(frame);
    }

    /// Presses and releases the key, with Ctrl held or not, and handles all that follows from it.
    void press(WORD key, bool ctrl = false) const {
        std::array<BYTE, 256> keys{};
        keys[VK_CONTROL] = keys[VK_LCONTROL] = ctrl ? 0x80 : 0;
        SetKeyboardState(keys.data());
        const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16;
        PostMessageW(editor->window(), WM_KEYDOWN, key, scanCode | 1);
        PostMessageW(editor->window(), WM_KEYUP, key, scanCode | 1 | 0xC0000000);
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        SetKeyboardState(std::array<BYTE, 256>{}.data());
    }

    void setText(std::string_view text) const {
        qv_controllerSetText(editor->controller(), text.data(), std::ssize(text));
    }

    std::string text() const {
        std::string result(SendMessageW(editor->window(), SCI_GETLENGTH, 0, 0), '\0');
        SendMessageW(editor->window(), SCI_GETTEXT, result.size(), reinterpret_cast<LPARAM>(result.data()));
        return result;
    }

    static LRESULT CALLBACK frameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        const auto* editor = reinterpret_cast<const Editor*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (message == WM_NOTIFY && editor) editor->forward(*reinterpret_cast<const NMHDR*>(lParam));
        return DefWindowProcW(window, message, wParam, lParam);
    }

    HWND frame = nullptr;
    std::unique_ptr<Editor> editor;
};

TEST_F(HostEditor, NoKeyTypesAControlCharacter) {
    press('A');
    press('B');
    ASSERT_EQ(text(), "ab") << "the keys do not reach the control as typed keys";

    // Every letter, and the keys whose Ctrl characters are no letter's: [ \ ] and Backspace.
    std::vector<WORD> keys{VK_OEM_4, VK_OEM_5, VK_OEM_6, VK_BACK};
    for (WORD letter = 'A'; letter <= 'Z'; ++letter) keys.push_back(letter);
    const auto isControl = [](char c) { return (c >= 0 && c < 0x20 && c != '\n') || c == 0x7F; };
    for (const WORD key : keys) {
        setText("select 1;\nselect 2;");
        press(key, true);
        EXPECT_FALSE(std::ranges::any_of(text(), isControl))
            << "Ctrl with key " << key << " gives " << testing::PrintToString(text());
    }

    // Ctrl+Space asks for completion, and types nothing.
    setText("sel");
    SendMessageW(editor->window(), SCI_GOTOPOS, 3, 0);
    press(VK_SPACE, true);
    EXPECT_EQ(text(), "sel");
}

TEST_F(HostEditor, KnowsOfEditsUntilTheyAreSavedOrAnotherFileIsLoaded) {
    const fs::path path = fs::temp_directory_path() / ("qv-host-" + std::to_string(GetCurrentProcessId()) + ".sql");
    std::ofstream(path, std::ios::binary) << "select 1;";
    EXPECT_FALSE(editor->hasUnsavedEdits());

    press('X');
    EXPECT_TRUE(editor->hasUnsavedEdits());
    EXPECT_EQ(editor->save(path.wstring()), "");
    EXPECT_FALSE(editor->hasUnsavedEdits());

    qv_controllerBeautify(editor->controller(), 10, true);
    press(VK_BACK);
    EXPECT_TRUE(editor->hasUnsavedEdits());
    EXPECT_NE(editor->load(path.wstring() + L".missing"), "");
    EXPECT_TRUE(editor->hasUnsavedEdits());
    EXPECT_EQ(editor->load(path.wstring()), "");
    EXPECT_FALSE(editor->hasUnsavedEdits());
    fs::remove(path);
}

} // namespace
