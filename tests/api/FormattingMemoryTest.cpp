// What formatting a deeply nested text costs the host's memory, measured while the control takes the result.
#include "support/HostedEditor.h"

#include <gmock/gmock.h>
#include <psapi.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

PROCESS_MEMORY_COUNTERS memoryCounters() {
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof(PROCESS_MEMORY_COUNTERS)};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return counters;
}

/// The pages of the process that are in memory now.
int64_t residentBytes() {
    return static_cast<int64_t>(memoryCounters().WorkingSetSize);
}

/// The most pages of the process that were ever in memory at once.
int64_t peakResidentBytes() {
    return static_cast<int64_t>(memoryCounters().PeakWorkingSetSize);
}

/// Sub-queries nested `depth` deep, each on a line of its own.
std::string nestedQueries(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "SELECT * FROM (\n";
    text += "SELECT 1";
    for (int i = 0; i < depth; ++i) text += ") t\n";
    return text;
}

/// Notes the most memory in use at any change of the text after it is made.
class MemoryWatch {
public:
    explicit MemoryWatch(HostedEditor& editor) : editor(editor), forward(editor.window.onNotify) {
        editor.window.onNotify = [this](SCNotification& notification) {
            if (notification.nmhdr.code == SCN_MODIFIED) most = std::max(most, residentBytes() - start);
            forward(notification);
        };
    }
    MemoryWatch(const MemoryWatch&) = delete;
    MemoryWatch& operator=(const MemoryWatch&) = delete;
    ~MemoryWatch() { editor.window.onNotify = forward; }

    /// Beyond what was in use when the watch began.
    int64_t most = 0;

private:
    HostedEditor& editor;
    std::function<void(SCNotification&)> forward;
    int64_t start = residentBytes();
};

TEST(FormattingMemory, ResultIsHeldOnceBesideWhatTheControlKeeps) {
    HostProcess host;
    HostedEditor editor(QV_LANGUAGE_MYSQL, nestedQueries(3000));
    // A line of the result has up to 6,000 tabs.
    const MemoryWatch watch(editor);
    qv_controllerBeautify(editor, 3, false);
    const auto length = static_cast<int64_t>(editor.window.send(SCI_GETLENGTH));
    ASSERT_GT(length, 40'000'000);
    // The control keeps the text, a style for each byte and the inserted text for redo; the result is the fourth.
    EXPECT_LT(watch.most, length * 9 / 2);
    EXPECT_THAT(host.reports, IsEmpty());
}

TEST(FormattingMemory, ResultTooLongForTheControlIsRefusedBeforeItIsBuilt) {
    HostProcess host;
    const std::string text = nestedQueries(20'000);
    HostedEditor editor(QV_LANGUAGE_MYSQL, text);
    // Four spaces a level make the result 8 GB long.
    editor.window.send(SCI_SETUSETABS, 0);
    editor.window.send(SCI_SETTABWIDTH, 4);
    const int64_t peakBefore = peakResidentBytes();
    qv_controllerBeautify(editor, 3, false);
    qv_controllerAutoIndent(editor);
    EXPECT_LT(peakResidentBytes() - peakBefore, 100'000'000);
    EXPECT_EQ(editor.text(), text);
    EXPECT_THAT(host.reports, ElementsAre(HasSubstr("The text would be longer than 2 GB."),
                                          HasSubstr("The text would be longer than 2 GB.")));
}

} // namespace
