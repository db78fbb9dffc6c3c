#pragma once

#include "core/FaultSafeDefer.h"
#include "module/IQVModule.h"

namespace QV {

/// Makes the changes of a scope one undo step, however the scope ends. Use it as a local variable.
class UndoGroup {
public:
    explicit UndoGroup(IQVModule& module) : close(begin(module)) {}

private:
    struct End {
        IQVModule& module;

        void operator()() const { module.endUndoAction(); }
    };

    /// The group is open before its closing is owed: a module that cannot open one is not asked to close it.
    static End begin(IQVModule& module) {
        module.beginUndoAction();
        return End{module};
    }

    FaultSafeDefer<End> close;
};

} // namespace QV
