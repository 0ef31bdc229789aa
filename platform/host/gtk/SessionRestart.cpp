// SessionRestart.cpp: the desktop's New Session and its Undo, as a new start
// of the program on the same command line with --new or --continue in place
// of either. The new start is told through the environment that it replaced
// a session, so that it offers the Undo; the replaced log is brought back at
// most once (the rename takes it away).
#include "platform/host/gtk/SessionRestart.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host/cli/Output.h"
#include "platform/host/names/HostNames.h"

namespace host {
namespace {

int savedArgc = 0;
char** savedArgv = nullptr;
constexpr const char* ReplacedVariable = "KELVOR_SESSION_REPLACED";

std::string LogPath(const char* folder) { return std::string(folder) + "/session.log"; }
std::string ReplacedPath(const char* folder) { return LogPath(folder) + ".replaced"; }

}  // namespace

void KeepCommandLine(int argc, char** argv) {
  savedArgc = argc;
  savedArgv = argv;
}

bool ReplacedSessionKept(const char* storageFolder) {
  const char* set = std::getenv(ReplacedVariable);
  const bool replaced = set && std::strcmp(set, "1") == 0;
  unsetenv(ReplacedVariable);
  struct stat info {};
  return replaced && stat(ReplacedPath(storageFolder).c_str(), &info) == 0;
}

void RestartSession(Restart restart, const char* storageFolder) {
  if (restart == Restart::None || !savedArgv) return;
  const std::string log = LogPath(storageFolder), replaced = ReplacedPath(storageFolder);
  if (restart == Restart::Fresh) {
    if (rename(log.c_str(), replaced.c_str()) != 0 && errno != ENOENT) {
      cli::Say("cannot keep the session for New Session's Undo: %s", std::strerror(errno));
      return;
    }
  } else if (rename(replaced.c_str(), log.c_str()) != 0) {
    cli::Say("cannot bring the replaced session back: %s", std::strerror(errno));
    return;
  }
  std::vector<char*> argv{savedArgv[0]};
  static char fresh[] = "--new", again[] = "--continue";
  argv.push_back(restart == Restart::Fresh ? fresh : again);
  for (int i = 1; i < savedArgc; i++)
    if (std::strcmp(savedArgv[i], "--new") != 0 && std::strcmp(savedArgv[i], "--continue") != 0)
      argv.push_back(savedArgv[i]);
  argv.push_back(nullptr);
  unsetenv(hostnames::replayClockVariable);
  if (restart == Restart::Fresh) setenv(ReplacedVariable, "1", 1);
  std::fflush(nullptr);
  execv("/proc/self/exe", argv.data());
  cli::Say("cannot start the program again: %s", std::strerror(errno));
}

}  // namespace host
