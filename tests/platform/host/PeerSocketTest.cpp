// PeerSocketTest.cpp: one device per storage folder: a second device on a
// folder reaches the first one's windows through the per-user socket; stale
// and unusable sockets never stop a device from running.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <dirent.h>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Window.h"
#include "platform/host/HostCleanup.h"
#include "platform/host/peer/PeerSocket.h"
#include "platform/window/WindowStart.h"

namespace {

// Plays several devices on one storage folder by forking them as child processes, with the test
// process usually acting as the second device. The fixture gives each test a fresh runtime folder
// and device folder, and StartFirst returns once its child has reported its role. Pipes carry
// everything else: the child writes a byte when its window is raised, and closing the stop pipe
// ends it. Tests that kill the child themselves must reset first and close the pipes, as StopFirst
// would otherwise do it again.
int raisePipe = -1;

// Runs in the child as its raise callback; the parent reads the byte from raisedFd.
void RaiseThroughPipe(void*) {
  char r = 'R';
  (void)!write(raisePipe, &r, 1);
}

int SocketsIn(const std::string& folder) {
  int count = 0;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return -1;
  while (dirent* entry = readdir(dir)) {
    // lstat does not follow links, so a symbolic link to a socket is not counted.
    struct stat info;
    if (lstat((folder + "/" + entry->d_name).c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) count++;
  }
  closedir(dir);
  return count;
}

// The names in folder, sorted, one a line.
std::string EntriesIn(const std::string& folder) {
  std::vector<std::string> names;
  DIR* dir = opendir(folder.c_str());
  // A missing folder must not look like an empty one, which gives an empty string.
  if (!dir) return "(no folder)";
  while (dirent* entry = readdir(dir))
    if (std::string(entry->d_name) != "." && std::string(entry->d_name) != "..") names.push_back(entry->d_name);
  closedir(dir);
  std::sort(names.begin(), names.end());
  std::string all;
  for (const std::string& name : names) all += name + "\n";
  return all;
}

// Reads one byte from fd within two seconds; 0 if none came.
char ReadByte(int fd) {
  pollfd ready{fd, POLLIN, 0};
  char c = 0;
  // poll also reports a pipe whose writers have all gone. read then returns 0, so a closed pipe
  // gives 0 at once instead of after two seconds.
  if (poll(&ready, 1, 2000) == 1 && read(fd, &c, 1) != 1) c = 0;
  return c;
}

// Run by a first device in a child process: answers peers until the stop
// pipe closes.
void ServeUntilStopped(int stopFd) {
  for (;;) {
    pollfd wait[2] = {{host::PeerListenDescriptor(), POLLIN, 0}, {stopFd, POLLIN, 0}};
    // Nobody writes to the stop pipe: closing its last write end raises a hang-up in revents,
    // which ends the loop. The wait has no timeout, so a write end left open elsewhere would keep
    // the device running.
    if (poll(wait, 2, -1) < 0 || wait[1].revents) return;
    host::ServePeerRequests();
  }
}

class PeerSocket : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/peer-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    runtime = root + "/run";
    folder = root + "/device";
    ASSERT_EQ(mkdir(runtime.c_str(), 0700), 0);
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const char* outer = std::getenv("XDG_RUNTIME_DIR");
    // Remembers whether the variable was set at all, since TearDown must tell unset from set but
    // empty.
    hadRuntime = outer != nullptr;
    if (outer) outerRuntime = outer;
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  }

  void TearDown() override {
    StopFirst();
    host::ClosePeers();
    if (std::system(("rm -rf " + root).c_str()) != 0) ADD_FAILURE() << "cannot remove " << root;
    if (hadRuntime) setenv("XDG_RUNTIME_DIR", outerRuntime.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
  }

  // A first device in a child process, owning folder and showing one
  // top-level window of class PROBE titled "Probe". Serves until stopped.
  void StartFirst() {
    int ready[2], raised[2], stop[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(raised), 0);
    ASSERT_EQ(pipe(stop), 0);
    first = fork();
    if (first == 0) {
      // The child inherits the write end too. Its own copy would keep the pipe open, and the
      // parent's close would never reach it.
      close(stop[1]);
      raisePipe = raised[1];
      device::HostCallbacks host{};
      host.raise = RaiseThroughPipe;
      wm::Start(host);
      WNDCLASSW wc{};
      wc.lpfnWndProc = DefWindowProcW;
      wc.lpszClassName = L"PROBE";
      RegisterClassW(&wc);
      CreateWindowExW(0, L"PROBE", L"Probe", WS_VISIBLE, 0, 0, 240, 320, nullptr, nullptr, nullptr, nullptr);
      host::CatchEndingSignals();
      // The role is sent after the window has been created, so once the parent has read 'F' it can
      // look the window up without a race.
      char role = host::ConnectPeers(folder.c_str()) == host::PeerRole::First ? 'F' : 'X';
      (void)!write(ready[1], &role, 1);
      ServeUntilStopped(stop[0]);
      host::ClosePeers();
      // _exit skips the exit handlers and buffered output inherited from the test process.
      _exit(0);
    }
    close(ready[1]);
    close(raised[1]);
    close(stop[0]);
    stopFirst = stop[1];
    raisedFd = raised[0];
    ASSERT_EQ(ReadByte(ready[0]), 'F');
    close(ready[0]);
  }

  void StopFirst() {
    // Makes a second call harmless, as when a test stops the device and TearDown does so again.
    if (first <= 0) return;
    close(stopFirst);
    waitpid(first, nullptr, 0);
    first = -1;
    close(raisedFd);
  }

  std::string root, runtime, folder, outerRuntime;
  bool hadRuntime = false;
  pid_t first = -1;
  int stopFirst = -1, raisedFd = -1;
};

TEST_F(PeerSocket, SecondDeviceFindsAndRaisesTheFirstOnesWindow) {
  StartFirst();
  // Another spelling of the same folder meets the same device.
  std::string alias = root + "/alias";
  ASSERT_EQ(symlink(folder.c_str(), alias.c_str()), 0);
  ASSERT_EQ(host::ConnectPeers(alias.c_str()), host::PeerRole::Second);

  // Class and title must both match; a null title, as used below, matches any.
  EXPECT_EQ(FindWindowW(L"PROBE", L"Other"), nullptr);
  EXPECT_EQ(FindWindowW(L"OTHER", L"Probe"), nullptr);
  HWND window = FindWindowW(L"PROBE", L"Probe");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(FindWindowW(L"PROBE", nullptr), window);
  // The handle with its lowest bit set must still reach the same window.
  EXPECT_TRUE(SetForegroundWindow(reinterpret_cast<HWND>(reinterpret_cast<std::uintptr_t>(window) | 1)));
  EXPECT_EQ(ReadByte(raisedFd), 'R');
}

TEST_F(PeerSocket, OtherFolderIsADeviceOfItsOwn) {
  StartFirst();
  std::string other = root + "/other";
  ASSERT_EQ(mkdir(other.c_str(), 0700), 0);
  EXPECT_EQ(host::ConnectPeers(other.c_str()), host::PeerRole::First);
  EXPECT_EQ(SocketsIn(runtime), 2);
  host::ClosePeers();
  EXPECT_EQ(SocketsIn(runtime), 1);
}

TEST_F(PeerSocket, SocketLeftByAnEndedDeviceIsTakenOver) {
  StartFirst();
  // SIGKILL cannot be caught, so the child has no chance to remove its socket. Waiting for its end
  // ensures that nobody answers there any more.
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  first = -1;
  close(stopFirst);
  close(raisedFd);
  ASSERT_EQ(SocketsIn(runtime), 1);
  EXPECT_EQ(host::ConnectPeers(folder.c_str()), host::PeerRole::First);
  EXPECT_EQ(SocketsIn(runtime), 1);
  host::ClosePeers();
  EXPECT_EQ(SocketsIn(runtime), 0);
}

TEST_F(PeerSocket, DeviceEndedByASignalTakesItsSocketAlong) {
  StartFirst();
  ASSERT_EQ(SocketsIn(runtime), 1);
  kill(first, SIGTERM);
  int status = 0;
  waitpid(first, &status, 0);
  first = -1;
  close(stopFirst);
  close(raisedFd);
  // After removing the socket the process must still die of the signal itself, not leave with an
  // ordinary exit code.
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_EQ(SocketsIn(runtime), 0);
}

TEST_F(PeerSocket, WithoutARuntimeFolderTheSocketLivesInAPrivateTemporaryFolder) {
  unsetenv("XDG_RUNTIME_DIR");
  ASSERT_EQ(host::ConnectPeers(folder.c_str()), host::PeerRole::First);
  std::string own = "/tmp/kelvor-device-" + std::to_string(getuid());
  struct stat info;
  ASSERT_EQ(lstat(own.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(info.st_uid, getuid());
  // The folder is shared by all of this user's devices, so others may have sockets there as well.
  EXPECT_GE(SocketsIn(own), 1);
}

TEST_F(PeerSocket, ARuntimeFolderThatTakesNoSocketGivesWayToThePrivateTemporaryOne) {
  // One so deep that no socket name fits in it, and one that takes no files.
  const std::string deep = runtime + "/" + std::string(100, 'd');
  // The path is at least 126 characters long: 21 for the root, 5 for "/run/" and 100 for the name.
  // A Linux socket address holds 108.
  ASSERT_EQ(mkdir(deep.c_str(), 0700), 0);
  for (const std::string& unusable : {deep, std::string("/proc")}) {
    SCOPED_TRACE(unusable);
    // Set before the fork, so the child and this process see the same unusable folder and fall
    // back alike.
    setenv("XDG_RUNTIME_DIR", unusable.c_str(), 1);
    StartFirst();
    EXPECT_EQ(host::ConnectPeers(folder.c_str()), host::PeerRole::Second);
    StopFirst();
    // The failed attempt must leave nothing behind in the folder.
    EXPECT_EQ(EntriesIn(deep), "");
  }
}

}  // namespace

namespace {

// Devices started on one folder at the same moment: exactly one becomes the
// first, every other one finds it.
TEST_F(PeerSocket, DevicesStartingTogetherAgreeOnOneFirst) {
  constexpr int Devices = 8;
  int go[2], results[2], stop[2];
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(results), 0);
  ASSERT_EQ(pipe(stop), 0);
  pid_t children[Devices];
  for (pid_t& child : children) {
    child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(go[1]);
      close(stop[1]);
      char start;
      // read returns 0 only when every write end is closed. Each child closes its own copy, so the
      // parent's close releases them all together.
      if (read(go[0], &start, 1) != 0) _exit(1);  // released when the parent closes its end
      device::HostCallbacks host{};
      wm::Start(host);
      host::PeerRole role = host::ConnectPeers(folder.c_str());
      char letter = role == host::PeerRole::First ? 'F' : role == host::PeerRole::Second ? 'S' : 'A';
      (void)!write(results[1], &letter, 1);
      if (role == host::PeerRole::First) ServeUntilStopped(stop[0]);
      host::ClosePeers();
      _exit(0);
    }
  }
  close(go[0]);
  close(results[1]);
  close(stop[0]);
  close(go[1]);  // all start now
  std::string roles;
  for (int i = 0; i < Devices; ++i) {
    char letter = ReadByte(results[0]);
    if (!letter) break;
    roles += letter;
  }
  // The first device is stopped only after the answers are in. Stopped earlier, it would give up
  // the folder and a slow starter could rightly become first too.
  close(stop[1]);
  for (pid_t child : children) waitpid(child, nullptr, 0);
  close(results[0]);
  std::string sorted = roles;
  std::sort(sorted.begin(), sorted.end());
  // Sorting removes the order of arrival: eight devices must give "FSSSSSSS". An 'A', for any
  // other role, or a missing answer breaks the match.
  EXPECT_EQ(sorted, "F" + std::string(Devices - 1, 'S')) << "roles in order of answer: " << roles;
  // The lock they decided under went with them.
  EXPECT_EQ(EntriesIn(runtime), "");
}

}  // namespace
