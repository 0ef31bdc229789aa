// PeerSocket.cpp: finding the device that owns a storage folder: the socket's
// name, connecting as the second device or listening as the first, and the
// link through which the second device reaches the first one's windows.
#include "platform/host/peer/PeerSocket.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Device.h"
#include "platform/host/names/HostNames.h"
#include "platform/host/peer/PeerListener.h"
#include "platform/host/peer/PeerWire.h"

namespace host {
namespace {

char socketPath[sizeof(sockaddr_un{}.sun_path)];
int listenFd = -1;
ino_t listenInode = 0;

// The folders a socket may live in, in the order tried: $XDG_RUNTIME_DIR,
// then a folder of our own in /tmp that nobody else can enter (created
// 0700; refused if it is not ours or not private). The second serves when
// the first is unset, or too long for a socket's name, or takes no files:
// every device on a folder must find a socket, or two could share it.
constexpr int RuntimeFolders = 2;

bool RuntimeFolder(int which, char* out, int capacity) {
  if (which == 0) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || runtime[0] != '/') return false;
    struct stat info;
    if (stat(runtime, &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    int n = std::snprintf(out, capacity, "%s", runtime);
    return n > 0 && n < capacity;
  }
  int n = std::snprintf(out, capacity, "/tmp/%s%u", hostnames::socketPrefix, static_cast<unsigned>(getuid()));
  if (n <= 0 || n >= capacity) return false;
  if (mkdir(out, 0700) != 0 && errno != EEXIST) return false;
  struct stat info;
  if (lstat(out, &info) != 0) return false;
  return S_ISDIR(info.st_mode) && info.st_uid == getuid() && (info.st_mode & 077) == 0;
}

// The socket of a folder is named after a hash of its real path, so every
// spelling of the same folder meets at one socket. False when the name
// does not fit a socket's address.
bool SocketPathFor(int which, const char* storageFolder, char* out, int capacity) {
  char folder[256];
  if (!RuntimeFolder(which, folder, sizeof folder)) return false;
  char real[PATH_MAX];
  const char* name = realpath(storageFolder, real) ? real : storageFolder;
  unsigned long long hash = 14695981039346656037ull;
  for (const char* p = name; *p; p++) {
    hash ^= static_cast<unsigned char>(*p);
    hash *= 1099511628211ull;
  }
  int n = std::snprintf(out, capacity, "%s/%s%016llx", folder, hostnames::socketPrefix, hash);
  return n > 0 && n < capacity;
}

sockaddr_un AddressOf(const char* path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path, std::strlen(path) + 1);
  return address;
}

// A connection to the socket at socketPath, or -1 with errno set.
int Connect() {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  sockaddr_un address = AddressOf(socketPath);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  return fd;
}

// Sends one request to the first device and reads its answer; false when
// the peer cannot be reached or is not this user.
bool Ask(const char* request, char* answer, int capacity) {
  int fd = Connect();
  if (fd < 0) return false;
  bool done = false;
  if (peerwire::SameUser(fd)) {
    peerwire::SetTimeouts(fd, 5000);
    done = peerwire::WriteLine(fd, request) && peerwire::ReadLine(fd, answer, capacity);
  }
  close(fd);
  return done;
}

DWORD FindWindowThroughPeer(void*, LPCWSTR className, LPCWSTR title) {
  char request[peerwire::LineCapacity] = "find";
  if (!peerwire::AppendText(request, sizeof request, className) ||
      !peerwire::AppendText(request, sizeof request, title))
    return 0;
  char answer[64];
  if (!Ask(request, answer, sizeof answer)) return 0;
  char* end;
  unsigned long window = std::strtoul(answer, &end, 16);
  return *end ? 0 : static_cast<DWORD>(window);
}

bool SetForegroundThroughPeer(void*, DWORD peerWindow) {
  char request[64];
  std::snprintf(request, sizeof request, "fore %lx", static_cast<unsigned long>(peerWindow));
  char answer[64];
  return Ask(request, answer, sizeof answer) && std::strcmp(answer, "1") == 0;
}

const device::PeerLink link = {FindWindowThroughPeer, SetForegroundThroughPeer, nullptr};

// A live device of this user answers on the socket.
bool PeerAnswers(int fd) {
  if (!peerwire::SameUser(fd)) return false;
  peerwire::SetTimeouts(fd, 3000);
  char answer[16];
  return peerwire::WriteLine(fd, "ping") && peerwire::ReadLine(fd, answer, sizeof answer) &&
         std::strcmp(answer, "pong") == 0;
}

bool Listen() {
  int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address = AddressOf(socketPath);
  struct stat info;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0 ||
      lstat(socketPath, &info) != 0) {
    int error = errno;
    close(fd);
    errno = error;
    return false;
  }
  listenFd = fd;
  listenInode = info.st_ino;
  return true;
}

}  // namespace

// Devices starting at the same moment decide one at a time, under a lock
// beside the socket: otherwise one could find the other's socket bound but
// not yet listening, take it for a stale one and replace it. The lock file
// lives only while a device decides: the holder removes it before letting
// go, and a device that was waiting on the removed file finds that the name
// no longer leads to the file it locked, and tries again.
namespace {
char lockPath[sizeof socketPath + 8];
volatile sig_atomic_t lockHeld = 0;
}  // namespace

static int LockDecision() {
  std::snprintf(lockPath, sizeof lockPath, "%s.lock", socketPath);
  for (int attempt = 0; attempt < 100; ++attempt) {
    int fd = open(lockPath, O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX) != 0) {
      close(fd);
      return -1;
    }
    struct stat locked, named;
    if (fstat(fd, &locked) == 0 && lstat(lockPath, &named) == 0 && locked.st_dev == named.st_dev &&
        locked.st_ino == named.st_ino) {
      lockHeld = 1;
      return fd;
    }
    close(fd);
  }
  return -1;
}

static void UnlockDecision(int fd) {
  if (fd < 0) return;
  unlink(lockPath);
  lockHeld = 0;
  close(fd);
}

static PeerRole Decide() {
  int fd = Connect();
  if (fd >= 0) {
    bool peer = PeerAnswers(fd);
    close(fd);
    if (!peer) return PeerRole::Alone;
    device::SetPeerLink(&link);
    return PeerRole::Second;
  }
  if (errno == ECONNREFUSED) {
    // Left behind by a device that ended without closing it.
    struct stat info;
    if (lstat(socketPath, &info) == 0 && S_ISSOCK(info.st_mode)) unlink(socketPath);
  } else if (errno != ENOENT) {
    return PeerRole::Alone;
  }
  if (!Listen()) return PeerRole::Alone;
  std::atexit(ClosePeers);
  return PeerRole::First;
}

PeerRole ConnectPeers(const char* storageFolder) {
  if (listenFd >= 0) return PeerRole::First;
  // A folder in which the decision lock cannot be made takes no socket
  // either (read-only, not ours): the next one is tried.
  for (int which = 0; which < RuntimeFolders; ++which) {
    if (!SocketPathFor(which, storageFolder, socketPath, sizeof socketPath)) continue;
    int lock = LockDecision();
    if (lock < 0) continue;
    PeerRole role = Decide();
    UnlockDecision(lock);
    return role;
  }
  socketPath[0] = '\0';
  return PeerRole::Alone;
}

int PeerListenDescriptor() { return listenFd; }

void StartPeerListener(void (*wake)(void* context), void* context) {
  if (listenFd >= 0) peerlistener::Start(listenFd, wake, context);
}

bool AnswerPeerRequest() { return peerlistener::AnswerPending(); }

void ServePeerRequests() {
  if (listenFd >= 0) peerlistener::ServeWaiting(listenFd);
}

void RemovePeerFilesNow() {
  struct stat info;
  if (listenFd >= 0 && lstat(socketPath, &info) == 0 && info.st_ino == listenInode) unlink(socketPath);
  if (lockHeld) unlink(lockPath);
}

void ClosePeers() {
  if (listenFd < 0) return;
  peerlistener::Stop(listenFd);
  // Remove the name only while it is still our socket.
  struct stat info;
  if (lstat(socketPath, &info) == 0 && info.st_ino == listenInode) unlink(socketPath);
  close(listenFd);
  listenFd = -1;
  listenInode = 0;
}

}  // namespace host
