// SessionFile.cpp: session.log in the storage folder: written a line at a
// time with one write each, so a run that is killed keeps every line up to
// its last input; mapped read-only for a replay, then cut back to what was
// replayed and appended to.
#include "platform/host/session/SessionFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host/names/HostNames.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/session/SessionLog.h"

namespace session {

namespace {

constexpr char LogName[] = "session.log";
constexpr char SetAsideSuffix[] = ".set-aside";
constexpr char StoppedSuffix[] = ".stopped";
// A log larger than this is not mapped (hours of play are a few MB).
constexpr off_t MaxLogBytes = off_t{1} << 30;

char logPath[PATH_MAX];
int logFile = -1;
size_t logBytes;  // the whole lines in the log so far
bool writeFailed;
bool logKept = true;  // the folder outlives the run
const char* mapped;
size_t mappedLength;
Plan plan;

[[gnu::format(printf, 1, 2)]] void Say(const char* format, ...) {
  char line[3 * PATH_MAX];
  int used = std::snprintf(line, sizeof line, "%s: ", hostnames::programName);
  va_list args;
  va_start(args, format);
  std::vsnprintf(line + used, sizeof line - used, format, args);
  va_end(args);
  host::PrintErrorLine(line);
}

void SetPath(const char* folder) { std::snprintf(logPath, sizeof logPath, "%s/%s", folder, LogName); }

// Where the log stopped for a write that failed: an empty file beside it
// (a full disk still takes one), so that the continue that goes back to
// that point can say why.
void StoppedPath(char* path, size_t capacity) { std::snprintf(path, capacity, "%s%s", logPath, StoppedSuffix); }

// A write that fails (a full disk) is said once; the part of a line written
// is taken back, so the log ends with a whole line; the game goes on.
bool AppendToFile(const char* text, size_t length) {
  const char* line = text;
  size_t left = length;
  while (left > 0) {
    ssize_t written = write(logFile, line, left);
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = ENOSPC;
    if (written <= 0) {
      int error = errno;
      if (ftruncate(logFile, static_cast<off_t>(logBytes)) != 0) {
        // The log keeps its part line, which a continue leaves out.
      }
      close(logFile);
      logFile = -1;
      if (!logKept) return false;
      writeFailed = true;
      char stopped[PATH_MAX + sizeof StoppedSuffix];
      StoppedPath(stopped, sizeof stopped);
      int note = open(stopped, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
      if (note >= 0) close(note);
      Say("cannot write the session's log %s: %s; the game goes on, and a continue goes back to where the log stopped",
          logPath, std::strerror(error));
      return false;
    }
    line += written;
    left -= static_cast<size_t>(written);
  }
  logBytes += length;
  return true;
}

// What a path that is not a regular file is, in the words of the line that
// says so.
const char* KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "an entry of another kind";
}

// Opens the log with flags (O_CREAT makes it): never through a symbolic
// link (which would reach another file) and never waiting (a named pipe
// waits in open for a reader or writer that does not come). -1 with errno
// when it cannot be opened; -1 with *notRegular naming what is there when
// that is not a regular file.
int OpenRegular(int flags, const char** notRegular) {
  *notRegular = nullptr;
  int fd = open(logPath, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  struct stat info {};
  if (fd < 0) {
    int error = errno;
    if (lstat(logPath, &info) == 0 && !S_ISREG(info.st_mode)) *notRegular = KindOf(info.st_mode);
    errno = error;
    return -1;
  }
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (!S_ISREG(info.st_mode)) *notRegular = KindOf(info.st_mode);
    close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Maps the log; false when there is none (errno ENOENT) or it cannot be
// read (why says so).
bool MapLog(char* why, int capacity) {
  const char* notRegular;
  int fd = OpenRegular(O_RDONLY, &notRegular);
  if (fd < 0) {
    if (notRegular) std::snprintf(why, capacity, "it is %s, not a file", notRegular);
    else std::snprintf(why, capacity, "cannot read it: %s", std::strerror(errno));
    if (!notRegular && errno == ENOENT) return false;
    errno = 0;
    return false;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0 || info.st_size > MaxLogBytes) {
    std::snprintf(why, capacity, "cannot read it: %s", std::strerror(EFBIG));
    close(fd);
    errno = 0;
    return false;
  }
  mappedLength = static_cast<size_t>(info.st_size);
  static const char empty[1] = {0};
  mapped = empty;
  if (mappedLength > 0) {
    void* at = mmap(nullptr, mappedLength, PROT_READ, MAP_PRIVATE, fd, 0);
    if (at == MAP_FAILED) {
      std::snprintf(why, capacity, "cannot read it: %s", std::strerror(errno));
      close(fd);
      mappedLength = 0;
      errno = 0;
      return false;
    }
    mapped = static_cast<const char*>(at);
  }
  close(fd);
  return true;
}

void Unmap() {
  if (mappedLength > 0) munmap(const_cast<char*>(mapped), mappedLength);
  mapped = nullptr;
  mappedLength = 0;
}

void SetAside(const char* why) {
  char aside[PATH_MAX + sizeof SetAsideSuffix];
  std::snprintf(aside, sizeof aside, "%s%s", logPath, SetAsideSuffix);
  if (rename(logPath, aside) == 0)
    Say("the last session's log %s cannot be continued (%s); it is set aside as %s and a new game starts", logPath, why,
        aside);
  else
    Say("the last session's log %s cannot be continued (%s) nor set aside (%s); a new game starts", logPath, why,
        std::strerror(errno));
}

// Reads the mapped log into plan; sets it aside when it cannot be continued.
LastSession Check() {
  char why[256];
  if (!MapLog(why, sizeof why)) {
    if (errno == ENOENT) return LastSession::None;
    SetAside(why);
    return LastSession::SetAside;
  }
  ReadResult read = ReadLog(mapped, mappedLength, &plan, why, sizeof why);
  if (read == ReadResult::Continue) return LastSession::Ready;
  Unmap();
  SetAside(why);
  return LastSession::SetAside;
}

// After the replay: the log is cut back to the replayed runs, so that what
// follows continues from the point the game was shown at.
Append ReplayDone() {
  Unmap();
  const char* notRegular;
  logFile = OpenRegular(O_WRONLY | O_APPEND, &notRegular);
  if (logFile < 0 || ftruncate(logFile, static_cast<off_t>(plan.restEnd)) != 0) {
    Say("cannot go on writing the session's log %s: %s", logPath,
        notRegular ? "it is no longer a file" : std::strerror(errno));
    if (logFile >= 0) close(logFile);
    logFile = -1;
    writeFailed = true;
    return nullptr;
  }
  logBytes = plan.restEnd;
  return AppendToFile;
}

// A path that is not a regular file where the log goes (a named pipe, a
// symbolic link to some other file) is moved out of the way with one line.
bool SetAsideNotRegular(const char* kind) {
  char aside[PATH_MAX + sizeof SetAsideSuffix];
  std::snprintf(aside, sizeof aside, "%s%s", logPath, SetAsideSuffix);
  if (rename(logPath, aside) == 0) {
    Say("the session's log %s is %s, not a file; it is set aside as %s and a new log starts", logPath, kind, aside);
    return true;
  }
  Say("the session's log %s is %s, not a file, and cannot be set aside (%s); the game goes on without a log", logPath,
      kind, std::strerror(errno));
  return false;
}

}  // namespace

void StartFileLog(const char* folder, bool kept) {
  SetPath(folder);
  logKept = kept;
  char stopped[PATH_MAX + sizeof StoppedSuffix];
  StoppedPath(stopped, sizeof stopped);
  unlink(stopped);
  const char* notRegular;
  logFile = OpenRegular(O_WRONLY | O_CREAT, &notRegular);
  if (logFile < 0 && notRegular) {
    if (!SetAsideNotRegular(notRegular)) {
      writeFailed = kept;
      return;
    }
    logFile = OpenRegular(O_WRONLY | O_CREAT | O_EXCL, &notRegular);
  }
  if (logFile < 0 || ftruncate(logFile, 0) != 0) {
    Say("cannot write the session's log %s: %s; the game goes on without one", logPath,
        notRegular ? "something else took its place" : std::strerror(errno));
    if (logFile >= 0) close(logFile);
    logFile = -1;
    writeFailed = kept;
    return;
  }
  logBytes = 0;
  StartLog(AppendToFile);
}

LastSession CheckLastSession(const char* folder, char* clock) {
  SetPath(folder);
  LastSession last = Check();
  if (last == LastSession::Ready) {
    std::memcpy(clock, plan.clockText, 13);
    Unmap();
  }
  return last;
}

void ContinueFileLog(const char* folder, const char* clock) {
  SetPath(folder);
  LastSession last = Check();
  if (last == LastSession::Ready && std::strcmp(plan.clockText, clock) != 0) {
    Unmap();
    SetAside("it changed while the game started again");
    last = LastSession::SetAside;
  }
  if (last != LastSession::Ready) {
    unsetenv(hostnames::replayClockVariable);
    StartFileLog(folder, true);
    return;
  }
  char stopped[PATH_MAX + sizeof StoppedSuffix];
  StoppedPath(stopped, sizeof stopped);
  if (unlink(stopped) == 0)
    Say("the last session's log %s could not be written to its session's end; the game goes back to where it stopped",
        logPath);
  ContinueLog(mapped, plan, ReplayDone);
}

int StatusAfterLog(int status) { return status == 0 && writeFailed ? 1 : status; }

}  // namespace session
