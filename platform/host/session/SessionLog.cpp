// SessionLog.cpp: the log's writer and the continued session's replay.
// Lines are formatted on the stack and handed over one at a time: nothing
// is allocated while the session runs.
#include "platform/host/session/SessionLog.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/host/actions/PlayerActions.h"
#include "platform/host/names/HostNames.h"
#include "platform/system/Clock.h"

namespace session {

namespace {

Append append;
// Something reached the device since the last idle: the next idle writes
// its mark.
bool activity;

bool replaying;
Replay replay;
Append (*replayDone)();
// The replay's idle did something, whose mark is the log's next line.
bool markDue;
// The action layer's clock during the replay: its pauses pass at once.
unsigned long replayClockMs;

void ObserveAction(host::PlayerAction action);

void StopLog() {
  append = nullptr;
  device::ObserveInputForLog(nullptr);
  host::StopObservingPlayerActions(ObserveAction);
}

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
  // An action logged as its word brings this input again when replayed.
  if (host::PushingActionInput()) return;
  char line[64];
  Write(line, EventLine(event, line, sizeof line));
}

void ObserveAction(host::PlayerAction action) {
  activity = true;
  const char* word = host::PlayerActionLine(action);
  Write(word, static_cast<int>(std::strlen(word)));
}

void Follow(Append to) {
  append = to;
  activity = false;
  if (!append) return;
  device::ObserveInputForLog(Observe);
  host::ObservePlayerActions(ObserveAction);
}

void SkipMark() {
  while (PeekItem(replay).kind != ItemKind::Mark && PeekItem(replay).kind != ItemKind::Over) TakeItem(&replay);
  if (PeekItem(replay).kind == ItemKind::Mark) TakeItem(&replay);
}

// Hands the device what the live session's idle handed it: the player's
// events up to the next mark, as one run.
bool TakeRun() {
  bool took = false;
  for (Item item = PeekItem(replay); item.kind == ItemKind::Event; item = PeekItem(replay)) {
    TakeItem(&replay);
    took = true;
    if (device::PushInput(item.event)) host::PlayerInputPushed(item.event);
  }
  return took;
}

// One idle of the replay, as the live session's idle went: the action layer
// first (its drag plays whole), then the player's input.
bool ReplayIdle() {
  if (markDue) {
    markDue = false;
    SkipMark();
  }
  if (PeekItem(replay).kind == ItemKind::Over) return false;
  host::ActionStep step = host::PlayerActionsIdle(replayClockMs);
  if (step.pushed) {
    markDue = true;
    return true;
  }
  Item next = PeekItem(replay);
  if (next.kind == ItemKind::Action) {
    // The layer wrote the word as it began the action's drag, at the idle
    // that pushed the drag's first event: the action is asked for again and
    // begun at this same idle.
    TakeItem(&replay);
    const char* why = "";
    host::PerformPlayerAction(next.action, &why);
    host::PlayerActionsIdle(replayClockMs);
    markDue = true;
    return true;
  }
  if (TakeRun()) {
    // Input that came while an action paused reached the device then.
    markDue = true;
    return true;
  }
  if (step.waitMs >= 0) {
    replayClockMs += static_cast<unsigned long>(step.waitMs);
    return true;
  }
  // A mark with nothing before it where the layer pushed nothing: the log
  // and the replay part ways here; the mark is passed over.
  SkipMark();
  return true;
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
  markDue = false;
  device::HoldComposition(true);
  append = nullptr;
}

bool Replaying() { return replaying; }

bool SessionIdle() {
  if (replaying) {
    if (ReplayIdle()) return true;
    replaying = false;
    // The first frame: everything the replay changed, composed at once.
    device::HoldComposition(false);
    device::Compose();
    // From here on the clock runs as it would have without the replay.
    unsetenv(hostnames::replayClockVariable);
    Follow(replayDone ? replayDone() : nullptr);
    return false;
  }
  if (!activity) return false;
  activity = false;
  char line[16];
  Write(line, MarkLine(device::AtRest(), line, sizeof line));
  return false;
}

void NoteEnd(int code) {
  if (replaying) return;
  char line[32];
  Write(line, EndLine(code, line, sizeof line));
  StopLog();
}

}  // namespace session
