#include "Journal.h"

#include "qv/qv.h"

#include <csignal>
#include <cstdio>
#include <map>

namespace {

/// No measure of speed: far beyond what any call takes on a busy machine.
constexpr DWORD hangMilliseconds = 60'000;

const std::map<const void*, const char*> exportNames{
#define QV_EXPORT(name, ordinal, code) {reinterpret_cast<const void*>(qv_##name), "qv_" #name},
#include QV_EXPORT_TABLE
#undef QV_EXPORT
};

const Journal* current = nullptr;

/// Offsets, for addr2line.
std::string libraryFrames() {
    std::ostringstream text;
    text << std::hex << ", with these frames in libqv.dll:";
    HMODULE library = GetModuleHandleW(L"libqv.dll");
    void* frames[40]{};
    CaptureStackBackTrace(0, std::size(frames), frames, nullptr);
    for (void* frame : frames) {
        void* base = nullptr;
        if (RtlPcToFileHeader(frame, &base) != library) continue;
        text << " @" << static_cast<char*>(frame) - static_cast<char*>(base);
    }
    return text.str();
}

/// The control's own window messages run outside the error frame of the exports.
LONG WINAPI failOnFault(EXCEPTION_POINTERS* fault) {
    const DWORD code = fault->ExceptionRecord->ExceptionCode;
    const bool isFault = code == EXCEPTION_ACCESS_VIOLATION || code == EXCEPTION_INT_DIVIDE_BY_ZERO ||
                         code == EXCEPTION_INT_OVERFLOW || code == EXCEPTION_ILLEGAL_INSTRUCTION ||
                         code == EXCEPTION_STACK_OVERFLOW;
    if (isFault && current->tolerated == 0) current->fail("a machine fault" + libraryFrames());
    return EXCEPTION_CONTINUE_SEARCH;
}

/// A fault that the host brought about, and that no frame took.
LONG WINAPI failOnUnhandled(EXCEPTION_POINTERS* /*fault*/) {
    current->fail("a machine fault that nothing handled");
}

void* faultHandler = nullptr;

} // namespace

Journal::Journal(bool tracing) : tracing(tracing), watchdog([this] { watchForHang(); }) {
    for (const auto& [function, name] : exportNames) uncalled.insert(name);
    current = this;
    // Vectored, because the system swallows a fault inside some window messages.
    faultHandler = AddVectoredExceptionHandler(TRUE, failOnFault);
    SetUnhandledExceptionFilter(failOnUnhandled);
    std::signal(SIGABRT, [](int) { current->fail("an abort" + libraryFrames()); });
}

Journal::~Journal() {
    std::signal(SIGABRT, SIG_DFL);
    RemoveVectoredExceptionHandler(faultHandler);
    SetEvent(finished);
    watchdog.join();
    CloseHandle(finished);
}

void Journal::beginRound(uint64_t seed) {
    roundSeed = seed;
    callsBeforeRound = calls;
    note("round", seed);
}

void Journal::fail(std::string_view what) const {
    std::ostringstream text;
    text << "FAILED after " << calls << " calls, in or after " << latest << ": " << what << "\nTo repeat it: "
         << "QV_HOSTILE_SEED=" << roundSeed << " QV_HOSTILE_CALLS=" << calls - callsBeforeRound + 1
         << " QV_HOSTILE_TRACE=1 scripts/with-wine.sh build/win64/hostile_test.exe --gtest_filter='HostileHost.*'";
    print(text.str());
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    std::abort();
}

void Journal::watchForHang() {
    for (int64_t seen = -1; WaitForSingleObject(finished, hangMilliseconds) == WAIT_TIMEOUT; seen = notes) {
        if (notes == seen) fail("no call has returned for a minute");
    }
}

const char* Journal::nameOf(const void* function) {
    return exportNames.at(function);
}

std::string Journal::quoted(std::string_view text) {
    std::ostringstream out;
    out << std::oct << '"';
    for (const unsigned char c : text) {
        if (c >= ' ' && c <= '~' && c != '"' && c != '\\') {
            out << c;
        } else {
            out << '\\' << (c >> 6) << (c >> 3 & 7) << (c & 7);
        }
    }
    return out.str() + '"';
}

void Journal::print(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}
