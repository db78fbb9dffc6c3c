#include "api/FaultDescription.h"

#include "api/SymbolTable.h"
#include "core/Utf16_WIN.h"

namespace {

/// Steps `context` out to the caller's frame; false when there is none within the thread's stack.
bool unwindOneFrame(CONTEXT& context) {
    ULONG_PTR lowest = 0;
    ULONG_PTR highest = 0;
    GetCurrentThreadStackLimits(&lowest, &highest);
    if (context.Rsp < lowest || context.Rsp >= highest) return false;

    DWORD64 base = 0;
    if (RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &base, nullptr)) {
        void* handlerData = nullptr;
        DWORD64 frame = 0;
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handlerData, &frame, nullptr);
    } else {
        // A leaf function, or a call into nowhere: the return address is on top.
        context.Rip = *reinterpret_cast<const DWORD64*>(context.Rsp);
        context.Rsp += sizeof(DWORD64);
    }
    return context.Rip != 0;
}

/// Null when no loaded module holds the address.
HMODULE moduleOfAddress(DWORD64 address) {
    HMODULE module = nullptr;
    if (address == 0) return module; // Would be taken to mean the program.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<const wchar_t*>(address), &module);
    return module;
}

DWORD64 baseOf(HMODULE module) {
    return reinterpret_cast<DWORD64>(module);
}

/// Also a path of more than MAX_PATH characters, which the call cuts to the room it is given.
std::wstring pathOf(HMODULE module) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) return path.substr(0, length);
        path.resize(path.size() * 2);
    }
}

/// Read when a report first needs it, and kept: the file is megabytes long, and it does not change while it is loaded.
const SymbolTable& symbolsOf(HMODULE library) {
    static const SymbolTable symbols(pathOf(library));
    return symbols;
}

} // namespace

CapturedFault captureStack(const EXCEPTION_POINTERS& fault) {
    CapturedFault captured{fault.ExceptionRecord->ExceptionCode,
                           reinterpret_cast<DWORD64>(fault.ExceptionRecord->ExceptionAddress)};
    CONTEXT context = *fault.ContextRecord;
    for (DWORD64& frame : captured.frames) {
        frame = context.Rip;
        if (!unwindOneFrame(context)) break;
    }
    return captured;
}

StructuredException translateStructuredException(const CapturedFault& fault) {
    HMODULE library = moduleOfAddress(reinterpret_cast<DWORD64>(&translateStructuredException));
    const SymbolTable& symbols = symbolsOf(library);
    std::vector<uint64_t> offsets;
    std::vector<std::string> names;
    for (const DWORD64 frame : fault.frames) {
        if (moduleOfAddress(frame) != library) continue;
        offsets.push_back(frame - baseOf(library));
        names.push_back(symbols.nameAt(offsets.back()));
    }

    HMODULE module = moduleOfAddress(fault.address);
    if (!module) return {"", fault.code, 0, std::move(offsets), std::move(names)};
    return {module == library ? "libqv.dll" : QV::utf8FromWide(pathOf(module)), fault.code,
            static_cast<int64_t>(fault.address - baseOf(module)), std::move(offsets), std::move(names)};
}
