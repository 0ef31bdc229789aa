// StatisticsFile.cpp: the statistics in the device's storage folder. Read
// once, at the first figure asked for; written whole at every change into
// statistics.new, flushed, and renamed over statistics, so that a crash or a
// full disk leaves the last complete file.
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "moves/Statistics.h"
#include "moves/puzzles/Puzzles.h"
#include "platform/host/names/HostNames.h"
#include "platform/system/Storage.h"

namespace moves {

namespace {

// One copy of the figures lives in memory, filled by Load and written back whole by Save. The game
// reaches it through StoredStatistics, which loads at first use, while StatisticsCommand loads
// from the folder it is given. Load also remembers its folder, so it has to run before Save can
// build its paths.
constexpr const char* FileName = "statistics";

Statistics stored;
bool loaded;
char folderOfFile[1100];

void Say(const char* what, const char* path, const char* why) {
  std::fprintf(stderr, "%s: %s %s: %s\n", hostnames::programName, what, path, why);
}

void PathOf(const char* folder, const char* suffix, char* out, int capacity) {
  std::snprintf(out, capacity, "%s/%s%s", folder, FileName, suffix);
}

// Sets loaded before anything can fail, so a missing or bad file is not tried again at every call.
void Load(const char* folder) {
  loaded = true;
  stored = NoStatistics();
  std::snprintf(folderOfFile, sizeof folderOfFile, "%s", folder);
  char path[1200];
  PathOf(folder, "", path, sizeof path);
  int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return;  // none yet
  static char text[4096];
  ssize_t n = read(fd, text, sizeof text - 1);
  close(fd);
  // Stands as the reason when read fails or the text holds a NUL byte, since neither case reaches
  // ParseStatistics.
  char why[160] = "cannot be read";
  // A read that fills all 4095 bytes may have left more behind, so it counts as too long.
  if (n >= 0 && n < static_cast<ssize_t>(sizeof text) - 1) {
    text[n] = '\0';
    if (std::strlen(text) == static_cast<size_t>(n) && ParseStatistics(text, &stored, why, sizeof why)) return;
  } else if (n >= 0) {
    std::snprintf(why, sizeof why, "longer than any this version writes");
  }
  // ParseStatistics may have stored some lines before it failed; clear them.
  stored = NoStatistics();
  char aside[1200], message[300];
  PathOf(folder, ".set-aside", aside, sizeof aside);
  if (rename(path, aside) == 0)
    std::snprintf(message, sizeof message, "%s: set aside as %s.set-aside, the figures start anew", why, FileName);
  else
    std::snprintf(message, sizeof message, "%s, and cannot be set aside (%s): the figures start anew", why,
                  std::strerror(errno));
  Say("the statistics file", path, message);
}

bool Save() {
  char path[1200], fresh[1200], text[1024];
  PathOf(folderOfFile, "", path, sizeof path);
  PathOf(folderOfFile, ".new", fresh, sizeof fresh);
  const int length = FormatStatistics(stored, text, sizeof text);
  int fd = open(fresh, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool ok = fd >= 0;
  // A short write counts as a failure, so a partial text is never renamed into place.
  if (ok) ok = write(fd, text, length) == length;
  // Flushed before the rename, so the final name does not come to stand for data still unwritten.
  if (ok) ok = fsync(fd) == 0;
  const int error = errno;
  if (fd >= 0 && close(fd) != 0 && ok) ok = false;
  if (ok) ok = rename(fresh, path) == 0;
  if (!ok) {
    // The old file was not touched; only the unfinished new one goes.
    unlink(fresh);
    Say("cannot write the statistics file", path, std::strerror(error ? error : errno));
  }
  return ok;
}

}  // namespace

const Statistics& StoredStatistics() {
  if (!loaded) Load(sys::StorageFolder());
  return stored;
}

void RecordStart(bool) {
  // Load first: it overwrites stored, and would wipe out an increment made before it.
  StoredStatistics();
  ++stored.started;
  Save();
}

void RecordSolve(const host::PlayStatus& status) {
  StoredStatistics();
  AddSolve(&stored, status, TodayDate());
  Save();
}

// Returns 1 only when the cleared figures could not be saved; declining the reset is 0.
int StatisticsCommand(const char* folder, bool reset) {
  Load(folder);
  char text[1024];
  DescribeStatistics(stored, TodayDate(), text, sizeof text);
  std::fputs(text, stdout);
  if (!reset) return 0;
  std::fprintf(stdout, "Reset these statistics? Type yes to reset: ");
  std::fflush(stdout);
  char answer[16] = "";
  // The newline is part of the comparison, so end of input or anything but a plain yes keeps the
  // figures.
  if (!std::fgets(answer, sizeof answer, stdin) || std::strcmp(answer, "yes\n") != 0) {
    std::fprintf(stdout, "\nkept as they are\n");
    return 0;
  }
  stored = NoStatistics();
  if (!Save()) return 1;
  std::fprintf(stdout, "reset\n");
  return 0;
}

}  // namespace moves
