#pragma once

#include "Dice.h"
#include "Journal.h"
#include "RandomParse.h"

#include "support/HostedEditor.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

/// A host that makes random moves on two live editors, also from inside the library's callbacks.
///
/// It keeps only the promises that the library cannot check: handles and buffers are what they are said to be, and
/// nothing is destroyed while a call that uses it is in progress. Only one may exist at a time.
class HostileHost {
public:
    HostileHost(Journal& journal, uint64_t seed);
    ~HostileHost();
    HostileHost(const HostileHost&) = delete;
    HostileHost& operator=(const HostileHost&) = delete;

    /// Makes one move, with all that its callbacks add, and checks what it has left behind.
    void play();
    /// Undoing everything must give each document's first text, and redoing as much the present one.
    void checkUndo();

private:
    struct Editor : HostedEditor {
        using HostedEditor::HostedEditor;

        std::shared_ptr<RandomParse> parse;
    };

    /// What lives only for one call: the texts, lists and records that its arguments point to.
    class Arguments;

    template <class Function, class... Values>
    auto call(Function* function, Values... values) {
        return journal.call(function, values...);
    }

    // HostileHost.cpp
    void makeMove();
    void maybeReenter();
    void answer(int code, void* record);
    void registerCallbacks();
    void runTasks();
    void makeUsable();
    void replaceHandle();
    void checkState(const Editor& editor) const;
    /// After a report that the host brought about: each editor must still take an edit and undo it.
    void checkEditable();
    void faultInCallbacks();
    /// Whether the host's error sink faults on this report.
    bool sinkFaults();
    [[noreturn]] static void faultHere();
    int64_t textLength() const { return target->window.send(SCI_GETLENGTH); }
    int64_t number() { return dice.number(textLength()); }
    /// Takes the present text for the first one, if the editor's document has nothing to undo.
    void noteFirstText(const Editor& editor);

    // HostileHostExports.cpp
    void callAnyExport();
    void callWithBadArgument();
    template <auto function>
    void callWithRandomArguments();
    void setText();
    void readText();
    void undoOrRedo();
    void emptyUndoBuffer();
    void registerWords();
    void readCandidates();
    void saveState();
    void loadFile();
    void saveFile();
    void handInParseResult();
    void useIdentifier();
    void forgeNotification();
    void callFromAnotherThread();
    void endTwice();

    // HostileHostInput.cpp
    void type();
    void pressKey();
    void useMouse();
    void useMouseAt(QVPoint point);
    void selectRange();
    void disturbWindow();
    void pumpMessages();
    /// For the moves of the user and of the window system: a fault in a handler would reach no frame of the library.
    Journal::Restore byHost() { return {journal.libraryOnTop, false}; }
    QVPoint pointOf(int64_t position) const;

    static inline HostileHost* current = nullptr;

    Journal& journal;
    Dice dice;
    uint64_t moveSeed;
    int reentriesLeft = 0;
    /// While set, the host's notification handler and event function fault now and then.
    bool faultingCallbacks = false;
    int64_t reports = 0;
    int64_t threadReports = 0; ///< Of calls that an editor refused because they came from another thread.
    const DWORD mainThread = GetCurrentThreadId();
    /// An array of information that the editor's host has freed after its event, outside every event.
    QVInfoItemArray* freedInfo = nullptr;
    const std::wstring filePath;
    std::vector<void*> tasks;
    std::optional<QVShowListArgs> shownList;
    std::shared_ptr<QVModuleState> state;
    /// By the control's document pointer, because saved states carry documents from one editor to the other.
    std::map<sptr_t, std::string> firstTexts;
    std::array<std::unique_ptr<Editor>, 2> editors;
    Editor* target = nullptr; ///< The editor of the present move.
};
