// Threads.cpp: running shares of work on threads, with their exceptions
// carried back to the caller.
#include "solver/Threads.h"

#include <chrono>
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

namespace {

// How long a member or the caller watches for the other side before it
// sleeps.
constexpr auto Watch = std::chrono::microseconds(200);

void Relax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Waits until value no longer holds old, watching a while before sleeping;
// returns what it holds then.
template <class T>
T AwaitChange(const std::atomic<T>& value, T old) {
  const auto until = std::chrono::steady_clock::now() + Watch;
  for (int spins = 0;; ++spins) {
    const T now = value.load(std::memory_order_acquire);
    if (now != old) return now;
    if ((spins & 63) == 63 && std::chrono::steady_clock::now() > until) break;
    Relax();
  }
  for (;;) {
    value.wait(old, std::memory_order_acquire);
    const T now = value.load(std::memory_order_acquire);
    if (now != old) return now;
  }
}

}  // namespace

Crew::Crew(int threads) {
  if (threads > MostThreads) threads = MostThreads;
  members_.reserve(threads > 1 ? threads - 1 : 0);
  for (int share = 1; share < threads; ++share) {
    try {
      members_.emplace_back(&Crew::Serve, this, share);
    } catch (...) {
      break;  // no thread to be had: the crew works with those it has
    }
  }
}

Crew::~Crew() {
  closing_.store(true, std::memory_order_relaxed);
  round_.fetch_add(MostThreads, std::memory_order_release);
  round_.notify_all();
  for (std::thread& t : members_) t.join();
}

void Crew::Serve(int share) {
  unsigned seen = 0;
  for (;;) {
    seen = AwaitChange(round_, seen);
    if (closing_.load(std::memory_order_relaxed)) return;
    if (share >= static_cast<int>(seen % MostThreads)) continue;
    try {
      (*work_)(share);
    } catch (...) {
      std::lock_guard<std::mutex> hold(lock_);
      if (!first_) first_ = std::current_exception();
    }
    if (pending_.fetch_sub(1, std::memory_order_acq_rel) == 1) pending_.notify_one();
  }
}

void Crew::Run(int shares, const std::function<void(int share)>& work) {
  if (shares > Size()) shares = Size();
  if (shares < 1) shares = 1;
  work_ = &work;
  first_ = nullptr;
  if (shares > 1) {
    pending_.store(shares - 1, std::memory_order_relaxed);
    const unsigned round = round_.load(std::memory_order_relaxed);
    round_.store((round / MostThreads + 1) * MostThreads + static_cast<unsigned>(shares), std::memory_order_release);
    round_.notify_all();
  }
  std::exception_ptr thrown;
  try {
    work(0);
  } catch (...) {
    thrown = std::current_exception();
  }
  for (int left = pending_.load(std::memory_order_acquire); left != 0;)
    left = AwaitChange(pending_, left);
  if (!thrown) {
    std::lock_guard<std::mutex> hold(lock_);
    thrown = first_;
  }
  if (thrown) std::rethrow_exception(thrown);
}

}  // namespace solver
