// ThreadStartTest.cpp: work shared out on threads when the system gives no
// thread at all (a limit on the process's memory leaves no room for a
// thread's stack): every share still runs, each exactly once, on the
// calling thread.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "solver/Threads.h"

namespace {

TEST(ThreadStart, SharesWhoseThreadFailedToStartStillRunOnce) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a limit on address space does not go with the sanitizers' shadow memory";
#endif
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    // Threads that ended earlier in the process leave their stacks for
    // reuse, which a new thread takes without asking for memory: threads
    // that wait for good hold them first.
    int gate[2];
    if (pipe(gate) != 0) _exit(14);
    for (int i = 0; i < 16; ++i)
      std::thread([&gate] {
        char c;
        (void)!read(gate[0], &c, 1);
      }).detach();
    long pages = 0;
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm || std::fscanf(statm, "%ld", &pages) != 1) _exit(10);
    std::fclose(statm);
    // A thread's stack takes megabytes of address space: none fits in 64 KB more.
    const rlim_t limit = static_cast<rlim_t>(pages) * sysconf(_SC_PAGESIZE) + (64u << 10);
    const rlimit l{limit, limit};
    if (setrlimit(RLIMIT_AS, &l) != 0) _exit(11);
    try {
      std::thread probe([] {});
      probe.join();
      _exit(12);  // a thread started after all: the case is not made
    } catch (const std::system_error&) {
    }
    constexpr int Shares = 5;
    std::atomic<int> runs[Shares] = {};
    const std::thread::id caller = std::this_thread::get_id();
    bool elsewhere = false;
    solver::RunThreads(Shares, [&](int share) {
      ++runs[share];
      elsewhere = elsewhere || std::this_thread::get_id() != caller;
    });
    for (int share = 0; share < Shares; ++share)
      if (runs[share] != 1) _exit(20 + share);
    _exit(elsewhere ? 13 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << status;
  // 12: a thread could still be started; 20 + n: share n ran another number
  // of times than once.
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
