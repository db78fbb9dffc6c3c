#include "Bench.h"

#include "api/SymbolTable.h"
#include "qv/qv.h"

#include <windows.h>

namespace {

constexpr int faults = 50;

std::wstring programPath() {
    std::wstring path(32'768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path;
}

const Bench::Topic topic{
    "frame", [] {
        int reports = 0;
        static int* counter = &reports;
        qv_registerCallbacks([](const void*, const char*) { ++*counter; }, nullptr, nullptr, nullptr);
        auto* wild = reinterpret_cast<int64_t*>(uintptr_t{0x10});
        QVRangeList* list = qv_rangeListCreate();
        qv_rangeListAppend(list, 1, 2);
        int64_t length = 0;
        const double reading = Bench::bestSeconds([] { const SymbolTable table(programPath()); });
        const double faulting = Bench::bestSeconds([&] {
            for (int n = 0; n < faults; ++n) qv_rangeListRead(list, 0, wild, &length);
        });
        qv_rangeListDestroy(list);
        qv_registerCallbacks(nullptr, nullptr, nullptr, nullptr);
        Bench::require(reports >= faults, "a report of each fault");
        // Each fault once read the symbols anew.
        Bench::atMost("a reported fault against reading the symbol table", faulting / faults / reading, 0.1, "x");
    }};

} // namespace
