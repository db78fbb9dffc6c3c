#pragma once

#include "api/FaultTranslation.h"
#include "api/Handles.h"

#include <cstdint>
#include <tuple>
#include <type_traits>

/// An export as its reports name it.
struct ExportId {
    uint32_t code;
    const char* name;
};

/// Each export's `ExportId`. A few share a code.
struct Export {
#define QV_EXPORT(name, ordinal, code) static constexpr ExportId name{(code), "qv_" #name};
#include "api/Exports.inc"
#undef QV_EXPORT
};

/// Runs `work`. An exception or a machine fault goes no further: the host's error sink gets one report of it. A sink
/// that faults loses that report, and only that one.
void runInErrorFrame(ExportId function, WorkRef work) noexcept;

/// The pointers that an export cannot work without. Null is the host's way to say that there is nothing to work on;
/// a handle that is not live, or of another kind, is a failure, reported from inside the frame. So is a handle of an
/// editor used from a thread other than the one that owns the editor's window, unless the export says that it may run
/// on any thread.
template <class... Pointee>
class Required {
public:
    constexpr explicit Required(Threads threads, Pointee*... pointers) : threads(threads), pointers(pointers...) {}

    constexpr explicit operator bool() const {
        return std::apply([](const auto*... each) { return (... && (each != nullptr)); }, pointers);
    }

    void checkHandles() const {
        std::apply([this](const auto*... each) { (checkHandle(each, threads), ...); }, pointers);
    }

private:
    Threads threads;
    std::tuple<Pointee*...> pointers;
};

constexpr Required<> nothingRequired{Threads::ofEditors};

template <class... Pointee>
constexpr Required<Pointee...> required(Pointee*... pointers) {
    return Required<Pointee...>(Threads::ofEditors, pointers...);
}

/// For the few exports that touch only their own handles and files, and may be called from a worker thread.
template <class... Pointee>
constexpr Required<Pointee...> requiredOnAnyThread(Pointee*... pointers) {
    return Required<Pointee...>(Threads::any, pointers...);
}

/// The whole body of an export without a result. A missing argument is no failure, and is not reported.
template <class... Pointee, class Work>
void guarded(ExportId function, const Required<Pointee...>& arguments, const Work& work) noexcept {
    if (!arguments) return;
    runInErrorFrame(function, [&] {
        arguments.checkHandles();
        work();
    });
}

/// The whole body of an export with a result, which is `failure` for a missing argument or after a report.
template <class... Pointee, class Work, class Result = std::invoke_result_t<Work>>
Result guarded(ExportId function, const Required<Pointee...>& arguments, std::type_identity_t<Result> failure,
               const Work& work) noexcept {
    Result result = failure;
    guarded(function, arguments, [&] { result = work(); });
    return result;
}
