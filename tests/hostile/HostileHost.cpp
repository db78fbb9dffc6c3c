// The course of a round: choosing moves, answering callbacks, and checking what is left.

#include "HostileHost.h"

#include <filesystem>

namespace {

constexpr int maxDepth = 3;
/// Bounds the moves that one move brings about, which could otherwise feed each other for ever.
constexpr int maxReentries = 24;
/// Replacing and pasting can double a text with each move.
constexpr int64_t maxTextLength = 10'000;

std::wstring temporaryPath() {
    return std::filesystem::temp_directory_path() / ("qv-hostile-" + std::to_string(GetCurrentProcessId()));
}

/// The history is the process's. Left as the round before had it, it would keep this one from being repeated alone.
void resetClipboardHistory(HostedEditor& editor) {
    constexpr char capacity = 10;
    for (char entry = 0; entry <= capacity; ++entry) {
        editor.setText(std::string(1, static_cast<char>('a' + entry)));
        qv_controllerCopyLine(editor, 0);
    }
}

} // namespace

HostileHost::HostileHost(Journal& journal, uint64_t seed)
    : journal(journal), moveSeed(seed << 32), filePath(temporaryPath()) {
    current = this;
    journal.beginRound(seed);
    dice.seed(moveSeed);
    registerCallbacks();
    for (std::unique_ptr<Editor>& editor : editors) {
        editor = std::make_unique<Editor>();
        target = editor.get();
        if (&editor == &editors.front()) resetClipboardHistory(*editor);
        editor->setText(dice.document());
        emptyUndoBuffer();
        editor->onEvent = [this](int code, void* record) { answer(code, record); };
        editor->window.onNotify = [this, forward = std::move(editor->window.onNotify)](SCNotification& notification) {
            if (faultingCallbacks && this->journal.libraryOnTop && this->journal.notificationFaultsLeft > 0 &&
                dice.oneIn(3)) {
                --this->journal.notificationFaultsLeft;
                faultHere();
            }
            forward(notification);
        };
        makeUsable();
    }
}

HostileHost::~HostileHost() {
    reentriesLeft = 0;
    // A parse result outlives its controller. The state and the tasks outlive the editors, as they may.
    const std::array parses{editors[0]->parse, editors[1]->parse};
    for (const std::unique_ptr<Editor>& editor : editors) editor->onEvent = nullptr;
    for (const std::unique_ptr<Editor>& editor : editors) qv_controllerDestroy(std::exchange(editor->controller, {}));
    editors = {};
    runTasks();
    qv_registerCallbacks(nullptr, nullptr, nullptr, nullptr);
    DeleteFileW(filePath.c_str());
}

void HostileHost::play() {
    // The control's timers shift its events a little from run to run. That must not change all the later moves.
    dice.seed(++moveSeed);
    reentriesLeft = dice.pick({0, 0, 2, maxReentries});
    makeMove();

    reentriesLeft = 0;
    for (const std::unique_ptr<Editor>& editor : editors) {
        checkState(*editor);
        target = editor.get();
        if (textLength() > maxTextLength) makeUsable();
    }
    if (dice.oneIn(300)) checkUndo();
}

void HostileHost::makeMove() {
    using Self = HostileHost;
    static const std::vector<void (Self::*)()> moves = [] {
        const std::pair<void (Self::*)(), size_t> weights[]{
            {&Self::callAnyExport, 300},   {&Self::type, 30},
            {&Self::pressKey, 40},         {&Self::useMouse, 12},
            {&Self::selectRange, 16},      {&Self::pumpMessages, 8},
            {&Self::disturbWindow, 4},     {&Self::runTasks, 8},
            {&Self::setText, 6},           {&Self::readText, 4},
            {&Self::registerWords, 2},     {&Self::readCandidates, 2},
            {&Self::handInParseResult, 8}, {&Self::useIdentifier, 8},
            {&Self::forgeNotification, 4}, {&Self::makeUsable, 8},
            {&Self::saveState, 1},         {&Self::loadFile, 1},
            {&Self::saveFile, 1},          {&Self::emptyUndoBuffer, 1},
            {&Self::registerCallbacks, 1}, {&Self::replaceHandle, 1},
            {&Self::undoOrRedo, 8},        {&Self::callWithBadArgument, 40},
            {&Self::faultInCallbacks, 6},  {&Self::callFromAnotherThread, 12},
            {&Self::endTwice, 6}};
        std::vector<void (Self::*)()> list;
        for (const auto& [move, weight] : weights) list.insert(list.end(), weight, move);
        return list;
    }();

    // Mostly the same editor as before, so that moves build on each other.
    Editor* outer = target;
    target = editors[dice.oneIn(4) ? 1 : 0].get();
    (this->*dice.pick(moves))();
    target = outer;
}

void HostileHost::maybeReenter() {
    ++journal.depth;
    for (; reentriesLeft > 0 && journal.depth <= maxDepth && !dice.oneIn(3); makeMove()) --reentriesLeft;
    --journal.depth;
}

void HostileHost::answer(int code, void* record) {
    journal.note("event", code);
    if (GetCurrentThreadId() != mainThread) journal.fail("an event came on another thread");
    if (faultingCallbacks && dice.oneIn(3)) {
        // An array of this event stays live, and may lie where the freed one was.
        freedInfo = nullptr;
        faultHere();
    }
    switch (code) {
    case QV_EVENT_INFO_AT_POSITION:
        if (journal.depth == 0) freedInfo = static_cast<QVInfoItemArray*>(record);
        break;
    case QV_EVENT_FILTER_WORD: static_cast<QVFilterWordArgs*>(record)->reject = dice.oneIn(10); break;
    case QV_EVENT_SHOW_LIST:
        shownList = *static_cast<QVShowListArgs*>(record);
        readCandidates();
        break;
    case QV_EVENT_AUTOCOMPLETE_ENDED:
    case QV_EVENT_HIDE_LIST: shownList.reset(); break;
    case QV_EVENT_SELECTED_INDEX:
        static_cast<QVSelectedIndexArgs*>(record)->index = static_cast<int32_t>(dice.oneIn(2) ? 0 : number());
        break;
    case QV_EVENT_REQUEST_RENAME: {
        auto& newName = static_cast<QVRenameArgs*>(record)->newName;
        const std::string name = dice.oneIn(10) ? std::string(sizeof newName, 'n') : dice.phrase();
        name.copy(newName, sizeof newName);
        break;
    }
    default: break;
    }
    maybeReenter();
}

void HostileHost::registerCallbacks() {
    const QVErrorCallback onError = [](const void*, const char* report) {
        current->journal.note("report", report);
        ++current->reports;
        const std::string_view text = report;
        // The host throws nothing, so "OE" is as much the library's own fault as "SE".
        const bool isFault = text.substr(0, text.find(')')).ends_with('E');
        if (isFault && current->journal.tolerated == 0) current->journal.fail(text);
        if (text.ends_with("called from a thread that does not own the editor's window.\n")) ++current->threadReports;
        if (current->sinkFaults()) {
            ++current->journal.sinkFaults;
            faultHere();
        }
        current->maybeReenter();
    };
    const QVPostTaskCallback post = [](void* task) {
        if (GetCurrentThreadId() != current->mainThread) current->journal.fail("a task was posted on another thread");
        current->tasks.push_back(task);
        current->maybeReenter();
    };
    call(qv_registerCallbacks, onError, nullptr, nullptr, dice.oneIn(2) ? post : nullptr);
}

/// In any order.
void HostileHost::runTasks() {
    while (!tasks.empty()) {
        const auto chosen = tasks.begin() + dice.below(std::ssize(tasks));
        void* task = *chosen;
        tasks.erase(chosen);
        call(qv_taskRun, task);
    }
}

/// Left to chance alone, an editor would soon be deaf, read-only and without a language, and little would happen in it.
void HostileHost::makeUsable() {
    Editor& editor = *target;
    if (textLength() > maxTextLength || dice.oneIn(4)) call(qv_controllerSetModule, editor.controller, editor.module);
    if (textLength() > maxTextLength) editor.setText(dice.document());
    shownList.reset();
    call(qv_controllerSetAutoCompleteHandler, editor.controller, editor.handler);
    call(qv_controllerSetDebuggingHandler, editor.controller, editor.handler);
    call(qv_controllerSetTextChangeListener, editor.controller, editor.handler);
    call(qv_controllerSetEditable, editor.controller, true);
    call(qv_controllerSetFontSize, editor.controller, 10);
    call(qv_controllerSetSyntaxColorEnabled, editor.controller, true);
    call(qv_controllerSetLargeFileLimit, editor.controller, QV_NO_LIMIT);
    call(qv_rangeBasedStyleClearStyles, editor.controller);
    call(qv_controllerSetLanguage, editor.controller, 1 + dice.below(dice.oneIn(3) ? QV_LANGUAGE_CONCAT : 10));
    call(qv_autoCompleteSetEnabled, editor.controller, true);
}

/// The other handles stay in use while the one is gone.
void HostileHost::replaceHandle() {
    if (journal.depth > 0) return;
    Editor& editor = *target;
    shownList.reset();
    if (dice.oneIn(2)) {
        call(qv_controllerDestroy, std::exchange(editor.controller, nullptr));
        maybeReenter();
        // From inside `qv_controllerCreate` the host cannot know the new controller.
        reentriesLeft = 0;
        // A fault in the host's handler abandons the making, which then gives null with a report: the host makes
        // another, as the faults that its handler has left allow.
        for (int tries = 1 + journal.notificationFaultsLeft; !editor.controller && tries > 0; --tries) {
            editor.controller = call(qv_controllerCreate, editor.module);
        }
    } else {
        call(qv_moduleDestroy, std::exchange(editor.module, nullptr));
        maybeReenter();
        for (int tries = 1 + journal.notificationFaultsLeft; !editor.module && tries > 0; --tries) {
            editor.module = call(qv_moduleCreate, editor.window.handle());
        }
        call(qv_controllerSetModule, editor.controller, editor.module);
    }

    QVCallbackHandler_Win* silent = call(qv_callbackHandlerCreate, nullptr, nullptr);
    call(qv_controllerSetTextChangeListener, editor.controller, silent);
    type();
    call(qv_controllerSetTextChangeListener, editor.controller, nullptr);
    call(qv_callbackHandlerDestroy, silent);
    makeUsable();
}

void HostileHost::checkState(const Editor& editor) const {
    const ControlWindow& control = editor.window;
    if (control.send(SCI_GETUNDOSEQUENCE) != 0) journal.fail("an undo group was left open");
    // The control would edit there without a check, and record a change that it has not made.
    for (sptr_t n = 0; n < control.send(SCI_GETSELECTIONS); ++n) {
        if (control.send(SCI_GETSELECTIONNSTART, n) < 0 ||
            control.send(SCI_GETSELECTIONNEND, n) > control.send(SCI_GETLENGTH)) {
            journal.fail("a selection lies outside the text");
        }
    }
    // A view that missed a change of the lines still counts those that it had.
    const sptr_t lines = control.send(SCI_GETLINECOUNT);
    if (control.send(SCI_VISIBLEFROMDOCLINE, lines + 1) != control.send(SCI_VISIBLEFROMDOCLINE, lines)) {
        journal.fail("a view counts lines that the text does not have");
    }
    // The control swallows its exceptions and leaves this. A bad regular expression is only a warning.
    const sptr_t status = control.send(SCI_GETSTATUS);
    if (status != SC_STATUS_OK && status < SC_STATUS_WARN_START) {
        journal.fail("the control failed with status " + std::to_string(status));
    }
}

namespace {

/// The text without the empty line that a comparison puts above it, which is no step of the undo history. Lines
/// written above it move it down.
std::string usersText(const HostedEditor& editor) {
    constexpr int paddingIndicator = 3; // How the library tells that line feed from the user's.
    std::string text = editor.text();
    const auto marked = [&](sptr_t position) {
        return editor.window.send(SCI_INDICATORVALUEAT, paddingIndicator, position) != 0;
    };
    const sptr_t line = marked(0) ? 0 : editor.window.send(SCI_INDICATOREND, paddingIndicator, 0);
    const bool blank = line < std::ssize(text) && marked(line) && text[line] == '\n' &&
                       editor.window.send(SCI_POSITIONFROMLINE, editor.window.send(SCI_LINEFROMPOSITION, line)) == line;
    if (blank) text.erase(line, 1);
    return text;
}

} // namespace

void HostileHost::noteFirstText(const Editor& editor) {
    if (editor.window.send(SCI_GETUNDOACTIONS) == 0)
        firstTexts[editor.window.send(SCI_GETDOCPOINTER)] = usersText(editor);
}

void HostileHost::checkUndo() {
    for (const std::unique_ptr<Editor>& editor : editors) {
        call(qv_controllerSetModule, editor->controller, editor->module);
        call(qv_controllerSetEditable, editor->controller, true);
        const std::string present = editor->text();
        journal.note("undoing everything from", present);

        int64_t steps = 0;
        for (; qv_controllerCanUndo(*editor); ++steps) qv_controllerUndo(*editor);
        const auto first = firstTexts.find(editor->window.send(SCI_GETDOCPOINTER));
        if (first == firstTexts.end()) journal.fail("the document's first text is not known");
        if (usersText(*editor) != first->second) {
            journal.fail("undoing everything does not give the first text");
        }
        for (; steps > 0; --steps) qv_controllerRedo(*editor);
        if (editor->text() != present) journal.fail("redoing as much does not give the present text");
    }
}

/// A few moves of a host whose handlers fault now and then. Each fault ends in the frame of the export that called the
/// handler, and abandons only the handler's own frame, which has done nothing yet.
void HostileHost::faultInCallbacks() {
    if (faultingCallbacks) return;
    ++journal.tolerated;
    faultingCallbacks = true;
    for (int64_t moves = 1 + dice.below(3); moves > 0; --moves) makeMove();
    faultingCallbacks = false;
    --journal.tolerated;
    checkEditable();
}

/// Only while the host brings about faults anyway: the report is lost, and the call must end as it would have.
bool HostileHost::sinkFaults() {
    return journal.tolerated > 0 && dice.oneIn(8);
}

void HostileHost::faultHere() {
    current->journal.note("the host faults");
    ++current->journal.hostFaults;
    *reinterpret_cast<volatile int*>(uintptr_t{0x10}) = 0;
    std::abort();
}

void HostileHost::checkEditable() {
    // From inside a change or a callback, an edit would rightly be refused.
    if (journal.depth > 0 || journal.tolerated > 0) return;
    const int reentries = std::exchange(reentriesLeft, 0);
    for (const std::unique_ptr<Editor>& editor : editors) {
        call(qv_controllerSetModule, editor->controller, editor->module);
        call(qv_controllerSetEditable, editor->controller, true);
        const std::string before = editor->text();
        call(qv_controllerInsertText, editor->controller, 0, "x");
        if (editor->text() != "x" + before) journal.fail("an editor takes no edit after a reported fault");
        call(qv_controllerUndo, editor->controller);
        if (editor->text() != before) journal.fail("undo does not take the edit back after a reported fault");
    }
    reentriesLeft = reentries;
}
