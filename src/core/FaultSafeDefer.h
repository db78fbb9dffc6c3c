#pragma once

#include <exception>
#include <utility>

namespace QV {

/// One link in the calling thread's chain of repairs that are still owed.
///
/// A machine fault abandons stack frames without running their destructors. The error frame of the exports therefore
/// walks this chain, while the frames are still intact, and carries out the repairs that they owe.
/// Links live on the stack only, so they end in the reverse order of their creation.
class PendingRepair {
public:
    PendingRepair(const PendingRepair&) = delete;
    PendingRepair& operator=(const PendingRepair&) = delete;

    /// The newest link of the calling thread, or null.
    static PendingRepair* innermost();

    /// Takes the newest link, which this must be, off the chain and carries out its repair.
    void settle() {
        unlink();
        carryOut();
    }

    /// Takes the newest link, which this must be, off the chain, so that nothing can carry out its repair again.
    void unlink();
    void carryOut() { repair(); }

protected:
    PendingRepair();
    ~PendingRepair() = default;

private:
    virtual void repair() = 0;

    PendingRepair* outer;
};

/// A scope guard whose action also runs when a machine fault abandons the scope. Use it as a local variable.
template <class Action>
class FaultSafeDefer final : PendingRepair {
public:
    explicit FaultSafeDefer(Action action) : action(std::move(action)) {}

    /// Treats an action that throws as `Defer` does.
    ~FaultSafeDefer() noexcept(false) {
        try {
            settle();
        } catch (...) {
            if (std::uncaught_exceptions() == 0) throw;
        }
    }

private:
    void repair() override { action(); }

    Action action;
};

} // namespace QV
