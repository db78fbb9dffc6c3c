#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>

/// Follows the calls of a run, and ends the process with the way to repeat it when one of them faults, hangs or aborts,
/// or when the host finds something wrong. Nothing that came after would mean anything. Only one may exist at a time.
class Journal {
public:
    /// With `tracing`, each call is printed before it is made.
    explicit Journal(bool tracing);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    void beginRound(uint64_t seed);
    [[noreturn]] void fail(std::string_view what) const;

    /// Every export is called through here.
    template <class Result, class... Parameters>
    Result call(Result (*function)(Parameters...), std::type_identity_t<Parameters>... arguments) {
        const char* name = nameOf(reinterpret_cast<const void*>(function));
        ++calls;
        uncalled.erase(name);
        note(name, arguments...);
        const Restore restore(libraryOnTop, true);
        return function(arguments...);
    }

    /// Sets a flag for a scope, and then puts it back as it was.
    struct Restore {
        Restore(bool& flag, bool value) : flag(flag), before(std::exchange(flag, value)) {}
        Restore(const Restore&) = delete;
        Restore& operator=(const Restore&) = delete;
        ~Restore() { flag = before; }

        bool& flag;
        bool before;
    };

    /// Records something that is about to happen.
    template <class... Details>
    void note(const char* what, const Details&... details) {
        latest = what;
        ++notes;
        if (!tracing) return;
        std::ostringstream line;
        line << std::string(static_cast<size_t>(depth) * 2, ' ') << what;
        ((line << ' ' << printable(details)), ...);
        print(line.str());
    }

    int64_t calls = 0;
    int64_t badCalls = 0;   ///< Calls with an argument that is not what it claims to be.
    int64_t hostFaults = 0; ///< Faults in the host's own handlers.
    int64_t sinkFaults = 0; ///< Of those, faults in its error sink.
    int64_t otherThreadCalls = 0;
    int64_t secondEnds = 0; ///< Second destroys and finishes, and uses after them.
    /// Wine counts the window procedures in progress on a thread and refuses every message once 64 are. A fault in
    /// the host's notification handler unwinds through one that then never gives its count back, so a process can
    /// afford only so many.
    int notificationFaultsLeft = 20;
    int depth = 0; ///< Of the moves that are made from inside another.
    /// While above 0, the host itself brings about machine faults and their reports, which are then no failure.
    int tolerated = 0;
    /// Whether the innermost of the host's own frames is a call of an export rather than a move of the user or the
    /// window system. A fault of the host's then ends in that export's frame.
    bool libraryOnTop = false;
    std::set<std::string_view> uncalled;

private:
    template <class Value>
    static auto printable(const Value& value) {
        if constexpr (std::is_same_v<Value, const char*>) {
            // A bad pointer that the host passes on purpose is shown as what it is.
            if (value && IsBadStringPtrA(value, UINTPTR_MAX)) return std::to_string(reinterpret_cast<uintptr_t>(value));
            return value ? quoted(value) : "null";
        } else if constexpr (std::is_same_v<Value, std::string>) {
            return quoted(value);
        } else if constexpr (std::is_pointer_v<Value>) {
            return reinterpret_cast<const void*>(value);
        } else {
            return +value;
        }
    }

    static const char* nameOf(const void* function);
    static std::string quoted(std::string_view text);
    static void print(const std::string& line);
    void watchForHang();

    const bool tracing;
    uint64_t roundSeed = 0;
    int64_t callsBeforeRound = 0;
    std::atomic<const char*> latest = "";
    std::atomic<int64_t> notes = 0;
    HANDLE finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    std::thread watchdog;
};
