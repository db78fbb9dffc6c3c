// What a host gets for arguments that are not what they claim to be: a report and the failure result, never a
// hang or the end of its process, and editors that work afterwards.
#include "support/HostedEditor.h"

#include <gmock/gmock.h>

#include <malloc.h>

#include <algorithm>
#include <cstring>

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

template <class T>
T* wildPointer() {
    return reinterpret_cast<T*>(uintptr_t{0x10});
}

class BadArgument : public testing::Test {
protected:
    /// Still takes an edit and gives it back on undo.
    static void expectEditable(const HostedEditor& editor) {
        const std::string before = editor.text();
        qv_controllerInsertText(editor, 0, "x");
        EXPECT_EQ(editor.text(), "x" + before);
        qv_controllerUndo(editor);
        EXPECT_EQ(editor.text(), before);
    }

    std::vector<std::string> takeReports() { return std::exchange(host.reports, {}); }

    HostProcess host;
    HostedEditor editor{QV_LANGUAGE_MYSQL, "select a from t where b = 1"};
};

TEST_F(BadArgument, AHandleOfAnotherKindIsReported) {
    HostedEditor other;
    auto* controllerAsModule = reinterpret_cast<IQVModule*>(other.controller);
    auto* moduleAsController = reinterpret_cast<QVController*>(other.module);
    auto* handlerAsController = reinterpret_cast<QVController*>(other.handler);
    QVRangeList* list = qv_rangeListCreate();
    char* freedText = qv_controllerQualifierPart(editor, 1);
    qv_memoryFree(freedText);
    const struct {
        std::function<void()> call;
        const char* code;
    } cases[]{
        // Each of these recursed until the stack overflowed, or wrote into the other object.
        {[&] { qv_moduleSetScale(controllerAsModule, 2); }, "QV54955177"},
        {[&] { qv_moduleKeyDown(controllerAsModule, 'A', 0); }, "QV83691931"},
        {[&] { qv_controllerCreate(controllerAsModule); }, "QV23962891"},
        {[&] { qv_controllerSetModule(editor, controllerAsModule); }, "QV27649897"},
        {[&] { qv_controllerSetText(moduleAsController, "a", 1); }, "QV22715225"},
        {[&] { qv_controllerSetText(handlerAsController, "a", 1); }, "QV22715225"},
        {[&] { qv_controllerGetTextLength(reinterpret_cast<QVController*>(list)); }, "QV48688571"},
        {[&] {
             qv_controllerSetTextChangeListener(editor, reinterpret_cast<QVCallbackHandler_Win*>(other.controller));
         },
         "QV65129671"},
        {[&] { qv_controllerRestoreState(editor, reinterpret_cast<QVModuleState*>(other.controller)); }, "QV69990402"},
        {[&] { qv_fileSaverFinish(editor, reinterpret_cast<QVFile*>(other.controller)); }, "QV89345337"},
        {[&] { qv_keywordPreparatorDestroy(reinterpret_cast<IQVKeywordPreparator*>(other.controller)); }, "QV13696478"},
        {[&] { qv_taskRun(other.controller); }, "QV36566890"},
        {[&] { qv_taskRun(list); }, "QV36566890"},
        {[&] { qv_rangeListAppend(reinterpret_cast<QVRangeList*>(other.controller), 1, 2); }, "QV32035639"},
        {[&] { qv_colorMapSet(reinterpret_cast<QVColorMap*>(list), "key", 1, 2, 3, 4); }, "QV66528468"},
        {[&] { qv_rangeStyleListAppend(reinterpret_cast<QVRangeStyleList*>(list), 1, 2, 3, true); }, "QV75081226"},
        {[&] { qv_lineDiffCount(reinterpret_cast<QVLineDiff*>(list)); }, "QV73622453"},
        {[&] { qv_memoryFree(list); }, "QV71350299"},
        {[&] { qv_memoryFree(freedText); }, "QV71350299"},
    };
    for (const auto& [call, code] : cases) {
        call();
        EXPECT_THAT(takeReports(), ElementsAre(StartsWith("Unknown Internal Error (" + std::string(code)))) << code;
    }
    qv_rangeListDestroy(list);
    expectEditable(editor);
    expectEditable(other);
}

TEST_F(BadArgument, AWildTaskIsReportedOnce) {
    // Such a task once faulted again in the repair that frees it, and the frame retried that repair for ever.
    auto* freed = new std::string("freed");
    delete freed;
    for (void* task : {static_cast<void*>(wildPointer<char>()), reinterpret_cast<void*>(uintptr_t{0x7FFF'0000'0000}),
                       static_cast<void*>(freed)}) {
        qv_taskRun(task);
        EXPECT_THAT(takeReports(), SizeIs(1));
    }
    expectEditable(editor);
}

/// A copy of a live module, whose requests to the control go to `direct` instead. Its memory is the module's own, but
/// nothing may free or resize what it points to.
class ModuleCopy {
public:
    using DirectFunction = intptr_t (*)(void*, unsigned, uintptr_t, intptr_t);

    ModuleCopy(const HostedEditor& editor, DirectFunction direct) : bytes(_msize(editor.module) / sizeof(uintptr_t)) {
        std::memcpy(bytes.data(), editor.module, bytes.size() * sizeof(uintptr_t));
        const auto real = static_cast<uintptr_t>(editor.window.send(SCI_GETDIRECTFUNCTION));
        std::replace(bytes.begin(), bytes.end(), real, reinterpret_cast<uintptr_t>(direct));
    }

    IQVModule* module() { return reinterpret_cast<IQVModule*>(bytes.data()); }

private:
    std::vector<uintptr_t> bytes;
};

bool copyWasCalled = false;

TEST_F(BadArgument, ACopyOfAModuleIsNoModule) {
    // Its type record is that of a module, and it once ran: a request that faulted left a repair that faulted too.
    ModuleCopy copy(editor, [](void*, unsigned, uintptr_t, intptr_t) -> intptr_t {
        copyWasCalled = true;
        return *wildPointer<volatile intptr_t>();
    });
    qv_moduleSetScale(copy.module(), 2);
    EXPECT_EQ(qv_controllerCreate(copy.module()), nullptr);
    EXPECT_THAT(takeReports(), ElementsAre(EndsWith("(QV54955177).\n\nThe module handle is not a live module.\n"),
                                           EndsWith("(QV23962891).\n\nThe module handle is not a live module.\n")));
    EXPECT_FALSE(copyWasCalled);
    expectEditable(editor);
}

TEST_F(BadArgument, AWildSearchTextIsReported) {
    EXPECT_EQ(qv_controllerReplace(editor, wildPointer<char>(), "b", false, false, false, true, false, false), -1);
    EXPECT_EQ(qv_controllerReplace(editor, "a", wildPointer<char>(), false, false, false, true, false, false), -1);
    EXPECT_THAT(takeReports(), ElementsAre(StartsWith("Unknown Internal Error (QV52717546SE)"),
                                           StartsWith("Unknown Internal Error (QV52717546SE)")));
    EXPECT_EQ(qv_controllerReplace(editor, "", "b", false, false, false, true, false, false), 0);
    EXPECT_EQ(qv_controllerReplace(nullptr, wildPointer<char>(), "b", false, false, false, true, false, false), 0);
    EXPECT_THAT(takeReports(), testing::IsEmpty());
    expectEditable(editor);
}

TEST_F(BadArgument, AModuleIsMadeOnlyOverAnEditingControl) {
    const HWND gone =
        CreateWindowExW(0, QV_WINDOW_CLASS, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    const HWND button = CreateWindowExW(0, L"BUTTON", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    const HWND callTip =
        CreateWindowExW(0, QV_CALL_TIP_CLASS, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    for (void* window : {static_cast<void*>(wildPointer<char>()), static_cast<void*>(gone), static_cast<void*>(button),
                         static_cast<void*>(callTip)}) {
        EXPECT_EQ(qv_moduleCreate(window), nullptr);
        EXPECT_THAT(takeReports(), ElementsAre(HasSubstr("(QV61636674).\n\nThe window is not an editing control")));
    }
    DestroyWindow(button);
    DestroyWindow(callTip);

    // One of the library's own is fine, as before.
    ControlWindow window;
    IQVModule* module = qv_moduleCreate(window.handle());
    EXPECT_NE(module, nullptr);
    qv_moduleDestroy(module);
    EXPECT_THAT(takeReports(), testing::IsEmpty());
}

} // namespace
