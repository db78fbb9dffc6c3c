#pragma once

#include "Editor.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

/// The frame with its menu, one editor, and a second beside it during a comparison.
class MainWindow {
public:
    MainWindow();
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    void open(const std::wstring& newPath);

    // The library's process-wide callbacks. They have no context, so there is only one main window.
    static void showError(const void* context, const char* report);
    static void postTask(void* task);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    /// True when the message needs no further handling.
    bool handle(UINT message, WPARAM wParam, LPARAM lParam);

    void buildMenu();
    void addCommand(HMENU menu, const wchar_t* label, std::function<void()> action);
    void arrange() const;
    /// Shows the reason for a failure, if there is one.
    bool succeeded(const std::string& error) const;

    /// False when the user cancelled or the save failed.
    bool save();
    /// Whether the user's edits may be lost: they are saved, or the user lets them go. Asks when they are not saved.
    bool editsMayGo();
    void setLanguage(QVLanguageId language) const;
    void toggleTheme();
    void compareWith(const std::wstring& otherPath);
    void endComparison();

    static inline MainWindow* instance = nullptr;

    HWND frame = nullptr;
    std::unique_ptr<Editor> editor;
    std::unique_ptr<Editor> compared;
    std::vector<std::function<void()>> commands; ///< By menu id, less one.
    std::wstring path;
    bool dark = false;
};
