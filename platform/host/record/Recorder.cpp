// Recorder.cpp: the --record file. Each line goes to the file with one write
// as the device accepts its event, so a run that crashes keeps everything up
// to its last input. The file never grows past what a script may hold, and
// never ends in part of a line: a recording always replays.
#include "platform/host/record/Recorder.h"

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Window.h"
#include "platform/host/actions/PlayerActions.h"
#include "platform/host/loop/LogRules.h"
#include "platform/host/names/HostNames.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/script/KeyNames.h"
#include "platform/host/script/Script.h"
#include "platform/system/Clock.h"

namespace host {

namespace {

int recordFile = -1;
const char* recordPath = "";
unsigned long recordedBytes = 0;  // whole lines in the file so far
bool cut = false;

// The whole line, retried when a signal interrupts it; false with errno set
// when the file takes no more.
bool WriteLine(const char* text, size_t length) {
  while (length > 0) {
    ssize_t written = write(recordFile, text, length);
    if (written < 0 && errno == EINTR) continue;
    if (written == 0) errno = ENOSPC;
    if (written <= 0) return false;
    text += written;
    length -= static_cast<size_t>(written);
  }
  return true;
}

void SayCut(const char* why) {
  char message[8192];
  std::snprintf(message, sizeof message, "--record %s: %s; the game goes on unrecorded", recordPath, why);
  PrintMessage(message);
  cut = true;
}

// A write that fails once the session runs (a full disk) does not stop the
// device: it is said once, the part of a line written is taken back so the
// file ends with a whole line, and the session goes on unrecorded.
void Keep(const char* line, size_t length) {
  if (recordedBytes + length > MaxScriptBytes) {
    char why[128];
    std::snprintf(why, sizeof why, "stopped at %lu bytes, the most a script may hold", recordedBytes);
    SayCut(why);
    return;
  }
  if (!WriteLine(line, length)) {
    int error = errno;
    if (ftruncate(recordFile, static_cast<off_t>(recordedBytes)) == 0)
      lseek(recordFile, static_cast<off_t>(recordedBytes), SEEK_SET);
    char why[256];
    std::snprintf(why, sizeof why, "cannot write: %s", std::strerror(error));
    SayCut(why);
    return;
  }
  recordedBytes += length;
}

void Record(const device::InputEvent& event) {
  // What goes in: platform/host/loop/LogRules.h.
  if (cut || !host::IsLoggedInput()) return;
  char line[64];
  if (!RecordLine(event, line, static_cast<int>(sizeof line) - 1)) return;
  size_t length = std::strlen(line);
  line[length++] = '\n';
  Keep(line, length);
}

void RecordAction(PlayerAction action) {
  if (cut) return;
  char line[16];
  int length = std::snprintf(line, sizeof line, "%s\n", PlayerActionLine(action));
  Keep(line, static_cast<size_t>(length));
}

// The script's name of a key, or null when it has none.
const char* NameOf(int key, char* letter) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) {
    letter[0] = static_cast<char>(key >= 'A' ? key - 'A' + 'a' : key);
    letter[1] = '\0';
    return letter;
  }
  for (const KeyName& named : keyNames)
    if (named.key == key) return named.name;
  return nullptr;
}

}  // namespace

bool RecordLine(const device::InputEvent& event, char* line, int capacity) {
  using device::InputKind;
  switch (event.kind) {
    case InputKind::StylusDown: std::snprintf(line, capacity, "down %d %d", event.x, event.y); return true;
    case InputKind::StylusMove: std::snprintf(line, capacity, "move %d %d", event.x, event.y); return true;
    case InputKind::StylusUp: std::snprintf(line, capacity, "up %d %d", event.x, event.y); return true;
    case InputKind::KeyUp: return false;
    case InputKind::KeyDown: {
      if (event.key == VK_CONTROL || event.key == VK_SHIFT || event.key == VK_MENU) return false;
      char letter[2];
      const char* name = NameOf(event.key, letter);
      if (!name) {
        std::snprintf(line, capacity, "# key 0x%02X has no script name", static_cast<unsigned>(event.key));
        return true;
      }
      std::snprintf(line, capacity, "key %s%s%s%s", (event.modifiers & device::ModCtrl) ? "ctrl+" : "",
                    (event.modifiers & device::ModShift) ? "shift+" : "",
                    (event.modifiers & device::ModAlt) ? "alt+" : "", name);
      return true;
    }
    case InputKind::Activate: std::snprintf(line, capacity, "activate"); return true;
    case InputKind::Deactivate: std::snprintf(line, capacity, "deactivate"); return true;
    case InputKind::Close: std::snprintf(line, capacity, "close"); return true;
  }
  return false;
}

bool StartRecording(const char* path) {
  SYSTEMTIME start;
  sys::FirstClockReading(&start);
  char line[64];
  int length = std::snprintf(line, sizeof line, "# %s=%02u:%02u:%02u.%03u\n", hostnames::clockVariable, start.wHour,
                             start.wMinute, start.wSecond, start.wMilliseconds);
  // Opened without waiting: a named pipe with no reader fails at once
  // (ENXIO); the writes then wait as usual for a reader that is there.
  recordFile = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644);
  if (recordFile >= 0) fcntl(recordFile, F_SETFL, fcntl(recordFile, F_GETFL) & ~O_NONBLOCK);
  if (recordFile < 0 || !WriteLine(line, static_cast<size_t>(length))) {
    char message[8192];
    std::snprintf(message, sizeof message, "--record %s: cannot write: %s", path, std::strerror(errno));
    PrintMessage(message);
    if (recordFile >= 0) close(recordFile);
    recordFile = -1;
    return false;
  }
  recordPath = path;
  recordedBytes = static_cast<unsigned long>(length);
  device::ObserveInput(Record);
  ObservePlayerActions(RecordAction);
  return true;
}

bool RecordingCut() { return cut; }

int StatusAfterRecording(int status) { return status == 0 && cut ? 1 : status; }

}  // namespace host
