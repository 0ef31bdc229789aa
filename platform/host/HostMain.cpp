// HostMain.cpp: the host's process entry: checks the options, the clock
// setting and the script before anything starts, chooses the storage folder,
// then hands over to the headless or the desktop back end.
#include "platform/host/HostMain.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/host/HostOptions.h"
#include "platform/host/desktop/DesktopHost.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/names/HostNames.h"
#include "platform/host/peer/PeerSocket.h"
#include "platform/host/record/Recorder.h"
#include "platform/host/script/Script.h"
#include "platform/system/Clock.h"

namespace host {

namespace {

char storageFolder[PATH_MAX];
char helpFolder[PATH_MAX];
char privateFolder[PATH_MAX];  // a headless run's own folder, removed at exit
Script script;

// One line on stderr, after the program's name.
[[gnu::format(printf, 1, 2)]] void Error(const char* format, ...) {
  std::fprintf(stderr, "%s: ", hostnames::programName);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fputc('\n', stderr);
}

// Makes path and any missing parents; false with errno set on failure.
bool MakeFolders(const std::string& path) {
  struct stat info{};
  if (stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash))) return false;
  return mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

// Makes the folder if needed and stores its absolute path.
bool UseFolder(const std::string& path, const char* what) {
  if (!MakeFolders(path) || !realpath(path.c_str(), storageFolder)) {
    Error("%s %s cannot be used as a folder: %s", what, path.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

int RemoveEntry(const char* path, const struct stat*, int, FTW*) { return remove(path); }
void RemovePrivateFolder() {
  if (privateFolder[0]) nftw(privateFolder, RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}

bool ChooseStorageFolder(const Options& options) {
  if (options.deviceRoot) return UseFolder(options.deviceRoot, "--device-root");
  if (options.headless) {
    const char* tmp = std::getenv("TMPDIR");
    std::snprintf(privateFolder, sizeof privateFolder, "%s/%sXXXXXX", tmp && tmp[0] ? tmp : "/tmp",
                  hostnames::socketPrefix);
    if (!mkdtemp(privateFolder)) {
      Error("cannot make a private device folder %s: %s", privateFolder, std::strerror(errno));
      privateFolder[0] = '\0';
      return false;
    }
    std::atexit(RemovePrivateFolder);
    std::snprintf(storageFolder, sizeof storageFolder, "%s", privateFolder);
    return true;
  }
  std::string base;
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') {
    base = data;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
      const passwd* user = getpwuid(getuid());
      home = user ? user->pw_dir : nullptr;
    }
    if (!home || !home[0]) {
      Error("no home folder for the device's data (set HOME or XDG_DATA_HOME)");
      return false;
    }
    base = std::string(home) + "/.local/share";
  }
  return UseFolder(base + "/" + hostnames::dataFolder, "the data folder");
}

bool FindHelpFolder() {
  char exe[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (length <= 0) {
    Error("cannot find the executable's folder: %s", std::strerror(errno));
    return false;
  }
  exe[length] = '\0';
  char* slash = std::strrchr(exe, '/');
  if (slash) *slash = '\0';
  // An installed program finds its pages in the data folder of its prefix
  // (bin/../share/kelvor); one in the build tree, beside itself.
  std::string installed = std::string(slash == exe ? "" : exe) + "/" KELVOR_HELP_FROM_BIN;
  struct stat info{};
  if (stat(installed.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && realpath(installed.c_str(), helpFolder))
    return true;
  std::snprintf(helpFolder, sizeof helpFolder, "%s", slash == exe ? "/" : exe);
  return true;
}

}  // namespace

int Main(int argc, char** argv) {
  static Options options;
  char error[512];
  switch (ParseOptions(argc, argv, &options, error, sizeof error)) {
    case ParseResult::Help: std::fputs(UsageText(), stdout); return 0;
    case ParseResult::Version: std::fputs(VersionText(), stdout); return 0;
    case ParseResult::Error: std::fprintf(stderr, "%s\n", error); return 2;
    case ParseResult::Run: break;
  }
  if (const char* clock = std::getenv(hostnames::clockVariable)) {
    SYSTEMTIME time;
    if (!sys::ParseClockValue(clock, &time)) {
      Error("environment variable %s: '%s' is not a time HH:MM:SS.mmm", hostnames::clockVariable, clock);
      return 2;
    }
  }
  Script* played = nullptr;
  if (options.script) {
    if (!LoadScript(options.script, &script)) return 2;
    played = &script;
  }
  if (!ChooseStorageFolder(options)) return 2;
  if (!FindHelpFolder()) return 1;
  options.helpFolder = helpFolder;
  // A private folder is nobody else's: no other device can share it.
  if (!(options.headless && !options.deviceRoot)) ConnectPeers(storageFolder);
  if (options.record && !StartRecording(options.record)) return 2;
  if (options.headless) return RunHeadless(options, storageFolder, played);
  return RunDesktop(options, storageFolder, played);
}

}  // namespace host
