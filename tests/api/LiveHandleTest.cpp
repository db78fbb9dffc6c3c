// A handle that has been destroyed or finished is no handle any more, even while its memory still looks like one:
// every use of it is reported and does nothing.
#include "support/HostedEditor.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class LiveHandles : public testing::Test {
protected:
    std::vector<std::string> takeReports() { return std::exchange(host.reports, {}); }

    /// Shows a list of candidates, and keeps what the event gave.
    QVShowListArgs showList(HostedEditor& shown) {
        std::optional<QVShowListArgs> list;
        shown.onEvent = [&](int code, void* record) {
            if (code == QV_EVENT_SHOW_LIST) list = *static_cast<QVShowListArgs*>(record);
        };
        qv_autoCompleteSetEnabled(shown, true);
        shown.window.show();
        shown.window.type("s");
        ControlWindow::pumpMessages();
        shown.onEvent = nullptr;
        EXPECT_TRUE(list);
        return list.value_or(QVShowListArgs{});
    }

    HostProcess host;
    HostedEditor editor{QV_LANGUAGE_MYSQL, "select a from t"};
};

TEST_F(LiveHandles, ASecondFinishOfASaveIsReportedAndReleasesNothing) {
    const std::wstring path = std::filesystem::temp_directory_path() / L"qv-live-save.sql";
    QVFile* saver = qv_fileSaverCreate(editor, path.c_str());
    char error[64];
    EXPECT_TRUE(qv_fileSaverSave(editor, saver, error, sizeof error));
    qv_fileSaverFinish(editor, saver);
    EXPECT_THAT(takeReports(), IsEmpty());

    // The second once released the document again, and the next window message ended the process.
    qv_fileSaverFinish(editor, saver);
    EXPECT_FALSE(qv_fileSaverSave(editor, saver, error, sizeof error));
    EXPECT_THAT(takeReports(), ElementsAre(EndsWith("(QV89345337).\n\nThe file handle is not a file load or save "
                                                    "in progress.\n"),
                                           EndsWith("(QV52112837).\n\nThe file handle is not a file load or save "
                                                    "in progress.\n")));
    editor.window.show();
    editor.window.type("x");
    editor.window.repaint();
    ControlWindow::pumpMessages();
    EXPECT_EQ(editor.text(), "select a from tx");
    std::filesystem::remove(path);
}

TEST_F(LiveHandles, EveryKindIsGoneOnceDestroyed) {
    auto other = std::make_unique<HostedEditor>(QV_LANGUAGE_MYSQL, "other");
    QVModuleState* state = qv_controllerSaveState(editor);
    QVRangeList* ranges = qv_rangeListCreate();
    QVRangeStyleList* styles = qv_rangeStyleListCreate();
    QVColorMap* colors = qv_colorMapCreate();
    QVLineDiff* diff = qv_lineDiffCreate();
    IQVKeywordPreparator* destroyed = qv_keywordPreparatorCreate();
    IQVKeywordPreparator* registered = qv_keywordPreparatorCreate();
    QVFile* loader = qv_fileLoaderCreate(editor, L"nothing here", QV_NO_LIMIT);
    qv_moduleStateDestroy(state);
    qv_rangeListDestroy(ranges);
    qv_rangeStyleListDestroy(styles);
    qv_colorMapDestroy(colors);
    qv_lineDiffDestroy(diff);
    qv_keywordPreparatorDestroy(destroyed);
    qv_controllerRegisterWordList(editor, registered, 3);
    qv_fileLoaderFinish(editor, loader);
    QVController* controller = std::exchange(other->controller, nullptr);
    IQVModule* module = std::exchange(other->module, nullptr);
    QVCallbackHandler_Win* handler = std::exchange(other->handler, nullptr);
    qv_controllerDestroy(controller);
    qv_callbackHandlerDestroy(handler);
    qv_moduleDestroy(module);
    other.reset();
    ASSERT_THAT(takeReports(), IsEmpty());

    const struct {
        std::function<void()> call;
        const char* code;
        const char* message;
    } cases[]{
        {[&] { qv_moduleStateDestroy(state); }, "16903902", "The state handle is not a live saved state."},
        {[&] { qv_controllerRestoreState(editor, state); }, "69990402", "The state handle is not a live saved state."},
        {[&] { qv_rangeListDestroy(ranges); }, "52462235", "The range list handle is not a live range list."},
        {[&] { qv_rangeListAppend(ranges, 1, 2); }, "32035639", "The range list handle is not a live range list."},
        {[&] { qv_rangeStyleListDestroy(styles); }, "88692837",
         "The range style list handle is not a live range style list."},
        {[&] { qv_colorMapSet(colors, "srcRow", 1, 2, 3, 4); }, "66528468",
         "The colour map handle is not a live colour map."},
        {[&] { qv_colorMapDestroy(colors); }, "49939219", "The colour map handle is not a live colour map."},
        {[&] { qv_lineDiffDestroy(diff); }, "64928683", "The line diff handle is not a live line diff."},
        {[&] { qv_keywordPreparatorDestroy(destroyed); }, "13696478",
         "The word list handle is not a word list that is neither registered nor destroyed."},
        {[&] { qv_keywordPreparatorDestroy(registered); }, "13696478",
         "The word list handle is not a word list that is neither registered nor destroyed."},
        {[&] { qv_controllerRegisterWordList(editor, registered, 4); }, "24262930",
         "The word list handle is not a word list that is neither registered nor destroyed."},
        {[&] { qv_fileLoaderFinish(editor, loader); }, "77629656",
         "The file handle is not a file load or save in progress."},
        {[&] { qv_controllerDestroy(controller); }, "14231671", "The controller handle is not a live controller."},
        {[&] { qv_controllerSetText(controller, "a", 1); }, "22715225",
         "The controller handle is not a live controller."},
        {[&] { qv_callbackHandlerDestroy(handler); }, "49905012",
         "The callback handler is not a live callback handler."},
        {[&] { qv_controllerSetDebuggingHandler(editor, handler); }, "40075716",
         "The callback handler is not a live callback handler."},
        {[&] { qv_moduleDestroy(module); }, "94884928", "The module handle is not a live module."},
        {[&] { qv_controllerSetModule(editor, module); }, "27649897", "The module handle is not a live module."},
    };
    for (const auto& [call, code, message] : cases) {
        call();
        EXPECT_THAT(takeReports(),
                    ElementsAre("Unknown Internal Error (QV" + std::string(code) + ").\n\n" + message + "\n"))
            << code;
    }
    EXPECT_EQ(editor.text(), "select a from t");
    qv_controllerInsertText(editor, 0, "x");
    EXPECT_EQ(editor.text(), "xselect a from t");
}

TEST_F(LiveHandles, ACandidateListLivesAsLongAsItsController) {
    auto shown = std::make_unique<HostedEditor>(QV_LANGUAGE_MYSQL);
    const QVShowListArgs list = showList(*shown);
    QVCandidateRecord record{};
    qv_candidateListGet(list.candidates, list.entries, 0, &record);
    int64_t start = 0;
    int64_t length = 0;
    ASSERT_GT(record.rangeCount, 0);
    qv_candidateListMatchRange(record.ranges, 0, &start, &length);
    EXPECT_EQ(length, 1);
    ASSERT_THAT(takeReports(), IsEmpty());

    // Not the ranges of any candidate: inside one, and in memory that is not a list's.
    const auto* inside = reinterpret_cast<const QVMatchRangeList*>(reinterpret_cast<const char*>(record.ranges) + 8);
    const auto* elsewhere = reinterpret_cast<const QVMatchRangeList*>(&record);
    qv_candidateListMatchRange(inside, 0, &start, &length);
    qv_candidateListMatchRange(elsewhere, 0, &start, &length);
    const std::string notRanges = "(QV18087306).\n\nThe ranges are not those of a candidate in a shown list.\n";
    EXPECT_THAT(takeReports(), ElementsAre(EndsWith(notRanges), EndsWith(notRanges)));

    // The candidates go with the controller, the rows with the callback handler.
    qv_controllerDestroy(std::exchange(shown->controller, nullptr));
    QVCandidateRecord after{};
    qv_candidateListGet(list.candidates, list.entries, 0, &after);
    qv_candidateListMatchRange(record.ranges, 0, &start, &length);
    EXPECT_EQ(qv_candidateListGroupStart(list.entries, 0), 0);
    qv_callbackHandlerDestroy(std::exchange(shown->handler, nullptr));
    EXPECT_EQ(qv_candidateListGroupStart(list.entries, 0), -1);
    EXPECT_EQ(after.name, nullptr);
    EXPECT_THAT(takeReports(),
                ElementsAre(EndsWith("(QV68720712).\n\nThe candidate list is not that of a live controller.\n"),
                            EndsWith(notRanges),
                            EndsWith("(QV18023406).\n\nThe list of rows is not that of a live callback handler.\n")));
}

TEST_F(LiveHandles, AHandleIsNoRecord) {
    // Arguments in the wrong order: a word record read from a handle gave garbage words, a notification anything.
    IQVKeywordPreparator* words = qv_keywordPreparatorCreate();
    qv_keywordPreparatorAddWordRecord(reinterpret_cast<const QVWordRecord*>(words), words);
    qv_moduleHandleNotification(editor.module, reinterpret_cast<const QVNotification*>(editor.controller));
    qv_moduleHandleNotification(editor.module, reinterpret_cast<const QVNotification*>(editor.module));
    EXPECT_THAT(takeReports(),
                ElementsAre(EndsWith("(QV51805432).\n\nThe word record is a handle of the library.\n"),
                            EndsWith("(QV66279938).\n\nThe notification record is a handle of the library.\n"),
                            EndsWith("(QV66279938).\n\nThe notification record is a handle of the library.\n")));
    qv_keywordPreparatorDestroy(words);
    EXPECT_THAT(takeReports(), IsEmpty());
}

TEST_F(LiveHandles, AnInfoArrayIsFreedOnce) {
    // The editor's host frees each array after the event; this one frees it once more.
    QVInfoItemArray* freed = nullptr;
    editor.onEvent = [&](int code, void* record) {
        if (code == QV_EVENT_INFO_AT_POSITION && !freed) freed = static_cast<QVInfoItemArray*>(record);
    };
    qv_controllerInsertText(editor, 0, "x");
    editor.onEvent = nullptr;
    ASSERT_NE(freed, nullptr);
    QVInfoItemArray stranger{};
    qv_infoItemArrayFree(freed);
    qv_infoItemArrayFree(&stranger);
    const std::string notLive = "(QV35418749).\n\nThe info item array is not one that the host has yet to free.\n";
    EXPECT_THAT(takeReports(), ElementsAre(EndsWith(notLive), EndsWith(notLive)));
}

} // namespace
