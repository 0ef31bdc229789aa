// HostCleanup.cpp: removing what a run made, at exit or on an ending
// signal. The signal path uses async-signal-safe calls only (no stdio, no
// heap, no nftw): the folder is walked with getdents64 on descriptors.
#include "platform/host/HostCleanup.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "platform/host/peer/PeerSocket.h"

namespace host {
namespace {

char privateFolder[PATH_MAX];  // "" until made

// The entries of getdents64, as the kernel lays them out.
struct LinuxDirent {
  unsigned long long inode;
  long long offset;
  unsigned short length;
  unsigned char type;
  char name[1];
};

// Empties the folder open at fd, depth levels deep at most; closes fd.
void EmptyFolder(int fd, int depth) {
  char buffer[4096];
  for (;;) {
    long n = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
    if (n <= 0) break;
    bool removed = false;
    for (long at = 0; at < n;) {
      const LinuxDirent* entry = reinterpret_cast<const LinuxDirent*>(buffer + at);
      at += entry->length;
      const char* name = entry->name;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      int gone;
      if (entry->type == DT_DIR && depth > 0) {
        int sub = openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub >= 0) EmptyFolder(sub, depth - 1);
        gone = unlinkat(fd, name, AT_REMOVEDIR);
      } else {
        gone = unlinkat(fd, name, 0);
      }
      if (gone == 0) removed = true;
    }
    // Removing entries while reading may skip some: read the folder again
    // for as long as something went.
    if (removed) lseek(fd, 0, SEEK_SET);
  }
  close(fd);
}

void RemovePrivateFolder() {
  if (!privateFolder[0]) return;
  int fd = open(privateFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) EmptyFolder(fd, 8);
  rmdir(privateFolder);
  privateFolder[0] = '\0';
}

void EndBySignal(int signal) {
  RemovePeerFilesNow();
  RemovePrivateFolder();
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigaction(signal, &standard, nullptr);
  // Delivered as soon as this handler returns and the signal is unblocked.
  raise(signal);
}

}  // namespace

void CatchEndingSignals() {
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) {
    struct sigaction previous {};
    if (sigaction(signal, nullptr, &previous) != 0 || previous.sa_handler != SIG_DFL) continue;
    struct sigaction handler {};
    handler.sa_handler = EndBySignal;
    sigfillset(&handler.sa_mask);
    sigaction(signal, &handler, nullptr);
  }
}

bool MakePrivateFolder(char* folderTemplate) {
  // Blocked while the name is noted, so a signal removes all or nothing.
  sigset_t ending, previous;
  sigemptyset(&ending);
  for (int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE}) sigaddset(&ending, signal);
  sigprocmask(SIG_BLOCK, &ending, &previous);
  bool made = mkdtemp(folderTemplate) != nullptr;
  if (made) {
    std::snprintf(privateFolder, sizeof privateFolder, "%s", folderTemplate);
    static bool registered = false;
    if (!registered) registered = std::atexit(RemovePrivateFolder) == 0;
  }
  int error = errno;
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  errno = error;
  return made;
}

}  // namespace host
