/*
 * Provokes failures inside calls to the library and checks that each ends in a text report to the
 * host, with the editor still usable afterwards. Failures come from an event callback that throws,
 * from wild pointers passed as buffers, or from a notification handler that faults once. The
 * fixture owns the host, which collects the reports, and an editor holding "SELECT 1"; it keeps a
 * copy of the editor's first notification handler so that a test can put it back. Later tests
 * follow one pattern: install the fault, make the edit, restore the handler, take the reports,
 * then edit and undo to show that no state was left half changed.
 */
#include "support/HostedEditor.h"

#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Gives the address 0x10, which lies in the low range that Windows keeps unmapped, so a read,
// write or call through it raises an access violation (c0000005). T may also be a function type,
// which makes the pointer callable.
template <class T>
T* wildPointer() {
    return reinterpret_cast<T*>(uintptr_t{0x10});
}

class ErrorFrame : public testing::Test {
protected:
    /// Runs `failure` inside qv_controllerSetBreakpoint, whose code is 55934579, and returns the reports.
    std::vector<std::string> reportsOf(const std::function<void()>& failure) {
        // Clearing comes before the handler is installed, so `failure` cannot run from an event of
        // the clearing, and a second call in one test sets the breakpoint afresh.
        qv_controllerClearAllBreakpoints(editor);
        editor.onEvent = [&](int, void*) { failure(); };
        qv_controllerSetBreakpoint(editor, 0, 1);
        // The handler refers to `failure` by reference, so it must not outlive this call.
        editor.onEvent = nullptr;
        // Taking the reports leaves the list empty, so a test can call this repeatedly and see
        // just the reports of each failure.
        return std::exchange(host.reports, {});
    }

    /// The host's notification handler faults the first time that `when` holds for a notification.
    void faultInTheHandlerOnce(std::function<bool(const SCNotification&)> when) {
        // The flag lives in the handler itself, so each installation can fault once. It is set
        // before the write because nothing after the write would run; later matches then reach the
        // library as usual. The notification that faults is not forwarded.
        editor.window.onNotify = [this, when = std::move(when), faulted = false](SCNotification& notification) mutable {
            if (when(notification) && !std::exchange(faulted, true)) *wildPointer<volatile int>() = 1;
            forward(notification);
        };
    }

    // All the bits asked for must be present: SC_PERFORMED_UNDO | SC_MOD_DELETETEXT matches a
    // deletion made by an undo, but not one made by typing. Other bits in the notification do not
    // matter.
    static bool isChangeOf(const SCNotification& notification, int modificationType) {
        return notification.nmhdr.code == SCN_MODIFIED &&
               (notification.modificationType & modificationType) == modificationType;
    }

    // Members are built in this order and destroyed in reverse, so the host outlives the editor,
    // and `forward` copies a handler that already exists.
    HostProcess host;
    HostedEditor editor{QV_LANGUAGE_MYSQL, "SELECT 1"};
    /// The handler that hands every notification to the library.
    const std::function<void(SCNotification&)> forward = editor.window.onNotify;
};

TEST_F(ErrorFrame, ReportsAnExceptionWithItsText) {
    // Nothing was compared, so index 0 is out of range: the caller gets null, and the exception's
    // text follows the code in the report.
    QVLineDiff* diff = qv_lineDiffCreate();
    EXPECT_EQ(qv_lineDiffText(diff, 0), nullptr);
    qv_lineDiffDestroy(diff);
    EXPECT_THAT(std::exchange(host.reports, {}),
                ElementsAre("Unknown Internal Error (QV70449460).\n\ninvalid vector subscript\n"));

    EXPECT_THAT(reportsOf([] { throw std::runtime_error(""); }),
                ElementsAre("Unknown Internal Error (QV55934579).\n\nUnknown exception\n"));
}

TEST_F(ErrorFrame, ReportsAnyOtherThrowByItsCodeAlone) {
    // This has the code of a C++ throw but no arguments, so there is no thrown object to take a
    // text from.
    const auto throwAsMicrosoftDoes = [] { RaiseException(0xE06D7363, EXCEPTION_NONCONTINUABLE, 0, nullptr); };
    EXPECT_THAT(reportsOf([] { throw 42; }), ElementsAre("Unknown Internal Error (QV55934579OE)."));
    EXPECT_THAT(reportsOf(throwAsMicrosoftDoes), ElementsAre("Unknown Internal Error (QV55934579OE)."));
}

TEST_F(ErrorFrame, ReportsAFaultInTheLibraryWithItsFrames) {
    QVRangeList* list = qv_rangeListCreate();
    qv_rangeListAppend(list, 1, 2);
    int64_t length = 0;
    // The list has an entry at index 0 and `length` is writable, so the wild out pointer is what
    // makes the call fault.
    qv_rangeListRead(list, 0, wildPointer<int64_t>(), &length);
    qv_rangeListDestroy(list);
    ASSERT_THAT(host.reports, ElementsAre(AllOf(HasSubstr(" qv_rangeListRead\n"), HasSubstr(" runInErrorFrame"))));

    // The fault's offset is also that of the first frame.
    const std::string& report = host.reports[0];
    const std::string opening = "Unknown Internal Error (QV57240424SE).\n\n(c0000005, ";
    // The offset changes with each build, so it is cut from the report: "(c0000005, 1a2b,
    // libqv.dll)" gives "1a2b", and the first line under "Extra:" must then begin with "1a2b ".
    // The space keeps a longer number from matching.
    const std::string offset = report.substr(opening.size(), report.find(',', opening.size()) - opening.size());
    EXPECT_THAT(report, StartsWith(opening + offset + ", libqv.dll)\nExtra:\n" + offset + " "));
}

/// The host's sink: it faults on the first report, throws on the second, and takes the others.
std::vector<std::string> sinkTook;
int sinkCalls = 0;

void faultingSink(const void* /*context*/, const char* report) {
    // Counted before the sink can fail, so a call that does not complete still moves the next one
    // on to another case.
    ++sinkCalls;
    if (sinkCalls == 1) *wildPointer<volatile int>() = 1;
    if (sinkCalls == 2) throw std::runtime_error("the host's own");
    sinkTook.emplace_back(report);
}

TEST_F(ErrorFrame, LosesOnlyTheReportThatItsSinkFaultsOn) {
    // The sink once ran outside every frame, and its fault ended the host.
    qv_registerCallbacks(faultingSink, nullptr, nullptr, nullptr);
    QVLineDiff* diff = qv_lineDiffCreate();
    // Four calls fail in turn. The sink faults on the first report and throws on the second, so
    // those two are lost, yet their callers still get the usual fallback values. The reports of
    // the third and fourth arrive.
    EXPECT_EQ(qv_lineDiffText(diff, 0), nullptr);
    EXPECT_EQ(qv_lineDiffKind(diff, 0), QV_DIFF_COMMON);
    qv_controllerSetText(editor, wildPointer<char>(), 4);
    EXPECT_EQ(qv_lineDiffText(diff, 1), nullptr);
    qv_lineDiffDestroy(diff);
    EXPECT_EQ(sinkCalls, 4);
    EXPECT_THAT(sinkTook, ElementsAre(StartsWith("Unknown Internal Error (QV22715225SE)."),
                                      "Unknown Internal Error (QV70449460).\n\ninvalid vector subscript\n"));
    // The failed SetText left the text as it was, and the next edit works.
    EXPECT_EQ(editor.text(), "SELECT 1");
    qv_controllerInsertText(editor, 0, "x");
    EXPECT_EQ(editor.text(), "xSELECT 1");
}

TEST_F(ErrorFrame, NamesTheModuleOfAFaultElsewhere) {
    // The write is compiled into the test program, so the report names that module and not the
    // library.
    EXPECT_THAT(reportsOf([] { *wildPointer<volatile int>() = 0; }), ElementsAre(HasSubstr("\\api_test.exe)\nExtra:")));
    // Here the jump itself faults, at an address that belongs to no module: the offset is 0 and
    // the name is empty. The frames must still be found, down to the library function that was
    // called.
    EXPECT_THAT(reportsOf([] { wildPointer<void()>()(); }),
                ElementsAre(AllOf(HasSubstr("(c0000005, 0, )\nExtra:\n"), EndsWith(" qv_controllerSetBreakpoint\n"))));
}

TEST_F(ErrorFrame, LeavesAloneWhatTheHostHandlesItself) {
    // Both raise a structured exception and catch it themselves.
    const auto probe = [] {
        EXPECT_TRUE(IsBadReadPtr(wildPointer<void>(), 1));
        OutputDebugStringA("");
    };
    // A report belongs to an exception that nobody nearer handles. A handler that reported at
    // first sight, as a vectored one can, would report both of these.
    EXPECT_THAT(reportsOf(probe), IsEmpty());
}

TEST_F(ErrorFrame, RepairsTheEditorAfterAFault) {
    qv_controllerSetEditable(editor, false);
    // Both calls fault on the caller's buffer, this one by reading it and the next by writing to
    // it.
    qv_controllerSetText(editor, wildPointer<char>(), 4);
    qv_controllerGetTextRange(editor, wildPointer<char>(), 0, 1);
    EXPECT_THAT(host.reports, testing::Each(HasSubstr("SE).")));
    // Each() also holds for an empty list, so the count is checked as well.
    EXPECT_EQ(host.reports.size(), 2U);
    EXPECT_FALSE(qv_controllerIsEditable(editor));
    EXPECT_EQ(editor.text(), "SELECT 1");

    // Only what the user types opens completion, so the list shows that the module still tells who edits.
    int lists = 0;
    editor.onEvent = [&](int code, void*) { lists += code == QV_EVENT_SHOW_LIST; };
    qv_controllerSetEditable(editor, true);
    qv_autoCompleteSetEnabled(editor, true);
    qv_controllerClearText(editor);
    editor.window.show();
    qv_controllerInsertText(editor, 0, "S");
    // A list opened by way of a posted message would show up here, before the count is checked.
    ControlWindow::pumpMessages();
    EXPECT_EQ(lists, 0);
    editor.window.type("E");
    EXPECT_EQ(lists, 1);
}

TEST_F(ErrorFrame, TakesEditsAgainAfterTheHostFaultsInsideAChange) {
    const std::vector<std::pair<const char*, std::function<void()>>> edits{
        {"SetText", [&] { editor.setText("SELECT 2"); }},
        {"InsertText", [&] { qv_controllerInsertText(editor, 0, "-- "); }},
        {"ReplaceRange", [&] { qv_controllerReplaceRange(editor, 0, 6, "DELETE"); }},
        {"ClearText", [&] { qv_controllerClearText(editor); }},
        {"Indent", [&] { qv_controllerIndent(editor); }},
        {"ToggleComment", [&] { qv_controllerToggleComment(editor); }},
        {"Comment", [&] { qv_controllerComment(editor); }},
        {"MoveLineDown", [&] { qv_controllerMoveLineDown(editor, 0); }},
        {"CutLine", [&] { qv_controllerCutLine(editor, 0); }},
        {"DeleteLine", [&] { qv_controllerDeleteLine(editor, 0); }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        // Two lines give MoveLineDown a line to swap with, and the text is set before the faulting
        // handler is in place.
        editor.setText("SELECT 1\nSELECT 2");
        qv_controllerEmptyUndoBuffer(editor);
        faultInTheHandlerOnce([](const SCNotification& notification) {
            return isChangeOf(notification, SC_MOD_INSERTTEXT) || isChangeOf(notification, SC_MOD_DELETETEXT);
        });
        edit();
        // Restored before the assertion, so that the edits below reach the library again.
        editor.window.onNotify = forward;
        ASSERT_THAT(std::exchange(host.reports, {}), ElementsAre(HasSubstr("SE).")));

        editor.window.type("x");
        EXPECT_THAT(editor.text(), HasSubstr("x"));
        editor.window.send(SCI_SETTEXT, 0, "typed");
        EXPECT_EQ(editor.text(), "typed");
        editor.setText("set");
        EXPECT_EQ(editor.text(), "set");
        // One undo must take back "set" and nothing more. An undo action left open by the faulted
        // edit would join the later steps into one group, and the text would go back past "typed".
        qv_controllerUndo(editor);
        EXPECT_EQ(editor.text(), "typed");
        EXPECT_THAT(host.reports, IsEmpty());
    }
}

TEST_F(ErrorFrame, AnotherEditorOfTheDocumentHearsOfAChangeWhoseReportFaulted) {
    HostedEditor other;
    // Restoring the saved state in the other editor makes both show one document, so an edit in
    // the first must also be reported to the second.
    QVModuleState* state = qv_controllerSaveState(editor);
    qv_controllerRestoreState(other, state);
    qv_moduleStateDestroy(state);
    std::vector<std::string> heard;
    other.window.onNotify = [&, forwardOther = other.window.onNotify](SCNotification& notification) {
        const std::pair<bool, const char*> names[]{
            {isChangeOf(notification, SC_MOD_BEFOREINSERT), "before insert"},
            {isChangeOf(notification, SC_MOD_INSERTTEXT), "insert"},
            {isChangeOf(notification, SC_MOD_BEFOREDELETE), "before delete"},
            {isChangeOf(notification, SC_MOD_DELETETEXT), "delete"},
            {notification.nmhdr.code == SCN_SAVEPOINTLEFT, "left"},
            {notification.nmhdr.code == SCN_SAVEPOINTREACHED, "reached"},
            {notification.nmhdr.code == SCN_MODIFYATTEMPTRO, "attempt"},
        };
        for (const auto& [is, name] : names) {
            if (is) heard.emplace_back(name);
        }
        forwardOther(notification);
    };

    const auto notifies = [](unsigned code) {
        // The code is captured by value because the predicate outlives this call.
        return [code](const SCNotification& notification) { return notification.nmhdr.code == code; };
    };
    const auto changes = [](int modificationType) {
        return [modificationType](const SCNotification& notification) {
            return isChangeOf(notification, modificationType);
        };
    };
    const auto deleteLine = [&] { qv_controllerDeleteLine(editor, 0); };
    // Two line breaks, so that the insertion changes the number of lines, as the deletion does.
    const auto insertLines = [&] { qv_controllerInsertText(editor, 0, "\n\n"); };
    using Heard = std::vector<std::string>;
    // "left" comes between the two reports because each case starts at a save point, which the
    // first change leaves.
    const Heard deletion{"before delete", "left", "delete"};
    const Heard insertion{"before insert", "left", "insert"};
    const struct {
        const char* name;
        std::function<bool(const SCNotification&)> faultsAt;
        std::function<void()> edit;
        Heard heard;
    } cases[]{
        {"the deletion", changes(SC_MOD_DELETETEXT), deleteLine, deletion},
        {"the insertion", changes(SC_MOD_INSERTTEXT), insertLines, insertion},
        // The deletion is abandoned before it is made.
        {"before the deletion", changes(SC_MOD_BEFOREDELETE), deleteLine, {"before delete"}},
        {"the save point left by a deletion", notifies(SCN_SAVEPOINTLEFT), deleteLine, deletion},
        {"the save point left by an insertion", notifies(SCN_SAVEPOINTLEFT), insertLines, insertion},
        {"the save point reached by an undo",
         notifies(SCN_SAVEPOINTREACHED),
         [&] {
             // The insertion leaves the save point and the undo returns to it, so the fault
             // strikes at the end of the undo.
             insertLines();
             qv_controllerUndo(editor);
         },
         {"before insert", "left", "insert", "before delete", "delete", "reached"}},
        {"an attempt to change it while it cannot be changed",
         notifies(SCN_MODIFYATTEMPTRO),
         [&] {
             // The text set before each case leaves something to undo, so the undo is an attempt
             // to change a read-only document. The flag is cleared afterwards because the checks
             // below edit the same document.
             editor.window.send(SCI_SETREADONLY, true);
             qv_controllerUndo(editor);
             editor.window.send(SCI_SETREADONLY, false);
         },
         {"attempt"}},
    };
    for (const auto& [name, faultsAt, edit, expected] : cases) {
        SCOPED_TRACE(name);
        editor.setText("SELECT 1\nSELECT 2");
        // With its caret at the end, the other editor has a position that a deletion makes
        // invalid: 17 in "SELECT 1\nSELECT 2", while 8 characters remain once the first line is
        // gone.
        qv_controllerDocumentEnd(other);
        editor.window.send(SCI_SETSAVEPOINT);
        // The preparation is heard by the other editor too, so the record starts empty just before
        // the edit.
        heard.clear();
        faultInTheHandlerOnce(faultsAt);
        edit();
        editor.window.onNotify = forward;
        ASSERT_THAT(std::exchange(host.reports, {}), ElementsAre(HasSubstr("SE).")));

        EXPECT_EQ(heard, expected);
        const sptr_t length = other.window.send(SCI_GETLENGTH);
        EXPECT_LE(other.window.send(SCI_GETSELECTIONEND), length);
        // A view that missed a change of lines would still count the lines that it had.
        const sptr_t lines = other.window.send(SCI_GETLINECOUNT);
        EXPECT_EQ(other.window.send(SCI_VISIBLEFROMDOCLINE, lines + 1), lines);

        const std::string before = other.text();
        // Inserting at the very end and undoing it shows that the other editor and the document
        // agree on the length and the history.
        qv_controllerInsertText(other, length, "x");
        EXPECT_EQ(other.text(), before + "x");
        qv_controllerUndo(other);
        EXPECT_EQ(other.text(), before);
        EXPECT_THAT(host.reports, IsEmpty());
    }
}

TEST_F(ErrorFrame, FinishesAGroupWhoseUndoOrRedoFaulted) {
    // One group of two steps: the deletion and the insertion.
    qv_controllerReplaceRange(editor, 0, 6, "DELETE");
    const auto faultAt = [&](int modificationType) {
        faultInTheHandlerOnce([modificationType](const SCNotification& notification) {
            return isChangeOf(notification, modificationType);
        });
    };
    // In the report of the first step, and before the first step.
    faultAt(SC_PERFORMED_UNDO | SC_MOD_DELETETEXT);
    // An undo runs the steps backwards: it first deletes "DELETE", where the handler faults, and
    // then puts "SELECT" back. Stopping at the fault would leave " 1".
    qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), "SELECT 1");
    // A redo begins with the deletion of "SELECT", and this time the fault comes before the text
    // is touched; both steps must still be made.
    faultAt(SC_PERFORMED_REDO | SC_MOD_BEFOREDELETE);
    qv_controllerRedo(editor);
    EXPECT_EQ(editor.text(), "DELETE 1");
    EXPECT_THAT(host.reports, ElementsAre(HasSubstr("SE)."), HasSubstr("SE).")));

    editor.window.onNotify = forward;
    qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), "SELECT 1");
    // The group was the whole history, so one undo without a fault uses it up.
    EXPECT_FALSE(qv_controllerCanUndo(editor));
}

TEST_F(ErrorFrame, KeepsTheHistoryOfALoadedFileWhoseSavePointFaulted) {
    editor.setText("loaded");
    char error[8] = "";
    QVFile* saver = qv_fileSaverCreate(editor, L"fault-at-load.sql");
    ASSERT_TRUE(qv_fileSaverSave(editor, saver, error, sizeof error));
    qv_fileSaverFinish(editor, saver);
    // Differs from what was saved, so "loaded" below can only have come from the file.
    editor.setText("replaced");
    QVFile* loader = qv_fileLoaderCreate(editor, L"fault-at-load.sql", QV_NO_LIMIT);
    ASSERT_TRUE(qv_fileLoaderLoad(editor, loader, error, sizeof error));
    // Installed after the load and just before the finish, so the fault strikes at the save point
    // that finishing reaches.
    faultInTheHandlerOnce(
        [](const SCNotification& notification) { return notification.nmhdr.code == SCN_SAVEPOINTREACHED; });
    qv_fileLoaderFinish(editor, loader);
    editor.window.onNotify = forward;
    // Deleted before the assertion, which would leave the test early and the file behind.
    DeleteFileW(L"fault-at-load.sql");
    ASSERT_THAT(std::exchange(host.reports, {}), ElementsAre(HasSubstr("SE).")));

    qv_controllerInsertText(editor, 0, "x");
    EXPECT_EQ(editor.text(), "xloaded");
    // Undoing the insertion must stop at the loaded text.
    qv_controllerUndo(editor);
    EXPECT_EQ(editor.text(), "loaded");
}

TEST_F(ErrorFrame, ForgetsAndHearsAgainAfterTheHostFaultsInsideAnUndo) {
    // While the host heard of the undo, the history was not to be emptied; afterwards it is.
    qv_controllerInsertText(editor, 0, "x");
    faultInTheHandlerOnce([](const SCNotification& notification) {
        return isChangeOf(notification, SC_PERFORMED_UNDO | SC_MOD_DELETETEXT);
    });
    qv_controllerUndo(editor);
    // The fault struck in the report of a step already made, so the undo stands and can be redone.
    ASSERT_TRUE(qv_controllerCanRedo(editor));
    qv_controllerEmptyUndoBuffer(editor);
    EXPECT_FALSE(qv_controllerCanRedo(editor));

    // A read-only editor tells the host of each attempt to change it, also after one whose report faulted.
    qv_controllerInsertText(editor, 0, "x");
    qv_controllerSetEditable(editor, false);
    faultInTheHandlerOnce(
        [](const SCNotification& notification) { return notification.nmhdr.code == SCN_MODIFYATTEMPTRO; });
    // The "x" just inserted gives the undo something to take back, so it counts as an attempt on
    // the read-only text.
    qv_controllerUndo(editor);
    ASSERT_THAT(host.reports, ElementsAre(HasSubstr("SE)."), HasSubstr("SE).")));
    int attempts = 0;
    editor.window.onNotify = [&](SCNotification& notification) {
        attempts += notification.nmhdr.code == SCN_MODIFYATTEMPTRO;
        forward(notification);
    };
    editor.window.type("y");
    // Scintilla sends no report of an attempt while it is still inside another. If the fault had
    // left it in that state, the count would stay 0.
    EXPECT_EQ(attempts, 1);
}

TEST_F(ErrorFrame, ColoursAgainAfterTheHostFaultsWhileColouring) {
    // The fault waits for a change of style, so the control is asked to report modifications of
    // all kinds.
    editor.window.send(SCI_SETMODEVENTMASK, SC_MODEVENTMASKALL);
    faultInTheHandlerOnce(
        [](const SCNotification& notification) { return isChangeOf(notification, SC_MOD_CHANGESTYLE); });
    qv_controllerSetLanguage(editor, QV_LANGUAGE_POSTGRESQL);
    // The text is coloured as far as a question needs it.
    qv_controllerIsInCommentOrString(editor, 7);
    editor.window.onNotify = forward;
    ASSERT_THAT(host.reports, ElementsAre(HasSubstr("SE).")));

    editor.setText("SELECT 1");
    editor.window.send(SCI_COLOURISE, 0, -1);
    // New text has style 0 until it is coloured. The keyword at 0 must have left that style, and
    // must differ from the digit at 7, which shows that the lexer ran over the new text.
    EXPECT_NE(editor.window.send(SCI_GETSTYLEAT, 0), 0);
    EXPECT_NE(editor.window.send(SCI_GETSTYLEAT, 0), editor.window.send(SCI_GETSTYLEAT, 7));
}

} // namespace
