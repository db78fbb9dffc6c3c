#include "api/FaultTranslation.h"

#include "api/FaultDescription.h"
#include "core/FaultSafeDefer.h"

#include <malloc.h>

#include <optional>

namespace {

/// What a `throw` raises in a host built with Microsoft's compiler. No `catch` of ours can see it.
constexpr DWORD microsoftCxxException = 0xE06D7363;

struct ForeignException {};

struct Scope {
    WorkRef work;
    const QV::PendingRepair* outerRepair = QV::PendingRepair::innermost();
    std::optional<CapturedFault> fault;
};

/// Other codes are signals rather than faults: our own C++ exceptions, debugger messages, guard pages.
bool isFailure(DWORD code) {
    constexpr DWORD errorSeverity = 0xC0000000;
    return (code & errorSeverity) == errorSeverity || code == EXCEPTION_DATATYPE_MISALIGNMENT;
}

std::optional<CapturedFault> runCatchingFaults(WorkRef work);

/// Carries out, newest first, the repairs owed by the frames that the fault abandons: those inside the scope, and no
/// link further out. Each link is off the chain before its repair runs, so a repair that faults or throws is given up
/// rather than run again, and a fault inside it walks only the links that the repair itself made.
void settleRepairs(const Scope& scope) noexcept {
    for (QV::PendingRepair* link = QV::PendingRepair::innermost(); link && link != scope.outerRepair;
         link = QV::PendingRepair::innermost()) {
        link->unlink();
        try {
            // The first fault is the one to report: a later one only ends its own repair.
            runCatchingFaults([link] { link->carryOut(); });
        } catch (...) {
            // The other repairs are still owed.
        }
    }
}

} // namespace

extern "C" {

/// `__try { qvRunScope(scope); } __except (qvFilterFault(...)) {}`, which MinGW can express only in assembler.
void qvCatchFaults(Scope* scope);

[[gnu::used]] void qvRunScope(Scope* scope) {
    scope->work();
}

/// Runs before the stack is unwound. `frame` is the stack pointer of `qvCatchFaults`, which keeps its argument above
/// the four slots that belong to its callee.
[[gnu::used]] LONG qvFilterFault(const EXCEPTION_POINTERS* fault, Scope* const* frame) {
    if (!isFailure(fault->ExceptionRecord->ExceptionCode)) return EXCEPTION_CONTINUE_SEARCH;
    Scope& scope = *frame[4];
    scope.fault = captureStack(*fault);
    settleRepairs(scope);
    return EXCEPTION_EXECUTE_HANDLER;
}
}

asm(R"(
    .text
    .globl qvCatchFaults
    .def qvCatchFaults; .scl 2; .type 32; .endef
    .seh_proc qvCatchFaults
qvCatchFaults:
    subq $40, %rsp
    .seh_stackalloc 40
    .seh_endprologue
    .seh_handler __C_specific_handler, @except
    movq %rcx, 32(%rsp)
.LqvTry:
    call qvRunScope
    nop
.LqvDone:
    addq $40, %rsp
    ret
    .seh_handlerdata
    .long 1
    .rva .LqvTry, .LqvDone, qvFilterFault, .LqvDone
    .text
    .seh_endproc
)");

namespace {

std::optional<CapturedFault> runCatchingFaults(WorkRef work) {
    Scope scope{work};
    qvCatchFaults(&scope);
    return scope.fault;
}

} // namespace

void runTranslatingFaults(WorkRef work) {
    const std::optional<CapturedFault> fault = runCatchingFaults(work);
    if (!fault) return;
    if (fault->code == microsoftCxxException) throw ForeignException{};
    // Without its guard page back, the thread's next overflow would end the process.
    if (fault->code == EXCEPTION_STACK_OVERFLOW) _resetstkoflw();
    throw translateStructuredException(*fault);
}
