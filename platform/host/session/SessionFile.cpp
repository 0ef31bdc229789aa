// SessionFile.cpp: session.log in the storage folder: written a line at a
// time with one write each, so a run that is killed keeps every line up to
// its last input; mapped read-only for a replay, then cut back to what was
// replayed and appended to.
#include "platform/host/session/SessionFile.h"

#include <cerrno>
#include <cstdarg>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/names/HostNames.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/session/SessionLog.h"

namespace session {

namespace {

constexpr char LogName[] = "session.log";
constexpr char SetAsideSuffix[] = ".set-aside";
// A log larger than this is not mapped (hours of play are a few MB).
constexpr off_t MaxLogBytes = off_t{1} << 30;

char logPath[PATH_MAX];
int logFile = -1;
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

bool AppendToFile(const char* text, size_t length) {
  while (length > 0) {
    ssize_t written = write(logFile, text, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      close(logFile);
      logFile = -1;
      return false;
    }
    text += written;
    length -= static_cast<size_t>(written);
  }
  return true;
}

// Maps the log; false when there is none (errno ENOENT) or it cannot be read.
bool MapLog() {
  int fd = open(logPath, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info{};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > MaxLogBytes) {
    if (errno == 0 || S_ISREG(info.st_mode)) errno = EFBIG;
    close(fd);
    return false;
  }
  mappedLength = static_cast<size_t>(info.st_size);
  static const char empty[1] = {0};
  mapped = empty;
  if (mappedLength > 0) {
    void* at = mmap(nullptr, mappedLength, PROT_READ, MAP_PRIVATE, fd, 0);
    if (at == MAP_FAILED) {
      close(fd);
      mappedLength = 0;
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
    Say("the last session's log %s cannot be continued (%s); it is set aside as %s and a new game starts", logPath,
        why, aside);
  else
    Say("the last session's log %s cannot be continued (%s) nor set aside (%s); a new game starts", logPath, why,
        std::strerror(errno));
}

// Reads the mapped log into plan; sets it aside when it cannot be continued.
LastSession Check() {
  if (!MapLog()) {
    if (errno == ENOENT) return LastSession::None;
    char why[128];
    std::snprintf(why, sizeof why, "cannot read it: %s", std::strerror(errno));
    SetAside(why);
    return LastSession::SetAside;
  }
  char why[256];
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
  logFile = open(logPath, O_WRONLY | O_APPEND | O_CLOEXEC);
  if (logFile < 0 || ftruncate(logFile, static_cast<off_t>(plan.restEnd)) != 0) {
    Say("cannot go on writing the session's log %s: %s", logPath, std::strerror(errno));
    if (logFile >= 0) close(logFile);
    logFile = -1;
    return nullptr;
  }
  return AppendToFile;
}

}  // namespace

void StartFileLog(const char* folder) {
  SetPath(folder);
  logFile = open(logPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (logFile < 0) {
    Say("cannot write the session's log %s: %s; the game goes on without one", logPath, std::strerror(errno));
    return;
  }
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
    StartFileLog(folder);
    return;
  }
  ContinueLog(mapped, plan, ReplayDone);
}

}  // namespace session
