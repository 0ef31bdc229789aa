// HelpViewer.cpp: the device's only program besides the running one, the
// help viewer "PegHelp.exe". Its command line "FILE#ANCHOR" names a help
// page installed beside the executable; the page opens in the desktop's
// browser (started without a shell, the child reaped at once, nothing waited
// for), or, in headless runs, the request is only recorded; a host with a
// browser of its own (the web page) is handed the page and anchor to show.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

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

static void OpenInBrowser(const char* url) {
  pid_t child = fork();
  if (child < 0) return;
  if (child == 0) {
    // The grandchild runs the opener; the child exits at once so that it can
    // be reaped now and the opener is nobody's zombie.
    if (fork() == 0) {
      // The opener's own output is not ours to show; only that it could not
      // start at all is told, on the device's error output.
      int errors = fcntl(2, F_DUPFD_CLOEXEC, 3);
      int null = open("/dev/null", O_RDWR);
      if (null >= 0) {
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
      }
      execlp("xdg-open", "xdg-open", url, static_cast<char*>(nullptr));
      if (errors >= 0) {
        char message[256];
        int n = std::snprintf(message, sizeof message, "%s: cannot start the help viewer xdg-open: %s\n",
                              hostnames::programName, std::strerror(errno));
        if (n > 0) (void)!write(errors, message, std::min<size_t>(n, sizeof message - 1));
      }
      _exit(127);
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
  char url[2048];
  int length = std::snprintf(url, sizeof url, "file://%s/%s%s%s", sys::helpFolder, line, anchor[0] ? "#" : "", anchor);
  if (length < 0 || length >= static_cast<int>(sizeof url)) return FALSE;
  if (sys::recordOnly) {
    if (sys::recordedCount < sys::MaxRecorded)
      std::snprintf(sys::recorded[sys::recordedCount++], sizeof sys::recorded[0], "%s", url);
  } else if (sys::pageOpener) {
    sys::pageOpener(line, anchor);
  } else {
    sys::OpenInBrowser(url);
  }
  if (info) *info = PROCESS_INFORMATION{};
  return TRUE;
}
