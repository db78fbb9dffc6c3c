// Both examples as programs: each opens its window, draws its editor, and ends when it is closed.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

/// A program of the build, started beside this one.
class Example {
public:
    explicit Example(const std::wstring& name, const std::wstring& arguments = L"") {
        std::array<wchar_t, MAX_PATH> self{};
        GetModuleFileNameW(nullptr, self.data(), MAX_PATH);
        std::wstring program = self.data();
        program = program.substr(0, program.find_last_of(L"\\/") + 1) + name;
        std::wstring command = L"\"" + program + L"\" " + arguments;
        STARTUPINFOW start{.cb = sizeof(start)};
        started = CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &start,
                                 &process);
    }
    Example(const Example&) = delete;
    Example& operator=(const Example&) = delete;

    ~Example() {
        if (!started) return;
        if (WaitForSingleObject(process.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }

    /// Its top-level window of this class, once it has one.
    HWND window(const wchar_t* windowClass) const {
        for (int attempt = 0; attempt < 200; ++attempt) {
            HWND found = nullptr;
            while ((found = FindWindowExW(nullptr, found, windowClass, nullptr))) {
                DWORD owner = 0;
                GetWindowThreadProcessId(found, &owner);
                if (owner == process.dwProcessId && IsWindowVisible(found)) return found;
            }
            Sleep(50);
        }
        return nullptr;
    }

    /// Its exit code, or STILL_ACTIVE when it has not ended within five seconds.
    DWORD exitCode() const {
        WaitForSingleObject(process.hProcess, 5000);
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process.hProcess, &code);
        return code;
    }

    bool started = false;
    PROCESS_INFORMATION process{};
};

/// How many colours the window shows on the screen: an undrawn control shows one or none.
size_t coloursOf(HWND window) {
    RECT area{};
    GetWindowRect(window, &area);
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB}};
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC copy = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateDIBSection(screen, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    SelectObject(copy, bitmap);
    BitBlt(copy, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    std::vector<uint32_t> pixels(static_cast<const uint32_t*>(bits),
                                 static_cast<const uint32_t*>(bits) + width * height);
    DeleteObject(bitmap);
    DeleteDC(copy);
    ReleaseDC(nullptr, screen);
    std::ranges::sort(pixels);
    return std::ranges::distance(pixels.begin(), std::ranges::unique(pixels).begin());
}

/// Waits until the frame's editor control shows more than a few colours, as a drawn editor does. The control may
/// come some time after its frame is shown, so it is looked for anew each time.
size_t drawnColoursOf(HWND frame) {
    size_t colours = 0;
    for (int attempt = 0; attempt < 200 && colours < 8; ++attempt) {
        Sleep(50);
        if (HWND control = FindWindowExW(frame, nullptr, L"libqvScintilla", nullptr)) colours = coloursOf(control);
    }
    return colours;
}

TEST(Examples, TheMinimalHostDrawsItsEditorAndEndsWhenClosed) {
    const Example minimal(L"minimal.exe");
    ASSERT_TRUE(minimal.started);
    HWND frame = minimal.window(L"Frame");
    ASSERT_TRUE(frame);
    EXPECT_GE(drawnColoursOf(frame), 8U);
    PostMessageW(frame, WM_CLOSE, 0, 0);
    EXPECT_EQ(minimal.exitCode(), 0U);
}

TEST(Examples, TheSampleHostAsksBeforeUnsavedEditsAreLost) {
    const Example host(L"host.exe", L"\"" QV_SAMPLE_FILE L"\"");
    ASSERT_TRUE(host.started);
    HWND frame = host.window(L"libqv");
    ASSERT_TRUE(frame);
    EXPECT_GE(drawnColoursOf(frame), 8U);
    HWND control = FindWindowExW(frame, nullptr, L"libqvScintilla", nullptr);

    PostMessageW(control, WM_CHAR, 'x', 0);
    PostMessageW(frame, WM_CLOSE, 0, 0);
    HWND question = host.window(L"#32770");
    ASSERT_TRUE(question) << "closed without asking";
    // Cancel keeps the window and its edits; the question comes again on the next close.
    PostMessageW(question, WM_COMMAND, IDCANCEL, 0);
    Sleep(300);
    EXPECT_TRUE(IsWindow(frame));
    PostMessageW(frame, WM_CLOSE, 0, 0);
    question = host.window(L"#32770");
    ASSERT_TRUE(question);
    PostMessageW(question, WM_COMMAND, IDNO, 0);
    EXPECT_EQ(host.exitCode(), 0U);
}

} // namespace
