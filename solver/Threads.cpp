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
  for (int member = 1; member < threads; ++member) {
    try {
      members_.emplace_back(&Crew::Serve, this);
    } catch (...) {
      break;  // no thread to be had: the crew works with those it has
    }
  }
}

Crew::~Crew() {
  closing_.store(true, std::memory_order_relaxed);
  round_.fetch_add(RoundStride, std::memory_order_release);
  round_.notify_all();
  for (std::thread& t : members_) t.join();
}

void Crew::TakeShares(int shares) {
  for (int share; (share = nextShare_.fetch_add(1, std::memory_order_relaxed)) < shares;) {
    try {
      (*work_)(share);
    } catch (...) {
      std::lock_guard<std::mutex> hold(lock_);
      if (!first_) first_ = std::current_exception();
    }
  }
}

void Crew::Serve() {
  unsigned seen = 0;
  for (;;) {
    seen = AwaitChange(round_, seen);
    if (closing_.load(std::memory_order_relaxed)) return;
    if (seen % RoundStride == 0) continue;  // the round was closed
    // A round's work may be touched only while it is open: once the caller
    // has closed it, it waits only for the members already at work. Both
    // sides go in one order (seq_cst), so that either this member sees the
    // round closed or the caller sees it busy.
    busy_.fetch_add(1, std::memory_order_seq_cst);
    if (round_.load(std::memory_order_seq_cst) == seen) TakeShares(static_cast<int>(seen % RoundStride));
    if (busy_.fetch_sub(1, std::memory_order_seq_cst) == 1) busy_.notify_one();
  }
}

void Crew::Run(int shares, const std::function<void(int share)>& work) {
  if (shares > Size()) shares = Size();
  if (shares < 1) shares = 1;
  work_ = &work;
  first_ = nullptr;
  nextShare_.store(0, std::memory_order_relaxed);
  if (shares == 1) {
    TakeShares(1);
  } else {
    const unsigned round = round_.load(std::memory_order_relaxed) / RoundStride + 1;
    round_.store(round * RoundStride + static_cast<unsigned>(shares), std::memory_order_seq_cst);
    round_.notify_all();
    // The shares go to whoever asks first, this thread too, so that a
    // member the system has set aside holds up no share it has not begun.
    TakeShares(shares);
    round_.store(round * RoundStride, std::memory_order_seq_cst);
    for (int busy = busy_.load(std::memory_order_seq_cst); busy != 0;) busy = AwaitChange(busy_, busy);
  }
  std::exception_ptr thrown;
  {
    std::lock_guard<std::mutex> hold(lock_);
    thrown = first_;
  }
  if (thrown) std::rethrow_exception(thrown);
}

}  // namespace solver
