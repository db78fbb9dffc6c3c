#pragma once

#include "api/FaultTranslation.h"
#include "api/Handles.h"

#include <cstdint>
#include <tuple>
#include <type_traits>

/// The value of each is its error code.
enum class Export : uint32_t {
#define QV_EXPORT(name, ordinal, code) name = (code),
#include "api/Exports.inc"
#undef QV_EXPORT
};

/// Runs `work`. An exception or a machine fault goes no further: the host's error sink gets one report of it.
void runInErrorFrame(Export function, WorkRef work) noexcept;

/// The pointers that an export cannot work without. Null is the host's way to say that there is nothing to work on;
/// a handle of another kind is a failure, reported from inside the frame.
template <class... Pointee>
class Required {
public:
    constexpr explicit Required(Pointee*... pointers) : pointers(pointers...) {}

    constexpr explicit operator bool() const {
        return std::apply([](const auto*... each) { return (... && (each != nullptr)); }, pointers);
    }

    void checkKinds() const {
        std::apply([](const auto*... each) { (checkKind(each), ...); }, pointers);
    }

private:
    std::tuple<Pointee*...> pointers;
};

constexpr Required<> nothingRequired{};

template <class... Pointee>
constexpr Required<Pointee...> required(Pointee*... pointers) {
    return Required<Pointee...>(pointers...);
}

/// The whole body of an export without a result. A missing argument is no failure, and is not reported.
template <class... Pointee, class Work>
void guarded(Export function, const Required<Pointee...>& arguments, const Work& work) noexcept {
    if (!arguments) return;
    runInErrorFrame(function, [&] {
        arguments.checkKinds();
        work();
    });
}

/// The whole body of an export with a result, which is `failure` for a missing argument or after a report.
template <class... Pointee, class Work, class Result = std::invoke_result_t<Work>>
Result guarded(Export function, const Required<Pointee...>& arguments, std::type_identity_t<Result> failure,
               const Work& work) noexcept {
    Result result = failure;
    guarded(function, arguments, [&] { result = work(); });
    return result;
}
