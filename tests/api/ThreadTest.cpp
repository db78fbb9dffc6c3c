// Which threads may call what: an editor answers only the thread that owns its window, and the exports that touch no
// editor answer any.
#include "support/HostedEditor.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Runs `work` on a thread of its own, and waits for it.
void onAnotherThread(const std::function<void()>& work) {
    std::thread(work).join();
}

std::string wrongThread(const char* code, const char* name) {
    return "Unknown Internal Error (QV" + std::string(code) + ").\n\nqv_" + name +
           " called from a thread that does not own the editor's window.\n";
}

class Threads : public testing::Test {
protected:
    std::vector<std::string> takeReports() { return std::exchange(host.reports, {}); }

    /// Still takes an edit and gives it back on undo, on its own thread.
    void expectEditable() const {
        const std::string before = editor.text();
        qv_controllerInsertText(editor, 0, "x");
        EXPECT_EQ(editor.text(), "x" + before);
        qv_controllerUndo(editor);
        EXPECT_EQ(editor.text(), before);
    }

    HostProcess host;
    HostedEditor editor{QV_LANGUAGE_MYSQL, "select a from t"};
};

TEST_F(Threads, AnEditorAnswersOnlyTheThreadOfItsWindow) {
    HostedEditor other{QV_LANGUAGE_MYSQL, "select b"};
    QVColorMap* colors = qv_colorMapCreate();
    IQVKeywordPreparator* words = qv_keywordPreparatorCreate();
    const QVNotification typed{.nmhdr = {.code = SCN_CHARADDED}, .ch = 'x'};
    const std::wstring path = std::filesystem::temp_directory_path() / L"qv-threads.sql";

    const struct {
        const char* code;
        const char* name;
        std::function<bool()> refused; ///< Whether the call gave its failure result.
    } cases[]{
        // A language switched from a worker once raced the window's own colouring, and ended the process.
        {"24928111", "controllerSetLanguage",
         [&] {
             qv_controllerSetLanguage(editor, QV_LANGUAGE_POSTGRESQL);
             return true;
         }},
        {"22715225", "controllerSetText",
         [&] {
             qv_controllerSetText(editor, "changed", 7);
             return true;
         }},
        {"48688571", "controllerGetTextLength", [&] { return qv_controllerGetTextLength(editor) == -1; }},
        {"66279938", "moduleHandleNotification",
         [&] {
             qv_moduleHandleNotification(editor.module, &typed);
             return true;
         }},
        {"83691931", "moduleKeyDown", [&] { return !qv_moduleKeyDown(editor.module, QV_KEY_TAB, 0); }},
        {"66279938", "moduleMouseClick", [&] { return !qv_moduleMouseClick(editor.module, 1, 1, 0); }},
        {"61636674", "moduleCreate", [&] { return qv_moduleCreate(editor.window.handle()) == nullptr; }},
        {"23962891", "controllerCreate", [&] { return qv_controllerCreate(editor.module) == nullptr; }},
        {"27649897", "controllerSetModule",
         [&] {
             qv_controllerSetModule(editor, other.module);
             return true;
         }},
        {"83923580", "controllerSaveState", [&] { return qv_controllerSaveState(editor) == nullptr; }},
        {"46299673", "fileLoaderCreate", [&] { return qv_fileLoaderCreate(editor, path.c_str(), 10) == nullptr; }},
        {"10468913", "fileSaverCreate", [&] { return qv_fileSaverCreate(editor, path.c_str()) == nullptr; }},
        {"24262930", "controllerRegisterWordList",
         [&] {
             qv_controllerRegisterWordList(editor, words, 1);
             return true;
         }},
        {"66647326", "textComparatorCompare",
         [&] {
             qv_textComparatorCompare(editor, other, colors);
             return true;
         }},
        {"59432858", "clipboardHistoryHasText", [&] { return !qv_clipboardHistoryHasText(editor); }},
        {"14231671", "controllerDestroy",
         [&] {
             qv_controllerDestroy(editor.controller);
             return true;
         }},
        {"94884928", "moduleDestroy",
         [&] {
             qv_moduleDestroy(editor.module);
             return true;
         }},
    };
    for (const auto& [code, name, refused] : cases) {
        bool failed = false;
        onAnotherThread([&] { failed = refused(); });
        EXPECT_TRUE(failed) << name;
        EXPECT_THAT(takeReports(), ElementsAre(wrongThread(code, name)));
    }

    // Nothing of it happened: the handles are all live, and the editors as they were.
    EXPECT_EQ(qv_controllerGetLanguage(editor), QV_LANGUAGE_MYSQL);
    EXPECT_EQ(editor.text(), "select a from t");
    EXPECT_EQ(qv_controllerGetTextLength(other), std::ssize(other.text()));
    EXPECT_FALSE(std::filesystem::exists(path));
    qv_controllerRegisterWordList(editor, words, 1);
    qv_colorMapDestroy(colors);
    EXPECT_THAT(takeReports(), IsEmpty());
    editor.window.type("x");
    ControlWindow::pumpMessages();
    EXPECT_EQ(editor.text(), "select a from tx");
    expectEditable();
}

TEST_F(Threads, APostedTaskRunsOnlyOnItsEditorsThread) {
    HostProcess queued(HostProcess::Poster::queued);
    std::vector<int> codes;
    editor.onEvent = [&](int code, void*) { codes.push_back(code); };
    qv_autoCompleteSetEnabled(editor, true);
    editor.setText("");
    editor.window.show();
    editor.window.type("s");
    ControlWindow::pumpMessages();
    ASSERT_THAT(queued.tasks, SizeIs(1)) << "typing posts the completion";

    codes.clear();
    onAnotherThread([&] { qv_taskRun(queued.tasks[0]); });
    EXPECT_THAT(std::exchange(queued.reports, {}), ElementsAre(wrongThread("36566890", "taskRun")));
    EXPECT_THAT(codes, IsEmpty());

    // The task is still the host's, to run where it belongs.
    queued.runTasks();
    EXPECT_THAT(codes, testing::Contains(QV_EVENT_SHOW_LIST));
    EXPECT_THAT(queued.reports, IsEmpty());
    editor.onEvent = nullptr;
}

TEST_F(Threads, ACandidateListIsReadOnlyOnItsEditorsThread) {
    std::optional<QVShowListArgs> shown;
    editor.onEvent = [&](int code, void* record) {
        if (code == QV_EVENT_SHOW_LIST) shown = *static_cast<QVShowListArgs*>(record);
    };
    qv_autoCompleteSetEnabled(editor, true);
    editor.setText("");
    editor.window.show();
    editor.window.type("s");
    ControlWindow::pumpMessages();
    ASSERT_TRUE(shown);
    QVCandidateRecord record{};
    qv_candidateListGet(shown->candidates, shown->entries, 0, &record);
    ASSERT_NE(record.name, nullptr);

    QVCandidateRecord elsewhere{};
    int64_t first = 0;
    int64_t start = -1;
    int64_t length = -1;
    onAnotherThread([&] {
        qv_candidateListGet(shown->candidates, shown->entries, 0, &elsewhere);
        first = qv_candidateListGroupStart(shown->entries, 0);
        qv_candidateListMatchRange(record.ranges, 0, &start, &length);
    });
    EXPECT_EQ(elsewhere.name, nullptr);
    EXPECT_EQ(first, -1);
    EXPECT_EQ(start, -1);
    EXPECT_THAT(takeReports(), ElementsAre(wrongThread("68720712", "candidateListGet"),
                                           wrongThread("18023406", "candidateListGroupStart"),
                                           wrongThread("18087306", "candidateListMatchRange")));
    EXPECT_EQ(qv_candidateListGroupStart(shown->entries, 0), 0);
    editor.onEvent = nullptr;
}

TEST_F(Threads, FilesAndListsAreMadeOnAnyThread) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / L"qv-threads-load.sql";
    std::ofstream(path, std::ios::binary) << "select 1\nfrom t";

    // The reading and the writing on a worker; the editor's own steps on its thread.
    QVFile* loader = qv_fileLoaderCreate(editor, path.c_str(), QV_NO_LIMIT);
    bool loaded = false;
    char error[64] = "unchanged";
    onAnotherThread([&] { loaded = qv_fileLoaderLoad(editor, loader, error, sizeof error); });
    EXPECT_TRUE(loaded) << error;
    qv_fileLoaderFinish(editor, loader);
    EXPECT_EQ(editor.text(), "select 1\nfrom t");

    qv_controllerInsertText(editor, 0, "-- saved\n");
    QVFile* saver = qv_fileSaverCreate(editor, path.c_str());
    bool saved = false;
    onAnotherThread([&] { saved = qv_fileSaverSave(editor, saver, error, sizeof error); });
    EXPECT_TRUE(saved) << error;
    qv_fileSaverFinish(editor, saver);
    std::ifstream file(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), "-- saved\nselect 1\nfrom t");
    file.close();
    std::filesystem::remove(path);

    // A word list built on a worker, with all that goes into one, and registered on the editor's thread.
    IQVKeywordPreparator* words = nullptr;
    onAnotherThread([&] {
        words = qv_keywordPreparatorCreate();
        QVRangeList* placeholders = qv_rangeListCreate();
        qv_rangeListAppend(placeholders, 8, 1);
        qv_keywordPreparatorAddWord(words, 4, "zfunction", "zfunction(x)", "(x)", "zfunction", "", nullptr,
                                    placeholders);
        qv_rangeListDestroy(placeholders);
        const QVWordRecord record{
            .name = "ztable", .label = "", .arguments = "", .catalog = "", .schema = "s", .extra = "", .kind = 14};
        qv_keywordPreparatorAddWordRecord(&record, words);
        QVLineDiff* diff = qv_lineDiffCreate();
        qv_lineDiffDestroy(diff);
    });
    qv_controllerRegisterWordList(editor, words, 7);
    EXPECT_THAT(takeReports(), IsEmpty());
    expectEditable();
}

} // namespace
