#include "MainWindow.h"

#include "Text.h"

#include <commdlg.h>

#include <array>

namespace {

constexpr const wchar_t* title = L"libqv";
constexpr UINT runTaskMessage = WM_APP;
constexpr int inlineBracketTokens = 12;

/// By QVLanguageId.
constexpr std::array languageNames{L"None",    L"MySQL",   L"PostgreSQL", L"Oracle",    L"SQLite", L"SQL Server",
                                   L"MariaDB", L"MongoDB", L"Redis",      L"Snowflake", L"Dameng", L"CSS",
                                   L"HTML",    L"XML",     L"JSON",       L"Java",      L"C++",    L"Template"};

/// Empty when the user cancels.
std::wstring askForPath(HWND owner, decltype(&GetOpenFileNameW) dialog) {
    std::array<wchar_t, MAX_PATH> path{};
    OPENFILENAMEW request{.lStructSize = sizeof(request),
                          .hwndOwner = owner,
                          .lpstrFile = path.data(),
                          .nMaxFile = MAX_PATH,
                          .Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY};
    return dialog(&request) ? path.data() : L"";
}

HMENU addMenu(HMENU bar, const wchar_t* label) {
    HMENU menu = CreatePopupMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), label);
    return menu;
}

std::unique_ptr<QVColorMap, decltype(&qv_colorMapDestroy)> comparisonColors() {
    QVColorMap* colors = qv_colorMapCreate();
    qv_colorMapSet(colors, "srcRow", 255, 232, 232, 0);
    qv_colorMapSet(colors, "srcChar", 255, 150, 150, 0);
    qv_colorMapSet(colors, "trgRow", 228, 250, 232, 0);
    qv_colorMapSet(colors, "trgChar", 120, 220, 140, 0);
    qv_colorMapSet(colors, "blank", 236, 236, 236, 0);
    qv_colorMapSet(colors, "srcRowDark", 76, 42, 46, 0);
    qv_colorMapSet(colors, "srcCharDark", 170, 60, 66, 0);
    qv_colorMapSet(colors, "trgRowDark", 38, 66, 48, 0);
    qv_colorMapSet(colors, "trgCharDark", 50, 140, 76, 0);
    qv_colorMapSet(colors, "blankDark", 48, 50, 54, 0);
    return {colors, qv_colorMapDestroy};
}

} // namespace

MainWindow::MainWindow() {
    instance = this;
    const WNDCLASSW description{
        .lpfnWndProc = procedure, .hCursor = LoadCursorW(nullptr, IDC_ARROW), .lpszClassName = title};
    RegisterClassW(&description);
    frame = CreateWindowW(title, title, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, 960, 640, nullptr, nullptr,
                          nullptr, nullptr);
    editor = std::make_unique<Editor>(frame);
    editor->setDarkTheme(dark);
    setLanguage(QV_LANGUAGE_MYSQL);
    buildMenu();
    ShowWindow(frame, SW_SHOW);
}

MainWindow::~MainWindow() {
    compared.reset();
    editor.reset();
    DestroyWindow(frame);
    instance = nullptr;
}

void MainWindow::showError(const void* /*context*/, const char* report) {
    MessageBoxW(instance ? instance->frame : nullptr, widened(report).c_str(), title, MB_ICONERROR);
}

void MainWindow::postTask(void* task) {
    PostMessageW(instance->frame, runTaskMessage, 0, reinterpret_cast<LPARAM>(task));
}

LRESULT CALLBACK MainWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (instance->editor && instance->handle(message, wParam, lParam)) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}

bool MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NOTIFY:
        editor->forward(*reinterpret_cast<const NMHDR*>(lParam));
        if (compared) compared->forward(*reinterpret_cast<const NMHDR*>(lParam));
        return true;
    case runTaskMessage: qv_taskRun(reinterpret_cast<void*>(lParam)); return true;
    case WM_COMMAND:
        // The control sends this message too, with its window.
        if (lParam == 0) commands.at(LOWORD(wParam) - 1)();
        return true;
    case WM_SIZE: arrange(); return true;
    case WM_SETFOCUS: SetFocus(editor->window()); return true;
    case WM_CLOSE:
        if (editsMayGo()) PostQuitMessage(0);
        return true;
    default: return false;
    }
}

void MainWindow::buildMenu() {
    HMENU bar = CreateMenu();
    HMENU file = addMenu(bar, L"&File");
    addCommand(file, L"&Open...", [this] {
        if (editsMayGo()) open(askForPath(frame, GetOpenFileNameW));
    });
    addCommand(file, L"&Save", [this] { save(); });
    addCommand(file, L"&Compare with...", [this] { compareWith(askForPath(frame, GetOpenFileNameW)); });
    addCommand(file, L"&End comparison", [this] { endComparison(); });

    HMENU languages = addMenu(bar, L"&Language");
    for (size_t id = 0; id < languageNames.size(); ++id) {
        addCommand(languages, languageNames[id], [this, id] { setLanguage(static_cast<QVLanguageId>(id)); });
    }

    HMENU format = addMenu(bar, L"F&ormat");
    addCommand(format, L"&Beautify",
               [this] { qv_controllerBeautify(editor->controller(), inlineBracketTokens, true); });
    addCommand(format, L"&Minify", [this] { qv_controllerMinify(editor->controller(), false); });
    addCommand(format, L"&Indent", [this] { qv_controllerAutoIndent(editor->controller()); });

    addCommand(addMenu(bar, L"&View"), L"&Dark theme on or off", [this] { toggleTheme(); });
    SetMenu(frame, bar);
}

void MainWindow::addCommand(HMENU menu, const wchar_t* label, std::function<void()> action) {
    commands.push_back(std::move(action));
    AppendMenuW(menu, MF_STRING, commands.size(), label);
}

void MainWindow::arrange() const {
    RECT area{};
    GetClientRect(frame, &area);
    const int split = compared ? area.right / 2 : area.right;
    MoveWindow(editor->window(), 0, 0, split, area.bottom, TRUE);
    if (compared) MoveWindow(compared->window(), split, 0, area.right - split, area.bottom, TRUE);
}

bool MainWindow::succeeded(const std::string& error) const {
    if (!error.empty()) MessageBoxW(frame, widened(error).c_str(), title, MB_ICONWARNING);
    return error.empty();
}

void MainWindow::open(const std::wstring& newPath) {
    if (newPath.empty()) return;
    endComparison();
    if (!succeeded(editor->load(newPath))) return;
    path = newPath;
    SetWindowTextW(frame, path.c_str());
}

bool MainWindow::save() {
    // A comparison may have put a line in front of the text, which must not reach the file.
    endComparison();
    const std::wstring target = path.empty() ? askForPath(frame, GetSaveFileNameW) : path;
    if (target.empty() || !succeeded(editor->save(target))) return false;
    path = target;
    return true;
}

bool MainWindow::editsMayGo() {
    if (!editor->hasUnsavedEdits()) return true;
    const std::wstring question = L"Save the changes to " + (path.empty() ? L"the new query" : path) + L"?";
    switch (MessageBoxW(frame, question.c_str(), title, MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES: return save();
    case IDNO: return true;
    default: return false;
    }
}

void MainWindow::setLanguage(QVLanguageId language) const {
    qv_controllerSetLanguage(editor->controller(), language);
    if (compared) qv_controllerSetLanguage(compared->controller(), language);
}

void MainWindow::toggleTheme() {
    dark = !dark;
    editor->setDarkTheme(dark);
    if (compared) compared->setDarkTheme(dark);
}

void MainWindow::compareWith(const std::wstring& otherPath) {
    if (otherPath.empty()) return;
    endComparison();
    compared = std::make_unique<Editor>(frame);
    if (!succeeded(compared->load(otherPath))) {
        compared.reset();
        return;
    }
    qv_controllerSetLanguage(compared->controller(), qv_controllerGetLanguage(editor->controller()));
    qv_controllerSetEditable(compared->controller(), false);
    compared->setDarkTheme(dark);
    arrange();
    qv_textComparatorCompare(editor->controller(), compared->controller(), comparisonColors().get());
}

void MainWindow::endComparison() {
    if (!compared) return;
    qv_textComparatorClearDifferences(editor->controller(), compared->controller());
    compared.reset();
    arrange();
}
