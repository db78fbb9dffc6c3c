#include "core/HostCallbacks.h"

#include "core/FaultSafeDefer.h"

#include <memory>
#include <stdexcept>
#include <typeinfo>

namespace {

/// Polymorphic only so that a block can be told from any other object.
struct TaskBlock {
    explicit TaskBlock(QVTask task) : task(std::move(task)) {}
    TaskBlock(const TaskBlock&) = delete;
    TaskBlock& operator=(const TaskBlock&) = delete;
    virtual ~TaskBlock() = default;

    QVTask task;
};

} // namespace

void QVCallback(QVTask task) {
    if (hostPostTask) {
        hostPostTask(std::make_unique<TaskBlock>(std::move(task)).release());
    } else {
        task();
    }
}

void QV::runPostedTask(void* block) {
    auto* posted = static_cast<TaskBlock*>(block);
    // Reads only the object and its type record. Anything else would be freed and run as if it were a task.
    if (typeid(*posted) != typeid(TaskBlock)) throw std::invalid_argument("The task is not one that was posted.");
    const FaultSafeDefer release{[posted] { delete posted; }};
    if (posted->task) posted->task();
}
