// HelpViewer.cpp: the device's only program besides the running one, the
// help viewer "PegHelp.exe". Its command line "FILE#ANCHOR" names a help
// page installed beside the executable; the page opens in the desktop's
// browser (started without a shell, the child reaped at once, nothing waited
// for; a watcher apart says when it could not be opened), or, in headless runs, the request is only recorded; a host
// with a browser of its own (the web page) is handed the page and anchor to show.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/System.h"
#include "platform/host/names/HostNames.h"
#include "platform/system/Storage.h"
#include "platform/system/Text.h"

namespace sys {

namespace {
char helpFolder[MaxFolderBytes + 1];
bool recordOnly = true;
constexpr int MaxRecorded = 16;
char recorded[MaxRecorded][2048];
int recordedCount = 0;
void (*pageOpener)(const char* page, const char* anchor);
}  // namespace

bool SetHelpViewer(const char* folder, bool onlyRecord) {
  recordOnly = onlyRecord;
  if (!folder) folder = "";
  if (std::strlen(folder) > static_cast<size_t>(MaxFolderBytes)) {
    helpFolder[0] = '\0';
    return false;
  }
  std::snprintf(helpFolder, sizeof helpFolder, "%s", folder);
  return true;
}
void SetHelpPageOpener(void (*open)(const char* page, const char* anchor)) { pageOpener = open; }
int HelpRequestCount() { return recordedCount; }
const char* HelpRequest(int index) { return index >= 0 && index < recordedCount ? recorded[index] : ""; }

// The page name must be a plain file name in the help folder: no folder
// parts, so a command line cannot point the viewer anywhere else.
static bool PlainFileName(const char* name) {
  if (name[0] == '\0' || std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  for (const char* p = name; *p; ++p)
    if (*p == '/' || *p == '\\') return false;
  return true;
}

// Says on the device's error output (fd errors) that the page could not be
// opened, why, and where it is, so the player can open it by hand.
static void TellNotOpened(int errors, const char* why, const char* page) {
  char message[3072];
  int n = std::snprintf(message, sizeof message, "%s: the help page could not be opened (%s); it is %s\n",
                        hostnames::programName, why, page);
  if (n > 0) (void)!write(errors, message, std::min<size_t>(n, sizeof message - 1));
}

// A browser that ran this long did show the page, whatever its status when
// the player closes it.
constexpr int ShownAfterSeconds = 30;

static void OpenInBrowser(const char* url, const char* page) {
  pid_t child = fork();
  if (child < 0) return;
  if (child == 0) {
    // The grandchild watches the opener; the child exits at once so that it
    // can be reaped now and the watcher is nobody's zombie.
    if (fork() == 0) {
      // The opener's own output is not ours to show; that it could not
      // start, or gave up (a browser that refuses to run), is told.
      int started[2];
      if (pipe2(started, O_CLOEXEC) != 0) _exit(0);
      timespec begun{};
      clock_gettime(CLOCK_MONOTONIC, &begun);
      pid_t opener = fork();
      if (opener == 0) {
        int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
          dup2(null, 0);
          dup2(null, 1);
          dup2(null, 2);
        }
        execlp("xdg-open", "xdg-open", url, static_cast<char*>(nullptr));
        int error = errno;
        (void)!write(started[1], &error, sizeof error);
        _exit(127);
      }
      close(started[1]);
      if (opener < 0) _exit(0);
      int error = 0;
      bool notStarted = read(started[0], &error, sizeof error) == static_cast<ssize_t>(sizeof error);
      int status = 0;
      while (waitpid(opener, &status, 0) < 0 && errno == EINTR) {
      }
      timespec ended{};
      clock_gettime(CLOCK_MONOTONIC, &ended);
      char why[256];
      if (notStarted) {
        std::snprintf(why, sizeof why, "cannot start xdg-open: %s", std::strerror(error));
        TellNotOpened(2, why, page);
      } else if (ended.tv_sec - begun.tv_sec < ShownAfterSeconds && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
        if (WIFEXITED(status)) std::snprintf(why, sizeof why, "xdg-open ended with status %d", WEXITSTATUS(status));
        else std::snprintf(why, sizeof why, "xdg-open was ended by signal %d", WTERMSIG(status));
        TellNotOpened(2, why, page);
      }
      _exit(0);
    }
    _exit(0);
  }
  waitpid(child, nullptr, 0);
}

}  // namespace sys

BOOL CreateProcessW(LPCWSTR application, LPWSTR commandLine, void*, void*, BOOL, DWORD, void*, LPCWSTR, void*,
                    PROCESS_INFORMATION* info) {
  char app[64], line[600];
  if (!application || !sys::WideToUtf8(application, app, sizeof app)) return FALSE;
  if (std::strcmp(app, "PegHelp.exe") != 0) return FALSE;
  if (!commandLine || !sys::WideToUtf8(commandLine, line, sizeof line)) return FALSE;
  char* hash = std::strchr(line, '#');
  const char* anchor = "";
  if (hash) {
    *hash = '\0';
    anchor = hash + 1;
  }
  if (!sys::PlainFileName(line)) return FALSE;
  char url[2048], page[sizeof sys::helpFolder + sizeof line + 1];
  int length = std::snprintf(url, sizeof url, "file://%s/%s%s%s", sys::helpFolder, line, anchor[0] ? "#" : "", anchor);
  if (length < 0 || length >= static_cast<int>(sizeof url)) return FALSE;
  std::snprintf(page, sizeof page, "%s/%s", sys::helpFolder, line);
  if (sys::recordOnly) {
    if (sys::recordedCount < sys::MaxRecorded)
      std::snprintf(sys::recorded[sys::recordedCount++], sizeof sys::recorded[0], "%s", url);
  } else if (sys::pageOpener) {
    sys::pageOpener(line, anchor);
  } else {
    sys::OpenInBrowser(url, page);
  }
  if (info) *info = PROCESS_INFORMATION{};
  return TRUE;
}
