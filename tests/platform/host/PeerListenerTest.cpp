// PeerListenerTest.cpp: the listener thread of the first device when the
// process runs out of descriptors: it must wait, not spin, and still stop.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/host/peer/PeerListener.h"

namespace {

// Forks a child that leaves one connection waiting in the backlog, uses up its descriptors and
// then starts the listener thread. The child compares the processor time of its whole process, all
// threads included, before and after half a second. It reports through its exit code, so the
// exhausted descriptors and the lowered limit never touch the test process.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

TEST(PeerListener, OutOfDescriptorsItWaitsInsteadOfSpinning) {
  char folder[] = "/tmp/peer-listener-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string path = std::string(folder) + "/socket";

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int listenFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    if (listenFd < 0 || bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listenFd, 4) != 0)
      _exit(10);
    // A peer waits in the backlog; then no descriptor is left for accept.
    int peer = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (peer < 0 || connect(peer, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(11);
    int highest = peer;
    while (true) {
      int fd = dup(0);
      if (fd < 0) break;
      highest = fd;
    }
    rlimit limit{static_cast<rlim_t>(highest + 1), static_cast<rlim_t>(highest + 1)};
    setrlimit(RLIMIT_NOFILE, &limit);

    double before = ProcessCpuSeconds();
    peerlistener::Start(
        listenFd, [](void*) {}, nullptr);
    usleep(500000);
    double used = ProcessCpuSeconds() - before;
    peerlistener::Stop(listenFd);
    _exit(used < 0.1 ? 0 : 12);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  unlink(path.c_str());
  rmdir(folder);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "10/11: set-up failed; 12: the listener kept the processor busy";
}

}  // namespace
