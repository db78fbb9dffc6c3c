#include "core/FaultSafeDefer.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace QV {
namespace {

#ifdef _WIN32
/// MinGW emulates `thread_local` behind a lock, which would cost more than the request to the control that it guards.
class ChainHead {
public:
    ChainHead() = default;
    ChainHead(const ChainHead&) = delete;
    ChainHead& operator=(const ChainHead&) = delete;
    ~ChainHead() { TlsFree(slot); }

    PendingRepair* get() const { return static_cast<PendingRepair*>(TlsGetValue(slot)); }
    void set(PendingRepair* link) const { TlsSetValue(slot, link); }

private:
    DWORD slot = TlsAlloc();
};

const ChainHead head;
#else
struct ChainHead {
    PendingRepair* get() const { return newest; }
    void set(PendingRepair* link) { newest = link; }

    PendingRepair* newest = nullptr;
};

thread_local ChainHead head;
#endif

} // namespace

PendingRepair::PendingRepair() : outer(head.get()) {
    head.set(this);
}

PendingRepair* PendingRepair::innermost() {
    return head.get();
}

void PendingRepair::unlink() {
    head.set(outer);
}

} // namespace QV
