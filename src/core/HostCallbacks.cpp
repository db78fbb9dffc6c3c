#include "core/HostCallbacks.h"

#include "core/FaultSafeDefer.h"
#include "core/LiveHandles.h"

#include <memory>
#include <stdexcept>

namespace {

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
        auto block = std::make_unique<TaskBlock>(std::move(task));
        // The task works on the editor of the thread that posts it, and may be run only there, and only once.
        QV::LiveHandles::add(block.get(), {.type = QV::HandleType::task, .thread = QV::currentThread()});
        hostPostTask(block.release());
    } else {
        task();
    }
}

void QV::runPostedTask(void* block) {
    auto* posted = static_cast<TaskBlock*>(block);
    // Anything else would be freed and run as if it were a task.
    const std::optional<LiveHandle> record = LiveHandles::find(block);
    if (!record || record->type != HandleType::task) {
        throw std::invalid_argument("The task is not one that was posted, or it has run.");
    }
    requireThread(record->thread);
    LiveHandles::remove(block, HandleType::task);
    const FaultSafeDefer release{[posted] { delete posted; }};
    if (posted->task) posted->task();
}
