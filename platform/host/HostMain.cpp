// HostMain.cpp: the host's process entry: checks the options, the clock
// setting and the script before anything starts, chooses the storage folder,
// then hands over to the headless or the desktop back end.
#include "platform/host/HostMain.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Device.h"
#include "platform/host/HostCleanup.h"
#include "platform/host/HostOptions.h"
#include "platform/host/KeptPalette.h"
#include "platform/host/OptionFiles.h"
#include "platform/host/actions/PlayStatus.h"
#include "platform/host/actions/PlayerActions.h"
#include "platform/host/cli/Output.h"
#include "platform/host/gtk/GtkHost.h"
#include "platform/host/headless/HeadlessHost.h"
#include "platform/host/names/HostNames.h"
#include "platform/host/peer/FolderLock.h"
#include "platform/host/peer/PeerSocket.h"
#include "platform/host/record/Recorder.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/script/Script.h"
#include "platform/host/session/SessionFile.h"
#include "platform/system/Clock.h"

namespace host {

namespace {

char storageFolder[PATH_MAX];
char helpFolder[PATH_MAX];
char privateFolder[PATH_MAX];  // a headless run's own folder, removed at exit
Script script;

// Exit statuses of the host itself (the program's own code otherwise).
constexpr int CannotStart = 1, BadInput = 2;

// Makes path and any missing parents, noting each folder made in made
// (parents first); false with errno set on failure.
bool MakeFolders(const std::string& path, std::vector<std::string>* made) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return true;
    errno = ENOTDIR;
    return false;
  }
  size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolders(path.substr(0, slash), made)) return false;
  if (mkdir(path.c_str(), 0700) == 0) {
    made->push_back(path);
    return true;
  }
  return errno == EEXIST;
}

// Whether a file can be made in folder: tried, since the permission bits do
// not tell (a read-only mount, a folder of the kernel's). False with errno.
bool CanWriteIn(const char* folder) {
  std::string probe = std::string(folder) + "/.probe-XXXXXX";
  int fd = mkstemp(probe.data());
  if (fd < 0) return false;
  close(fd);
  unlink(probe.c_str());
  return true;
}

// A folder the device would have to cut short is refused: the device must
// use the very folder it was given.
bool FitsTheDevice(const char* path, const char* what) {
  size_t length = std::strlen(path);
  if (length <= static_cast<size_t>(device::MaxFolderPath)) return true;
  cli::Say("%s: the device folder's path would be %zu bytes long, longer than the %d the device holds", what, length,
           device::MaxFolderPath);
  return false;
}

// Makes the folder if needed and stores its absolute path. 0, or the
// status to end with: bad when the folder cannot be used, BadInput when
// its path is too long for the device (and then nothing made is left).
int UseFolder(const std::string& path, const char* what, int bad) {
  std::vector<std::string> made;
  bool usable = MakeFolders(path, &made) && realpath(path.c_str(), storageFolder) && CanWriteIn(storageFolder);
  int error = errno;
  if (usable && FitsTheDevice(storageFolder, what)) return 0;
  for (auto folder = made.rbegin(); folder != made.rend(); ++folder) rmdir(folder->c_str());
  if (usable) return BadInput;
  if (error == ENAMETOOLONG) {
    cli::Say("%s: the device folder's path is longer than the %d bytes the device holds", what, device::MaxFolderPath);
    return BadInput;
  }
  cli::Say("%s %s cannot be used as a folder: %s", what, path.c_str(), std::strerror(error));
  return bad;
}

// 0, or the status to end with.
int ChooseStorageFolder(const Options& options) {
  if (options.deviceRoot) return UseFolder(options.deviceRoot, "--device-root", BadInput);
  if (options.headless) {
    const char* tmp = std::getenv("TMPDIR");
    int n = std::snprintf(privateFolder, sizeof privateFolder, "%s/%sXXXXXX", tmp && tmp[0] ? tmp : "/tmp",
                          hostnames::socketPrefix);
    if (n < 0 || n >= static_cast<int>(sizeof privateFolder) || !FitsTheDevice(privateFolder, "TMPDIR")) {
      if (n >= static_cast<int>(sizeof privateFolder))
        cli::Say("TMPDIR: the device folder's path would be longer than the %d bytes the device holds",
                 device::MaxFolderPath);
      privateFolder[0] = '\0';
      return BadInput;
    }
    if (!MakePrivateFolder(privateFolder)) {
      cli::Say("cannot make a private device folder %s: %s", privateFolder, std::strerror(errno));
      privateFolder[0] = '\0';
      return CannotStart;
    }
    std::snprintf(storageFolder, sizeof storageFolder, "%s", privateFolder);
    return 0;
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
      cli::Say("no home folder for the device's data (set HOME or XDG_DATA_HOME)");
      return CannotStart;
    }
    base = std::string(home) + "/.local/share";
  }
  return UseFolder(base + "/" + hostnames::dataFolder, "the data folder", CannotStart);
}

bool FindHelpFolder() {
  char exe[PATH_MAX];
  ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (length <= 0) {
    cli::Say("cannot find the executable's folder: %s", std::strerror(errno));
    return false;
  }
  exe[length] = '\0';
  char* slash = std::strrchr(exe, '/');
  if (slash) *slash = '\0';
  // An installed program finds its pages in the data folder of its prefix
  // (bin/../share/kelvor); one in the build tree, beside itself.
  std::string installed = std::string(slash == exe ? "" : exe) + "/" KELVOR_HELP_FROM_BIN;
  struct stat info {};
  if (stat(installed.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && realpath(installed.c_str(), helpFolder))
    return true;
  std::snprintf(helpFolder, sizeof helpFolder, "%s", slash == exe ? "/" : exe);
  return true;
}

// --continue, in the process the user started: when the last session's log
// can be continued, starts this executable again with the replay clock set,
// so that the program's static objects read the session's own clock. Returns
// only when the game starts afresh instead (no log, a log set aside, or the
// new start failed).
void StartAgainToContinue(char** argv) {
  char clock[16];
  if (session::CheckLastSession(storageFolder, clock) != session::LastSession::Ready) return;
  sys::SetReplayClock(clock);
  execv("/proc/self/exe", argv);
  cli::Say("cannot start again to continue the last session: %s; a new game starts", std::strerror(errno));
  unsetenv(hostnames::replayClockVariable);
}

}  // namespace

int Main(int argc, char** argv) {
  // Once per process: a tool that runs the device for its own ends
  // (kelvor-solve) has asked for it already.
  cli::CheckOutputAtExit();
  SetPlayerActionPrinter(PrintMessage);
  static Options options;
  char error[512];
  switch (ParseOptions(argc, argv, &options, error, sizeof error)) {
    case ParseResult::Help: std::fputs(UsageText(), stdout); return 0;
    case ParseResult::Version: std::fputs(VersionText(), stdout); return 0;
    case ParseResult::Error: PrintErrorLine(error); return BadInput;
    case ParseResult::Run: break;
  }
  static char sameFile[3 * PATH_MAX];
  if (!FilesAreDistinct(options, sameFile, sizeof sameFile)) {
    PrintMessage(sameFile);
    return BadInput;
  }
  if (!CheckPaletteOption(options)) return BadInput;
  CatchEndingSignals();
  if (const char* clock = std::getenv(hostnames::clockVariable)) {
    SYSTEMTIME time;
    if (!sys::ParseClockValue(clock, &time)) {
      cli::Say("environment variable %s: '%s' is not a time HH:MM:SS.mmm", hostnames::clockVariable, clock);
      return BadInput;
    }
  }
  Script* played = nullptr;
  if (options.script) {
    if (!LoadScript(options.script, &script)) return BadInput;
    played = &script;
  }
  // Found now rather than after a long script has played for nothing.
  if (options.screenshot && !CanWriteFile(options.screenshot)) {
    cli::Say("cannot write the screenshot %s: %s", options.screenshot, std::strerror(errno));
    return CannotStart;
  }
  if (int status = ChooseStorageFolder(options)) return status;
  if (options.statistics || options.resetStatistics)
    return RunStatisticsCommand(storageFolder, options.resetStatistics);
  if (!FindHelpFolder()) return CannotStart;
  options.helpFolder = helpFolder;
  // The replay clock is this host's own: set for a continued session's
  // second start, never taken from whoever started the first.
  static char replayClock[16];
  if (!sys::ReadReplayClock(replayClock, sizeof replayClock)) replayClock[0] = '\0';
  // A private folder is nobody else's: no other device can share it. One
  // whose lock another process holds has a device running on it, found
  // through the socket below when it can be; its log is left alone.
  const bool shared = !(options.headless && !options.deviceRoot);
  const bool locked = !shared || LockDeviceFolder(storageFolder);
  // A desktop start given nothing else to do goes on with the last game, as
  // the page does; --new or a puzzle starts afresh. A folder a running
  // device holds is handed over to, its log left alone.
  const bool continueByDefault =
      !options.headless && !options.newSession && !options.continueSession && !options.puzzle && !GivenWork(options);
  bool second = false, connected = false;
  if (continueByDefault) {
    second = ConnectPeers(storageFolder) == PeerRole::Second;
    connected = true;
    options.continueSession = !second;
  }
  if (options.continueSession && !replayClock[0] && locked) StartAgainToContinue(argv);
  if (!options.continueSession) unsetenv(hostnames::replayClockVariable);
  if (!options.headless) SetDesktopCommandLine(argc, argv);
  if (!connected) second = shared && ConnectPeers(storageFolder) == PeerRole::Second;
  if (!second && !locked) {
    // A running device that cannot be reached (started with another
    // runtime folder): this start can neither hand over nor run.
    cli::Say("the device folder %s is in use by a running device", storageFolder);
    return CannotStart;
  }
  if (second && GivenWork(options)) {
    // Only a plain start hands over to the running device: this one's work
    // cannot be done there.
    cli::Say("the device folder %s is in use by a running device", storageFolder);
    return CannotStart;
  }
  if (options.record && !StartRecording(options.record)) return BadInput;
  // The running device keeps its colours: a choice given to a start that
  // hands over to it is kept for the next start.
  ChoosePalette(options, storageFolder);
  if (second && options.palette)
    cli::Say("the running game keeps its colours; the palette %s is kept for its next start", options.palette);
  if (options.puzzle)
    AskAtStart(options.puzzleDate ? PlayerAction::Daily : PlayerAction::Puzzle,
               options.puzzleDate ? options.puzzleDate : options.puzzleNumber);
  // A start that hands over to the running device leaves its log alone.
  if (!second) {
    if (options.continueSession && replayClock[0]) session::ContinueFileLog(storageFolder, replayClock);
    else session::StartFileLog(storageFolder, shared);
  }
  // A recording or a session log cut short (a full disk) fails a run that
  // would succeed.
  if (options.headless)
    return StatusAfterRecording(session::StatusAfterLog(RunHeadless(options, storageFolder, played)));
  return StatusAfterRecording(session::StatusAfterLog(RunGtkDesktop(options, storageFolder, played)));
}

}  // namespace host
