// SessionLog.cpp: the log's writer and the reading of a continued session's
// log for the idle step (platform/host/loop/IdleStep.cpp), which replays it.
// What goes in and what a mark means: platform/host/loop/LogRules.h. Lines
// are formatted on the stack and handed over one at a time: nothing is
// allocated while the session runs.
#include "platform/host/session/SessionLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/host/actions/PlayerActions.h"
#include "platform/host/loop/LogRules.h"
#include "platform/host/names/HostNames.h"
#include "platform/system/Clock.h"

namespace session {

namespace {

Append append;
// Something reached the device (input, an action's word) since the last
// idle: the next idle closes it with its mark.
bool activity;

bool replaying;
bool repainted;  // the replay is over and every window has been painted anew
Replay replay;
Append (*replayDone)();

void StopLog();

void Write(const char* line, int length) {
  if (!append || length <= 0) return;
  char text[80];
  int n = std::snprintf(text, sizeof text, "%.*s\n", length, line);
  // A log that missed a line would replay to something else: it stops
  // here, and a continue finds the last rest point written before.
  if (n <= 0 || n >= static_cast<int>(sizeof text) || !append(text, static_cast<size_t>(n))) StopLog();
}

void Observe(const device::InputEvent& event) {
  activity = true;
  if (!host::IsLoggedInput()) return;
  char line[64];
  Write(line, EventLine(event, line, sizeof line));
}

void ObserveAction(host::PlayerAction action) {
  activity = true;
  const char* word = host::PlayerActionWord(action);
  Write(word, static_cast<int>(std::strlen(word)));
}

// Watching goes on while the log is replayed (nothing is written then), so
// the replay's idles are closed as the live ones were.
void Watch() {
  device::ObserveInputForLog(Observe);
  host::ObservePlayerActions(ObserveAction);
}

void StopLog() {
  append = nullptr;
  device::ObserveInputForLog(nullptr);
  host::StopObservingPlayerActions(ObserveAction);
}

void Follow(Append to) {
  append = to;
  activity = false;
  if (!append) {
    StopLog();
    return;
  }
  Watch();
}

void PassMark() {
  while (PeekItem(replay).kind != ItemKind::Mark && PeekItem(replay).kind != ItemKind::Over) TakeItem(&replay);
  if (PeekItem(replay).kind == ItemKind::Mark) TakeItem(&replay);
}

}  // namespace

void StartLog(Append to) {
  append = to;
  Write(VersionLine(), static_cast<int>(std::strlen(VersionLine())));
  SYSTEMTIME start;
  sys::FirstClockReading(&start);
  char line[32];
  Write(line, std::snprintf(line, sizeof line, "clock %02u:%02u:%02u.%03u", start.wHour, start.wMinute, start.wSecond,
                            start.wMilliseconds));
  Follow(append);
}

void ContinueLog(const char* text, const Plan& plan, Append (*done)()) {
  StartReplay(&replay, text, plan);
  replayDone = done;
  replaying = true;
  repainted = false;
  // Nobody sees the replay: the paints it makes run without their pixels,
  // and the screen is composed once, at its end.
  device::HoldComposition(true);
  device::HoldDrawing(true);
  append = nullptr;
  activity = false;
  Watch();
}

bool Replaying() { return replaying; }

void CloseIdle() {
  if (!activity) return;
  activity = false;
  if (replaying) {
    PassMark();
    return;
  }
  char line[16];
  Write(line, MarkLine(device::AtRest(), line, sizeof line));
}

bool ReplayOver() { return PeekItem(replay).kind == ItemKind::Over; }

int ReplayPercent() { return replay.end > 0 ? static_cast<int>(replay.at * 100 / replay.end) : 100; }

bool ReplayTakeAction(host::PlayerAction* action) {
  Item next = PeekItem(replay);
  if (next.kind != ItemKind::Action) return false;
  TakeItem(&replay);
  *action = next.action;
  return true;
}

bool ReplayHandRun() {
  bool took = false;
  for (Item item = PeekItem(replay); item.kind == ItemKind::Event; item = PeekItem(replay)) {
    TakeItem(&replay);
    took = true;
    if (device::PushInput(item.event)) host::PlayerInputPushed(item.event);
  }
  return took;
}

void ReplayPassMark() { PassMark(); }

bool EndReplay() {
  if (!repainted) {
    // Every window painted anew, at the replay's clock, before anything is
    // shown.
    repainted = true;
    device::HoldDrawing(false);
    return true;
  }
  replaying = false;
  // The first frame: everything the replay changed, composed at once.
  device::HoldComposition(false);
  device::Compose();
  // From here on the clock runs as it would have without the replay.
  unsetenv(hostnames::replayClockVariable);
  Follow(replayDone ? replayDone() : nullptr);
  return false;
}

void NoteEnd(int code) {
  if (replaying) return;
  char line[32];
  Write(line, EndLine(code, line, sizeof line));
  StopLog();
}

}  // namespace session
