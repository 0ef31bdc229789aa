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

Crew::Crew(int threads) {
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
  {
    std::lock_guard<std::mutex> hold(lock_);
    closing_ = true;
  }
  started_.notify_all();
  for (std::thread& t : members_) t.join();
}

void Crew::Serve(int share) {
  unsigned seen = 0;
  for (;;) {
    const std::function<void(int)>* work;
    {
      std::unique_lock<std::mutex> hold(lock_);
      started_.wait(hold, [&] { return closing_ || round_ != seen; });
      if (closing_) return;
      seen = round_;
      if (share >= shares_) continue;
      work = work_;
    }
    std::exception_ptr thrown;
    try {
      (*work)(share);
    } catch (...) {
      thrown = std::current_exception();
    }
    std::lock_guard<std::mutex> hold(lock_);
    if (thrown && !first_) first_ = thrown;
    if (--pending_ == 0) finished_.notify_one();
  }
}

void Crew::Run(int shares, const std::function<void(int share)>& work) {
  if (shares > Size()) shares = Size();
  if (shares < 1) shares = 1;
  {
    std::lock_guard<std::mutex> hold(lock_);
    work_ = &work;
    shares_ = shares;
    pending_ = shares - 1;
    first_ = nullptr;
    ++round_;
  }
  if (shares > 1) started_.notify_all();
  std::exception_ptr thrown;
  try {
    work(0);
  } catch (...) {
    thrown = std::current_exception();
  }
  std::unique_lock<std::mutex> hold(lock_);
  finished_.wait(hold, [&] { return pending_ == 0; });
  if (!thrown) thrown = first_;
  if (thrown) std::rethrow_exception(thrown);
}

}  // namespace solver
