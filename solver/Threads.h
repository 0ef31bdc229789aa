// Threads.h: the work of a table build or a search shared out among
// threads. A thread that cannot be started (no memory left for its stack)
// leaves its share to the calling thread, and whatever a share throws
// (std::bad_alloc) comes back to the caller once all have stopped, instead
// of ending the process from inside a thread.
#pragma once

#include <exception>
#include <functional>

namespace solver {

// Runs work(0) .. work(threads - 1), each share on a thread of its own
// where one can be had; returns when all are done and rethrows the first
// exception any of them threw.
void RunThreads(int threads, const std::function<void(int share)>& work);

}  // namespace solver
