// IdleStep.cpp: the per-idle order of every host and of the replay, and its
// clock. The order: close the last idle in the log; present; the action
// layer (a drag it plays goes whole before any other input); the next
// input; the wait the layer allows.
#include "platform/host/loop/IdleStep.h"

#include <cstdio>
#include <ctime>

#include "platform/host/actions/PlayerActions.h"
#include "platform/host/names/HostNames.h"
#include "platform/host/script/ErrorLine.h"
#include "platform/host/session/SessionLog.h"

namespace host {

namespace {

bool handed;  // an event went to the device at this idle

// The replay's input is the log, its clock virtual: the layer's pauses and
// waits for an answer pass at once, as they did between the same inputs.
unsigned long replayClockMs;

unsigned long ReplayNow() { return replayClockMs; }

bool ReplayTakeInput(bool) {
  PlayerAction action;
  if (session::ReplayTakeAction(&action)) {
    // The layer wrote the word as it began the action's drag, at the idle
    // that pushed the drag's first event: the action is asked for again
    // and begun at this same idle.
    const char* why = "";
    PerformPlayerAction(action, &why);
    PlayerActionsIdle(replayClockMs);
    return true;
  }
  return session::ReplayHandRun();
}

bool ReplayWait(int waitMs) {
  if (waitMs >= 0) replayClockMs += static_cast<unsigned long>(waitMs);
  // A mark with nothing before it where the layer pushed nothing: the log
  // and the replay part ways here; the mark is passed over.
  else session::ReplayPassMark();
  return false;
}

const LoopHost replayHost{ReplayTakeInput, nullptr, ReplayWait, ReplayNow, nullptr};

// How long the replay has taken, on the wall clock (not a clock the step
// plays by: the player waits on it).
double WallSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

struct Progress {
  bool started;
  double began, told;
  int idles;
  int percent;  // the last told, -1 before
};
Progress progress;

// About once a second after the first, how far the replay is.
void TellProgress(const LoopHost& host) {
  if (++progress.idles % 512 != 0 && progress.started) return;
  const double now = WallSeconds();
  if (!progress.started) {
    progress = Progress{true, now, now, 0, -1};
    return;
  }
  if (now - progress.began < 1 || now - progress.told < 1) return;
  const int percent = session::ReplayPercent();
  // A replay slowed down (a busy machine) says nothing new until it is.
  if (percent == progress.percent) return;
  progress.told = now;
  progress.percent = percent;
  if (host.replayProgress) {
    host.replayProgress(percent);
    return;
  }
  char line[128];
  std::snprintf(line, sizeof line, "%s: continuing the last session: %d %% of its log replayed", hostnames::programName,
                percent);
  PrintErrorLine(line);
}

// The layer, then the input, then the wait, until the device has work.
void Run(const LoopHost& source) {
  for (;;) {
    const ActionStep action = PlayerActionsIdle(source.nowMs());
    if (action.pushed) return;
    if (source.takeInput(action.waitMs >= 0)) return;
    if (!source.wait(action.waitMs)) return;
  }
}

}  // namespace

void IdleStep(const LoopHost& host) {
  session::CloseIdle();
  handed = false;
  if (session::Replaying()) {
    if (!session::ReplayOver()) {
      TellProgress(host);
      Run(replayHost);
      return;
    }
    if (session::EndReplay()) return;
  }
  if (host.present) host.present();
  Run(host);
}

bool HandInput(const device::InputEvent& event) {
  if (handed || !device::PushInput(event)) return false;
  handed = true;
  PlayerInputPushed(event);
  return true;
}

}  // namespace host
