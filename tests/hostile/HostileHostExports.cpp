// The moves that call exports: any of them with arguments drawn by type, and by hand those that need more care.

#include "HostileHost.h"

#include <filesystem>
#include <fstream>
#include <thread>
#include <tuple>

namespace {

/// These free their argument, trust a size, or change which text is the first. The other moves call them.
bool needsCare(std::string_view name) {
    static const std::set<std::string_view> names{
        "registerCallbacks", "controllerCreate",    "controllerRegisterWordList", "controllerGetText",
        "controllerSetText", "controllerSaveState", "controllerGetTextRange",     "controllerEmptyUndoBuffer"};
    return name.ends_with("Destroy") || name.starts_with("file") || names.contains(name);
}

/// A block of exactly the promised size, and behind it a byte that must stay as it is.
class Buffer {
public:
    Buffer(Journal& journal, int64_t size) : journal(journal), bytes(size + 1, sentinel) {}
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer() {
        if (bytes.back() != sentinel) journal.fail("a byte behind the buffer was written");
    }

    char* data() { return bytes.data(); }

private:
    static constexpr char sentinel = '\x5A';

    Journal& journal;
    std::vector<char> bytes;
};

/// These make their editor read-only until another call, change which text is the first, or keep the host's pointer
/// for later calls, when an argument is bad in a way that the library cannot see. They get bad handles only.
bool spoilsTheRound(std::string_view name) {
    static const std::set<std::string_view> names{"registerCallbacks",
                                                  "controllerSetText",
                                                  "controllerSaveState",
                                                  "controllerEmptyUndoBuffer",
                                                  "contextualInfoUpdateParseResult",
                                                  "contextualInfoUpdateAutoCompleteSuggestion"};
    return name.starts_with("file") || names.contains(name);
}

template <class T>
constexpr bool isDataPointer = std::is_pointer_v<T> && !std::is_function_v<std::remove_pointer_t<T>>;

template <class T>
using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;

/// Handles whose kind the library can tell, and so must report when it is wrong.
template <class T>
constexpr bool isCheckedHandle =
    std::is_same_v<T, IQVModule> || std::is_same_v<T, QVController> || std::is_same_v<T, QVCallbackHandler_Win> ||
    std::is_same_v<T, QVModuleState> || std::is_same_v<T, QVFile> || std::is_same_v<T, IQVKeywordPreparator> ||
    std::is_same_v<T, QVRangeList> || std::is_same_v<T, QVRangeStyleList> || std::is_same_v<T, QVColorMap> ||
    std::is_same_v<T, QVLineDiff>;

/// Handles that the library only reads. Those are not told apart, but a wrong one does no more than fault.
template <class T>
constexpr bool isReadHandle =
    isCheckedHandle<T> || std::is_same_v<T, QVCandidateList> || std::is_same_v<T, QVCandidateEntryList> ||
    std::is_same_v<T, QVMatchRangeList> || std::is_same_v<T, void>;

/// Handles of an editor, or of what belongs to one: only the thread of the editor's window may use them.
template <class T>
constexpr bool isEditorHandle = std::is_same_v<T, IQVModule> || std::is_same_v<T, QVController> ||
                                std::is_same_v<T, QVModuleState> || std::is_same_v<T, QVCandidateList> ||
                                std::is_same_v<T, QVCandidateEntryList> || std::is_same_v<T, QVMatchRangeList>;

/// Runs `work` on a thread of its own, and waits for it.
void onAnotherThread(const std::function<void()>& work) {
    std::thread(work).join();
}

/// Where a bad pointer can point: the last byte that may be read before a page that may not, and space where nothing
/// is mapped at all.
struct BadMemory {
    static constexpr size_t pageSize = 4096;
    static constexpr size_t unmappedSize = 1 << 16;

    BadMemory() {
        DWORD previous = 0;
        VirtualProtect(pages + pageSize, pageSize, PAGE_NOACCESS, &previous);
    }

    char* pages = static_cast<char*>(VirtualAlloc(nullptr, 2 * pageSize, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    char* lastByte = pages + pageSize - 1;
    char* unmapped = static_cast<char*>(VirtualAlloc(nullptr, unmappedSize, MEM_RESERVE, PAGE_NOACCESS));
};

template <class T>
inline const char kindTag = 0;

std::wstring pathOrUnusable(Dice& dice, const std::wstring& path) {
    if (!dice.oneIn(4)) return path;
    return dice.pick<std::wstring>({L"", L".", path + L"\\missing\\\xD800", path + std::wstring(40'000, L'x')});
}

} // namespace

class HostileHost::Arguments {
public:
    explicit Arguments(HostileHost& host) : host(host), dice(host.dice) {}

    /// Any pointer may be null, and one that the host cannot make up always is.
    template <class T>
    T draw() {
        if constexpr (std::is_same_v<T, bool>) {
            return dice.oneIn(2);
        } else if constexpr (std::is_same_v<T, double>) {
            return dice.scale();
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<T>(host.number());
        } else if constexpr (requires { make(Tag<std::remove_const_t<std::remove_pointer_t<T>>>{}); }) {
            return dice.oneIn(30) ? nullptr : make(Tag<std::remove_const_t<std::remove_pointer_t<T>>>{});
        } else {
            return nullptr;
        }
    }

    template <class Result, class... Parameters>
    void call(Result (*function)(Parameters...)) {
        // In braces, so that the arguments are drawn in their order.
        const std::tuple<Parameters...> values{draw<Parameters>()...};
        const auto invoke = [&](Parameters... each) { return host.call(function, each...); };
        if constexpr (std::is_void_v<Result>) {
            std::apply(invoke, values);
        } else {
            adopt(std::apply(invoke, values));
        }
    }

    /// Calls with one pointer argument that is not what it claims to be, or with `handlesOnly` one handle, the rest
    /// drawn as usual. Returns whether the library had to report the call.
    template <class Result, class... Parameters>
    bool callWithOneBad(Result (*function)(Parameters...), bool handlesOnly) {
        const auto mayBeBad = [handlesOnly]<class T>(std::type_identity<T>) {
            return isDataPointer<T> && (!handlesOnly || isCheckedHandle<Pointee<T>>);
        };
        const size_t pointers = (size_t{0} + ... + size_t{mayBeBad(std::type_identity<Parameters>{})});
        if (pointers == 0) return false;
        std::tuple<Parameters...> values{draw<Parameters>()...};
        const auto* address = reinterpret_cast<const void*>(function);
        // Of the exports that take a `void*`, these tell whether it is what they need.
        const bool voidIsChecked = address == reinterpret_cast<const void*>(qv_taskRun) ||
                                   address == reinterpret_cast<const void*>(qv_memoryFree) ||
                                   address == reinterpret_cast<const void*>(qv_moduleCreate);
        const size_t chosen = dice.below(pointers);
        size_t index = 0;
        bool mustReport = true;
        const auto spoil = [&]<class T>(T& value) {
            if constexpr (isDataPointer<T>) {
                if (!mayBeBad(std::type_identity<T>{}) || index++ != chosen) {
                    mustReport = mustReport && value != nullptr;
                    return;
                }
                value = bad<T>();
                mustReport =
                    mustReport && (isCheckedHandle<Pointee<T>> || (std::is_same_v<Pointee<T>, void> && voidIsChecked));
            }
        };
        std::apply([&](auto&... each) { (spoil(each), ...); }, values);
        const auto invoke = [&](Parameters... each) { return host.call(function, each...); };
        if constexpr (std::is_void_v<Result>) {
            std::apply(invoke, values);
        } else {
            adopt(std::apply(invoke, values));
        }
        return mustReport;
    }

    /// Calls from another thread, with the arguments drawn on this one. Returns whether the library had to refuse the
    /// call: when it takes a handle of an editor, and no pointer that may be null on the way is.
    template <class Result, class... Parameters>
    bool callElsewhere(Result (*function)(Parameters...)) {
        const std::tuple<Parameters...> values{draw<Parameters>()...};
        bool ofEditor = false;
        bool allGiven = true;
        const auto look = [&]<class T>(const T& value) {
            if constexpr (isDataPointer<T>) {
                allGiven = allGiven && value != nullptr;
                ofEditor = ofEditor || isEditorHandle<Pointee<T>>;
            }
        };
        std::apply([&](const auto&... each) { (look(each), ...); }, values);
        const auto invoke = [&](Parameters... each) { return host.call(function, each...); };
        if constexpr (std::is_void_v<Result>) {
            onAnotherThread([&] { std::apply(invoke, values); });
        } else {
            Result result{};
            onAnotherThread([&] { result = std::apply(invoke, values); });
            adopt(result);
        }
        return ofEditor && allGiven;
    }

    /// The caller frees or registers it.
    IQVKeywordPreparator* newWordList() {
        IQVKeywordPreparator* list = host.call(qv_keywordPreparatorCreate);
        for (int64_t count = dice.below(8); count > 0; --count) {
            host.call(qv_keywordPreparatorAddWordRecord, draw<const QVWordRecord*>(), list);
        }
        const char* name = keep(dice.word())->c_str();
        const char* label = keep(name + dice.phrase())->c_str();
        const QVRangeList* placeholders = draw<QVRangeList*>();
        host.call(qv_keywordPreparatorAddWord, list, host.number(), name, label, "", "", "", nullptr, placeholders);
        return list;
    }

private:
    template <class T>
    struct Tag {};

    /// A small integer, an unmapped address, one byte before memory that may not be read, a freed block, or a live
    /// object of another kind.
    template <class T>
    T bad() {
        static const BadMemory memory;
        using Target = Pointee<T>;
        constexpr bool mayRead = std::is_const_v<std::remove_pointer_t<T>> || isReadHandle<Target>;
        // Not for what the library writes or frees, which a freed block would let it do to memory that the heap uses.
        constexpr bool mayBeFreed = mayRead && !std::is_same_v<Target, QVInfoItemArray>;
        switch (dice.below(isReadHandle<Target> && mayBeFreed ? 5 : mayBeFreed ? 4 : 3)) {
        case 0: return reinterpret_cast<T>(uintptr_t{1} + dice.below(0xFFFF));
        case 1: return reinterpret_cast<T>(memory.unmapped + dice.below(BadMemory::unmappedSize));
        case 2: *memory.lastByte = 'x'; return reinterpret_cast<T>(memory.lastByte);
        case 3: {
            constexpr size_t blockSize = 1000;
            char* block = new char[blockSize];
            std::fill_n(block, blockSize, '\x5A');
            const auto freed = reinterpret_cast<uintptr_t>(block);
            delete[] block;
            return reinterpret_cast<T>(freed);
        }
        default: return reinterpret_cast<T>(otherKind(&kindTag<Target>));
        }
    }

    /// A live handle of a kind other than the one tagged.
    void* otherKind(const char* kind) {
        const std::pair<void*, const char*> handles[]{
            {host.target->controller, &kindTag<QVController>},
            {host.target->module, &kindTag<IQVModule>},
            {host.target->handler, &kindTag<QVCallbackHandler_Win>},
            {make(Tag<QVRangeList>{}), &kindTag<QVRangeList>},
            {make(Tag<QVColorMap>{}), &kindTag<QVColorMap>},
            {make(Tag<QVLineDiff>{}), &kindTag<QVLineDiff>},
            {make(Tag<IQVKeywordPreparator>{}), &kindTag<IQVKeywordPreparator>},
        };
        for (;;) {
            const auto& [handle, tag] = dice.pick(handles);
            // While a handle is being replaced, the editor has none of that kind.
            if (tag != kind && handle) return handle;
        }
    }

    template <class T>
    T* keep(T value) {
        const auto kept = std::make_shared<T>(std::move(value));
        owned.push_back(kept);
        return kept.get();
    }

    template <class T>
    T* own(T* handle, void (*destroy)(T*)) {
        owned.emplace_back(handle, [&host = host, destroy](T* each) { host.call(destroy, each); });
        return handle;
    }

    void adopt(const auto& /*value*/) {}
    void adopt(char* text) { own<void>(text, qv_memoryFree); }
    QVRangeList* adopt(QVRangeList* list) { return own(list, qv_rangeListDestroy); }
    QVRangeStyleList* adopt(QVRangeStyleList* list) { return own(list, qv_rangeStyleListDestroy); }
    QVColorMap* adopt(QVColorMap* map) { return own(map, qv_colorMapDestroy); }
    QVLineDiff* adopt(QVLineDiff* diff) { return own(diff, qv_lineDiffDestroy); }
    IQVKeywordPreparator* adopt(IQVKeywordPreparator* list) { return own(list, qv_keywordPreparatorDestroy); }
    void adopt(QVCallbackHandler_Win* handler) { own(handler, qv_callbackHandlerDestroy); }

    template <class List, class... Parameters>
    List* filled(List* (*create)(), void (*add)(List*, Parameters...)) {
        List* list = adopt(host.call(create));
        for (int64_t count = dice.below(4); count > 0; --count) {
            const std::tuple<Parameters...> values{draw<Parameters>()...};
            std::apply([&](Parameters... each) { host.call(add, list, each...); }, values);
        }
        return list;
    }

    /// The editor of the move, and for a second handle in the same call either of the two.
    Editor& editor() { return std::exchange(hasEditor, true) ? *host.editors[dice.below(2)] : *host.target; }

    QVController* make(Tag<QVController>) { return editor().controller; }
    IQVModule* make(Tag<IQVModule>) { return editor().module; }
    QVRangeList* make(Tag<QVRangeList>) { return filled(qv_rangeListCreate, qv_rangeListAppend); }
    QVRangeStyleList* make(Tag<QVRangeStyleList>) { return filled(qv_rangeStyleListCreate, qv_rangeStyleListAppend); }
    QVColorMap* make(Tag<QVColorMap>) { return filled(qv_colorMapCreate, qv_colorMapSet); }
    QVLineDiff* make(Tag<QVLineDiff>) { return adopt(host.call(qv_lineDiffCreate)); }
    IQVKeywordPreparator* make(Tag<IQVKeywordPreparator>) { return adopt(newWordList()); }
    char* make(Tag<char>) { return keep(dice.oneIn(4) ? dice.word() : dice.phrase())->data(); }
    int64_t* make(Tag<int64_t>) { return keep<int64_t>(0); }

    QVModuleState* make(Tag<QVModuleState>) {
        owned.push_back(host.state);
        return host.state.get();
    }

    QVRangeList** make(Tag<QVRangeList*>) {
        QVRangeList** out = keep<QVRangeList*>(nullptr);
        owned.emplace_back(out, [slot = owned.back()](QVRangeList** list) { qv_rangeListDestroy(*list); });
        return out;
    }

    QVWordRecord* make(Tag<QVWordRecord>) {
        const auto text = [this] { return draw<const char*>(); };
        return keep(QVWordRecord{text(), text(), text(), text(), text(), text(), draw<int32_t>()});
    }

    HostileHost& host;
    Dice& dice;
    bool hasEditor = false;
    std::vector<std::shared_ptr<void>> owned;
};

template <auto function>
void HostileHost::callWithRandomArguments() {
    Arguments(*this).call(function);
}

void HostileHost::callAnyExport() {
    static constexpr std::pair<std::string_view, void (HostileHost::*)()> exports[]{
#define QV_EXPORT(name, ordinal, code) {#name, &HostileHost::callWithRandomArguments<qv_##name>},
#include QV_EXPORT_TABLE
#undef QV_EXPORT
    };
    const auto [name, move] = dice.pick(exports);
    // Without a handler, the host does not hear of a list's end.
    if (name == "controllerSetAutoCompleteHandler") shownList.reset();
    if (!needsCare(name)) (this->*move)();
}

void HostileHost::callWithBadArgument() {
    static constexpr std::pair<std::string_view, bool (*)(HostileHost&, bool)> exports[]{
#define QV_EXPORT(name, ordinal, code)                                                                                 \
    {#name, [](HostileHost& host, bool handlesOnly) { return Arguments(host).callWithOneBad(qv_##name, handlesOnly); }},
#include QV_EXPORT_TABLE
#undef QV_EXPORT
    };
    const auto [name, move] = dice.pick(exports);
    if (name == "controllerSetAutoCompleteHandler") shownList.reset();
    ++journal.tolerated;
    ++journal.badCalls;
    const int64_t before = reports;
    const bool mustReport = move(*this, spoilsTheRound(name));
    --journal.tolerated;
    if (mustReport && reports == before) journal.fail("a bad handle went without a report");
    checkEditable();
}

/// Another thread of the host calls an export, maybe for one of the editors. The thread that owns the windows waits.
void HostileHost::callFromAnotherThread() {
    static constexpr std::pair<std::string_view, bool (*)(HostileHost&)> exports[]{
#define QV_EXPORT(name, ordinal, code)                                                                                 \
    {#name, [](HostileHost& host) { return Arguments(host).callElsewhere(qv_##name); }},
#include QV_EXPORT_TABLE
#undef QV_EXPORT
    };
    // From there nothing may come back to this thread's moves.
    const int reentries = std::exchange(reentriesLeft, 0);
    ++journal.otherThreadCalls;
    const int64_t before = threadReports;
    bool mustRefuse = true;
    Editor& editor = *target;
    switch (dice.below(8)) {
    // Those that the other moves call with care: each would change an editor, and here must not.
    case 0: onAnotherThread([&] { call(qv_controllerDestroy, editor.controller); }); break;
    case 1: onAnotherThread([&] { call(qv_moduleDestroy, editor.module); }); break;
    case 2: onAnotherThread([&] { call(qv_controllerSetText, editor.controller, "elsewhere", 9); }); break;
    case 3: {
        QVFile* saver = nullptr;
        onAnotherThread([&] { saver = call(qv_fileSaverCreate, editor.controller, filePath.c_str()); });
        if (saver) journal.fail("a saver was made from another thread");
        break;
    }
    default: {
        const auto [name, move] = dice.pick(exports);
        if (name == "controllerSetAutoCompleteHandler") shownList.reset();
        mustRefuse = !needsCare(name) && move(*this);
        break;
    }
    }
    mustRefuse = mustRefuse && editor.controller && editor.module;
    if (mustRefuse && threadReports == before) journal.fail("an editor answered a call from another thread");
    reentriesLeft = reentries;
}

/// Ends a handle, then ends or uses it once more, which the library must report.
void HostileHost::endTwice() {
    if (journal.depth > 0) return;
    const int reentries = std::exchange(reentriesLeft, 0);
    QVController* controller = target->controller;
    const int64_t before = reports;
    bool ended = true;
    char error[40];
    const auto destroyTwice = [this]<class Handle>(Handle* (*create)(), void (*destroy)(Handle*)) {
        Handle* handle = call(create);
        call(destroy, handle);
        call(destroy, handle);
    };
    switch (dice.below(11)) {
    case 0: {
        QVFile* saver = call(qv_fileSaverCreate, controller, filePath.c_str());
        if (dice.oneIn(2)) call(qv_fileSaverSave, controller, saver, error, sizeof error);
        call(qv_fileSaverFinish, controller, saver);
        if (dice.oneIn(2)) {
            call(qv_fileSaverFinish, controller, saver);
        } else {
            call(qv_fileSaverSave, controller, saver, error, sizeof error);
        }
        ended = saver != nullptr;
        break;
    }
    case 1: {
        QVFile* loader = call(qv_fileLoaderCreate, controller, filePath.c_str(), number());
        call(qv_fileLoaderFinish, controller, loader);
        if (dice.oneIn(2)) {
            call(qv_fileLoaderFinish, controller, loader);
        } else {
            call(qv_fileLoaderLoad, controller, loader, error, sizeof error);
        }
        ended = loader != nullptr;
        break;
    }
    case 2: {
        QVRangeList* list = call(qv_rangeListCreate);
        call(qv_rangeListDestroy, list);
        if (dice.oneIn(2)) {
            call(qv_rangeListDestroy, list);
        } else {
            call(qv_rangeListAppend, list, number(), number());
        }
        break;
    }
    case 3: destroyTwice(qv_rangeStyleListCreate, qv_rangeStyleListDestroy); break;
    case 4: destroyTwice(qv_colorMapCreate, qv_colorMapDestroy); break;
    case 5: destroyTwice(qv_lineDiffCreate, qv_lineDiffDestroy); break;
    case 6: {
        IQVKeywordPreparator* list = Arguments(*this).newWordList();
        if (controller && dice.oneIn(2)) {
            call(qv_controllerRegisterWordList, controller, list, static_cast<int32_t>(dice.below(4)));
        } else {
            call(qv_keywordPreparatorDestroy, list);
        }
        if (dice.oneIn(2)) {
            call(qv_keywordPreparatorDestroy, list);
        } else {
            const QVWordRecord record{"w", "", "", "", "", "", 1};
            call(qv_keywordPreparatorAddWordRecord, &record, list);
        }
        break;
    }
    case 7: {
        QVCallbackHandler_Win* handler = call(qv_callbackHandlerCreate, nullptr, nullptr);
        call(qv_callbackHandlerDestroy, handler);
        call(qv_callbackHandlerDestroy, handler);
        break;
    }
    case 8: {
        QVModuleState* saved = call(qv_controllerSaveState, controller);
        call(qv_moduleStateDestroy, saved);
        call(qv_moduleStateDestroy, saved);
        ended = saved != nullptr;
        break;
    }
    case 9: {
        ended = !tasks.empty();
        if (!ended) break;
        void* task = tasks.back();
        tasks.pop_back();
        call(qv_taskRun, task);
        call(qv_taskRun, task);
        break;
    }
    default: {
        QVInfoItemArray* freed = std::exchange(freedInfo, nullptr);
        ended = freed != nullptr;
        if (ended) call(qv_infoItemArrayFree, freed);
        break;
    }
    }
    if (ended) ++journal.secondEnds;
    if (ended && reports == before) journal.fail("a handle that had ended went without a report");
    reentriesLeft = reentries;
}

void HostileHost::setText() {
    const std::string text = dice.document();
    journal.note("text", text);
    if (!dice.oneIn(6)) {
        call(qv_controllerSetText, target->controller, text.data(), std::ssize(text));
    } else if (dice.oneIn(2)) {
        call(qv_controllerSetText, target->controller, "", dice.pick<int64_t>({-1, INT64_MIN, UINT32_MAX, INT64_MAX}));
    } else {
        const int64_t length = call(qv_controllerGetTextLength, target->controller);
        call(qv_controllerSetText, target->controller, call(qv_controllerGetCharacterPointer, target->controller),
             length / 2);
    }
}

void HostileHost::readText() {
    // A move from inside an error report, one that gives the controller its module back for one, could lengthen the
    // text between the measure and the read. The buffers would then be too small by the host's own fault.
    const int reentries = std::exchange(reentriesLeft, 0);
    const int64_t size = std::max<int64_t>(call(qv_controllerGetTextLength, target->controller), 0);
    call(qv_controllerGetText, target->controller, Buffer(journal, size + 1).data());

    // A range that is longer than the text is not within it, so nothing may be written.
    const int64_t start = number();
    const int64_t length = number();
    Buffer buffer(journal, length > 0 && length <= size ? length + 1 : 0);
    call(qv_controllerGetTextRange, target->controller, buffer.data(), start, length);
    reentriesLeft = reentries;
}

void HostileHost::undoOrRedo() {
    const auto step = dice.oneIn(3) ? qv_controllerRedo : qv_controllerUndo;
    for (int64_t count = 1 + dice.below(3); count > 0; --count) call(step, target->controller);
}

void HostileHost::emptyUndoBuffer() {
    call(qv_controllerEmptyUndoBuffer, target->controller);
    for (const std::unique_ptr<Editor>& editor : editors) {
        if (editor) noteFirstText(*editor);
    }
}

void HostileHost::registerWords() {
    if (!target->controller) return;
    Arguments arguments(*this);
    const auto id = static_cast<int32_t>(dice.oneIn(2) ? dice.below(4) : number());
    call(qv_controllerRegisterWordList, target->controller, arguments.newWordList(), id);
    call(qv_autoCompleteSetRegisteredListEnabled, target->controller, id, true);
}

void HostileHost::readCandidates() {
    if (!shownList) return;
    // A report of a row outside the list must not bring about moves that end the list.
    const int reentries = std::exchange(reentriesLeft, 0);
    const int64_t row = dice.number(static_cast<int64_t>(shownList->entryCount));
    QVCandidateRecord record{};
    call(qv_candidateListGroupStart, shownList->entries, row);
    call(qv_candidateListGet, shownList->candidates, shownList->entries, row, &record);
    journal.note("candidate", record.name, record.arguments, record.key, record.description);
    int64_t start = 0;
    int64_t length = 0;
    call(qv_candidateListMatchRange, record.ranges, dice.number(record.rangeCount), &start, &length);
    reentriesLeft = reentries;
}

void HostileHost::saveState() {
    state = {call(qv_controllerSaveState, target->controller),
             [&journal = journal](QVModuleState* old) { journal.call(qv_moduleStateDestroy, old); }};
}

void HostileHost::loadFile() {
    QVController* controller = target->controller;
    std::ofstream(std::filesystem::path(filePath), std::ios::binary) << dice.document();
    const std::wstring path = pathOrUnusable(dice, filePath);
    QVFile* loader = call(qv_fileLoaderCreate, controller, path.c_str(), number());
    maybeReenter();
    const int64_t size = dice.below(40);
    if (!dice.oneIn(8)) call(qv_fileLoaderLoad, controller, loader, Buffer(journal, size).data(), size);
    maybeReenter();
    // An edit from inside the finish would come before the new first text is known.
    const int reentries = std::exchange(reentriesLeft, 0);
    call(qv_fileLoaderFinish, controller, loader);
    reentriesLeft = reentries;
    for (const std::unique_ptr<Editor>& editor : editors) noteFirstText(*editor);
}

void HostileHost::saveFile() {
    QVController* controller = target->controller;
    QVFile* saver = call(qv_fileSaverCreate, controller, pathOrUnusable(dice, filePath).c_str());
    maybeReenter();
    const int64_t size = dice.below(40);
    if (!dice.oneIn(8)) call(qv_fileSaverSave, controller, saver, Buffer(journal, size).data(), size);
    maybeReenter();
    call(qv_fileSaverFinish, controller, saver);
}

void HostileHost::handInParseResult() {
    Editor& editor = *target;
    if (dice.oneIn(4)) {
        KR5AutoCompleteSuggestion suggestion = randomSuggestion(dice);
        call(qv_contextualInfoUpdateAutoCompleteSuggestion, editor.controller, &suggestion);
        return;
    }
    if (!dice.oneIn(4)) call(qv_contextualInfoResetModified, editor.controller);
    // The result before is freed as early as the library allows, even while a call further out is still at work.
    const auto next = std::make_shared<RandomParse>(dice, textLength());
    const std::shared_ptr<RandomParse> previous = std::exchange(editor.parse, next);
    call(qv_contextualInfoUpdateParseResult, editor.controller, &next->result);
    if (dice.oneIn(2)) useIdentifier();
}

void HostileHost::useIdentifier() {
    if (!target->parse || target->parse->result.groups.empty()) return;
    const auto& members = dice.pick(target->parse->result.groups)->members;
    // The lowest, because the order of the members is that of their addresses.
    uint64_t start = UINT64_MAX;
    for (const auto* member : members) start = std::min(start, member->markRange.start);
    const auto position = static_cast<int64_t>(start);

    switch (dice.below(6)) {
    case 0: call(qv_contextualInfoGotoDeclaration, target->controller, position); break;
    case 1: call(qv_contextualInfoGotoRelated, target->controller, position); break;
    case 2: call(qv_controllerGotoPos, target->controller, position); break;
    case 3: useMouseAt(pointOf(position)); break;
    default: call(qv_contextualInfoRefactorSymbol, target->controller, position); break;
    }
}

/// A notification that the control never sent, or one that the host has kept until it is no longer true.
void HostileHost::forgeNotification() {
    const std::string text = dice.phrase();
    const bool hasText = dice.oneIn(2);
    const QVNotification notification{
        .nmhdr = {.code = dice.pick<unsigned>({SCN_MODIFIED, SCN_MODIFIED, SCN_UPDATEUI, SCN_CHARADDED, SCN_MARGINCLICK,
                                               SCN_MARGINRIGHTCLICK, 0})},
        .position = number(),
        .ch = '\n',
        .modificationType = SC_PERFORMED_USER | dice.pick({SC_MOD_INSERTTEXT, SC_MOD_DELETETEXT, -1}),
        .text = hasText ? text.data() : nullptr,
        .length = hasText ? std::ssize(text) : number(),
        .linesAdded = number(),
        .line = number(),
        .margin = static_cast<int32_t>(dice.below(4)),
        .updated = static_cast<int32_t>(dice.below(16))};
    journal.note("forged", notification.nmhdr.code, notification.position, notification.length);
    call(qv_moduleHandleNotification, target->module, &notification);
}
