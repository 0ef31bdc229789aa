// Threads.h: the work of a table build or a search shared out among
// threads. A thread that cannot be started (no memory left for its stack)
// leaves its share to the calling thread, and whatever a share throws
// (std::bad_alloc) comes back to the caller once all have stopped, instead
// of ending the process from inside a thread.
#pragma once

#include <atomic>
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
// (a third of a millisecond for eight here). A round's shares go to
// whichever thread asks first, the caller's too, and the round ends when
// its shares are done: a member the system has set aside holds up no share
// it has not begun, and a member that wakes after the round has ended
// stays out of it. Between rounds the members watch for the next one for a
// short while before they sleep, since a beam's rounds come a millisecond
// or two apart and waking a sleeping thread takes tens of microseconds. A
// thread that cannot be started leaves the crew smaller.
class Crew {
 public:
  // At most MostThreads threads, the caller's included.
  static constexpr int MostThreads = 32;

  explicit Crew(int threads);
  ~Crew();
  Crew(const Crew&) = delete;
  Crew& operator=(const Crew&) = delete;

  int Size() const { return static_cast<int>(members_.size()) + 1; }

  // Runs work(0) .. work(shares - 1), each once, shares at most Size(), and
  // returns when all are done, rethrowing the first exception any of them
  // threw.
  void Run(int shares, const std::function<void(int share)>& work);

 private:
  static constexpr unsigned RoundStride = 64;  // above any number of shares

  void Serve();
  void TakeShares(int shares);

  std::vector<std::thread> members_;
  // The round's number times RoundStride plus its number of shares while it
  // is open, and plus none once closed, in one word: a member reads both at
  // once, and a closed round's number is never seen open again.
  std::atomic<unsigned> round_{0};
  std::atomic<int> nextShare_{0};  // the next share of the open round to take
  std::atomic<int> busy_{0};       // members inside a round
  std::atomic<bool> closing_{false};
  const std::function<void(int)>* work_ = nullptr;  // set before the round is opened
  std::mutex lock_;                                 // guards first_
  std::exception_ptr first_;
};

}  // namespace solver
