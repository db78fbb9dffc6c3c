#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <utility>

// The handles that the host holds at this moment, each with its type and, for those of an editor, the thread that
// owns the editor's window. A handle is taken in when it is handed out and let go when it is destroyed or finished, so
// that a handle used after its end is told from a live one even while its memory still looks like one.

namespace QV {

using ThreadId = uint32_t;

/// 0 is no thread: a handle with it may be used from any thread.
ThreadId currentThread();

enum class HandleType : uint8_t {
    module,
    controller,
    callbackHandler,
    moduleState,
    file,
    keywordPreparator,
    rangeList,
    rangeStyleList,
    colorMap,
    lineDiff,
    infoItemArray,
    candidateList,
    candidateRows,
    task,
};

struct LiveHandle {
    HandleType type;
    ThreadId thread = 0;
    /// For a list whose elements the host holds one by one: the memory that they lie in.
    std::pair<const void*, const void*> elements{};
};

/// For a call from a thread other than the one that owns an editor's window.
class WrongThread : public std::logic_error {
public:
    WrongThread() : std::logic_error("called from a thread that does not own the editor's window.") {}
};

namespace LiveHandles {

/// Takes in a handle, or gives one that is live already a new record.
void add(const void* handle, const LiveHandle& record);
/// Lets a handle go. True when it was live with that type; a handle of another type stays.
bool remove(const void* handle, HandleType type);
std::optional<LiveHandle> find(const void* handle);
/// The list of the type whose elements hold `element`.
std::optional<std::pair<const void*, LiveHandle>> holderOf(const void* element, HandleType type);

} // namespace LiveHandles

/// Throws `WrongThread` unless the calling thread is `owner`, or `owner` is no thread.
inline void requireThread(ThreadId owner) {
    if (owner != 0 && owner != currentThread()) throw WrongThread();
}

} // namespace QV
