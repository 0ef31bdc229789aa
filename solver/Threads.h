// Threads.h: the work of a table build or a search shared out among
// threads. A thread that cannot be started (no memory left for its stack)
// leaves its share to the calling thread, and whatever a share throws
// (std::bad_alloc) comes back to the caller once all have stopped, instead
// of ending the process from inside a thread.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace solver {

// Runs work(0) .. work(threads - 1), each share on a thread of its own
// where one can be had; returns when all are done and rethrows the first
// exception any of them threw.
void RunThreads(int threads, const std::function<void(int share)>& work);

// Threads kept for many short rounds of work, such as a beam's steps, where
// starting threads afresh each round would cost more than the round itself
// (a third of a millisecond for eight here). The calling thread takes the
// first share of each round; a thread that cannot be started leaves the
// crew smaller.
class Crew {
 public:
  explicit Crew(int threads);
  ~Crew();
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;

  int Size() const { return static_cast<int>(members_.size()) + 1; }

  // Runs work(0) .. work(shares - 1), shares at most Size(), and returns when
  // all are done, rethrowing the first exception any of them threw.
  void Run(int shares, const std::function<void(int share)>& work);

 private:
  void Serve(int share);

  std::vector<std::thread> members_;
  std::mutex lock_;
  std::condition_variable started_, finished_;
  const std::function<void(int)>* work_ = nullptr;
  int shares_ = 0;
  int pending_ = 0;
  unsigned round_ = 0;
  bool closing_ = false;
  std::exception_ptr first_;
};

}  // namespace solver
