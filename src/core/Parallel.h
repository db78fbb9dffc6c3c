#pragma once

#include <cstddef>
#include <functional>

namespace QV {

/// At most how many threads run the parts of one job: more gain little, since the work is bound by the memory that it
/// reads.
constexpr size_t mostThreads = 4;

/// Into how many parts a long job of `count` steps is split, so that each part has at least `leastPerPart` steps. 1
/// where the machine has one processor.
size_t partsFor(size_t count, size_t leastPerPart);

/// Runs `work(0)` to `work(parts - 1)` side by side, the first on the calling thread, and returns when all have run.
/// On Windows the others run in the process's thread pool, whose threads are the system's, so that no thread runs the
/// library's code once the call has returned. The first exception of a part is rethrown once all parts are done.
/// The parts must not call the host.
void inParallel(size_t parts, const std::function<void(size_t part)>& work);

} // namespace QV
