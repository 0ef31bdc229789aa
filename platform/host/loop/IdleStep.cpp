// IdleStep.cpp: the per-idle order of every host and of the replay, and its
// clock. The order: close the last idle in the log; present; the action
// layer (a drag it plays goes whole before any other input); the next
// input; the wait the layer allows.
#include "platform/host/loop/IdleStep.h"

#include "platform/host/actions/PlayerActions.h"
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

const LoopHost replayHost{ReplayTakeInput, nullptr, ReplayWait, ReplayNow};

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
