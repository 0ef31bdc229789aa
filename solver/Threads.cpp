// Threads.cpp: running shares of work on threads, with their exceptions
// carried back to the caller.
#include "solver/Threads.h"

#include <mutex>
#include <thread>
#include <vector>

namespace solver {

void RunThreads(int threads, const std::function<void(int share)>& work) {
  if (threads < 1) threads = 1;
  std::mutex lock;
  std::exception_ptr first;
  auto run = [&](int share) {
    try {
      work(share);
    } catch (...) {
      std::lock_guard<std::mutex> hold(lock);
      if (!first) first = std::current_exception();
    }
  };
  // Both lists at their full size first, so that adding to them cannot
  // fail once a thread runs.
  std::vector<std::thread> pool;
  std::vector<int> here;
  pool.reserve(threads);
  here.reserve(threads);
  for (int share = 1; share < threads; ++share) {
    try {
      pool.emplace_back(run, share);
    } catch (...) {
      // No thread to be had (std::system_error, or no memory for its
      // state): the share runs here after the first.
      here.push_back(share);
    }
  }
  run(0);
  for (int share : here) run(share);
  for (std::thread& t : pool) t.join();
  if (first) std::rethrow_exception(first);
}

}  // namespace solver
