#include "qv/qv.h"
#include "support/ControlWindow.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const wchar_t* libraryName = L"libqv.dll";

/// The loaded library, with each export under its name without "qv_".
struct Library {
    explicit Library(const std::wstring& path = libraryName) : handle(LoadLibraryW(path.c_str())) {}
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { FreeLibrary(handle); }

    void* find(int ordinal) const { return reinterpret_cast<void*>(GetProcAddress(handle, MAKEINTRESOURCEA(ordinal))); }

    HMODULE handle;
#define QV_EXPORT(name, ordinal, code) decltype(&qv_##name) name = reinterpret_cast<decltype(name)>(find(ordinal));
#include QV_EXPORT_TABLE
#undef QV_EXPORT
};

std::vector<std::string> reports;

/// Faults inside the library: the start of a live range list is written to where nothing may be.
void faultIn(const Library& qv) {
    QVRangeList* list = qv.rangeListCreate();
    qv.rangeListAppend(list, 1, 2);
    int64_t length = 0;
    qv.rangeListRead(list, 0, reinterpret_cast<int64_t*>(uintptr_t{0x10}), &length);
    qv.rangeListDestroy(list);
}

void loadUseAndUnload() {
    const Library qv;
    ASSERT_NE(qv.handle, nullptr);
    qv.registerCallbacks([](const void*, const char* report) { reports.emplace_back(report); }, nullptr, nullptr,
                         nullptr);

    ControlWindow window;
    IQVModule* module = qv.moduleCreate(window.handle());
    QVController* controller = qv.controllerCreate(module);
    window.onNotify = [&](SCNotification& notification) {
        qv.moduleHandleNotification(module, reinterpret_cast<const QVNotification*>(&notification));
    };
    qv.controllerSetLanguage(controller, QV_LANGUAGE_MYSQL);
    qv.autoCompleteSetEnabled(controller, true);
    window.show();
    window.type("select  1");
    qv.controllerMinify(controller, true);
    EXPECT_EQ(qv.controllerReplace(controller, "\\d", "$&$&", false, false, true, true, false, false), 1);
    window.repaint();
    EXPECT_EQ(window.text(), "SELECT 11");

    // Exceptions and faults set up state of their own in the runtime and in the symbol handler.
    qv.controllerSetText(controller, "", -1);
    faultIn(qv);
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(HasSubstr("(QV22715225)."), HasSubstr("(QV57240424SE).")));

    window.onNotify = nullptr;
    qv.controllerDestroy(controller);
    qv.moduleDestroy(module);
}

TEST(Reload, WorksAgainAndAgain) {
    for (int round = 0; round < 5 && !HasFailure(); ++round) {
        loadUseAndUnload();
        EXPECT_EQ(GetModuleHandleW(libraryName), nullptr);
        WNDCLASSW description{};
        EXPECT_FALSE(GetClassInfoW(nullptr, QV_WINDOW_CLASS, &description));
        // No timer or message may be left that leads into the code that has gone.
        ControlWindow::pumpMessages();
    }
}

/// A folder whose path is longer than MAX_PATH, with a copy of the library in it, for as long as it lives.
class LongFolder {
public:
    LongFolder() {
        std::wstring name(MAX_PATH, L'\0');
        name.resize(GetTempPathW(MAX_PATH, name.data()));
        path = L"\\\\?\\" + name + L"qv-reload-" + std::to_wstring(GetCurrentProcessId());
        for (int level = 0; level <= 4; ++level) {
            if (level > 0) path += L"\\" + std::wstring(60, static_cast<wchar_t>(L'a' + level));
            CreateDirectoryW(path.c_str(), nullptr);
            made.push_back(path);
        }
        std::wstring original(MAX_PATH, L'\0');
        original.resize(GetModuleFileNameW(GetModuleHandleW(nullptr), original.data(), MAX_PATH));
        original = original.substr(0, original.rfind(L'\\') + 1) + libraryName;
        CopyFileW(original.c_str(), library().c_str(), false);
    }
    LongFolder(const LongFolder&) = delete;
    LongFolder& operator=(const LongFolder&) = delete;
    ~LongFolder() {
        DeleteFileW(library().c_str());
        DeleteFileW(moved().c_str());
        for (auto folder = made.rbegin(); folder != made.rend(); ++folder) RemoveDirectoryW(folder->c_str());
    }

    std::wstring library() const { return path + L"\\" + libraryName; }
    std::wstring moved() const { return path + L"\\moved.dll"; }

private:
    std::wstring path;
    std::vector<std::wstring> made;
};

TEST(Reload, NamesTheFramesOfAFaultFromAnyPathAlsoWhenTheFileIsGone) {
    const LongFolder folder;
    ASSERT_GT(folder.library().size(), size_t{MAX_PATH});
    const Library qv(folder.library());
    ASSERT_NE(qv.handle, nullptr);
    qv.registerCallbacks([](const void*, const char* report) { reports.emplace_back(report); }, nullptr, nullptr,
                         nullptr);
    faultIn(qv);
    // The symbols are read once and kept: a report needs the file no longer.
    ASSERT_TRUE(MoveFileW(folder.library().c_str(), folder.moved().c_str()));
    faultIn(qv);
    EXPECT_THAT(std::exchange(reports, {}),
                ElementsAre(HasSubstr(" qv_rangeListRead\n"), HasSubstr(" qv_rangeListRead\n")));
    qv.registerCallbacks(nullptr, nullptr, nullptr, nullptr);
}

} // namespace
