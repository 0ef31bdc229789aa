// IdleStep.h: the one idle step of every host. Each time the device is idle
// (its host idle callback), a host calls IdleStep with the four functions
// it supplies, and returns: the step closes the last idle in the session
// log, presents, runs the player-action layer, takes the next input (the
// host's, or the session log's while a continued session is replayed) and
// waits as long as the layer allows. A continued session is replayed by the
// same step with the log as its input, a virtual clock on which the
// layer's pauses pass at once, and nothing presented, so live play and
// replay take input in one order.
//
// How a host adopts it:
//
//   bool TakeInput(bool actionWaiting) { ...HandInput(event)... }
//   void Present() { ...show device::Screen()... }
//   bool Wait(int waitMs) { ...sleep until input or waitMs... }
//   unsigned long NowMs() { ... }
//   const host::LoopHost loop{TakeInput, Present, Wait, NowMs, nullptr};
//   void Idle(void*) { host::IdleStep(loop); }   // config.host.idle = Idle
#pragma once

#include "platform/Device.h"

namespace host {

struct LoopHost {
  // Hands the host's waiting input to the device without waiting (each
  // event through HandInput, which takes one an idle; what it refuses is
  // offered again at the next call). True when the device has something to
  // do: input handed, or a request of the host's own answered. While
  // actionWaiting a player's action is under way and waits (between Solve's
  // drags, for an answer): a host whose input is a script holds its next
  // command until the action is over; a player's input stops the action.
  bool (*takeInput)(bool actionWaiting);
  // Shows the screen the device composed; null when nobody looks.
  void (*present)();
  // Waits until the host has input, or waitMs milliseconds (-1: until input
  // comes). True to take the input now; false to go back to the device,
  // which calls the step again.
  bool (*wait)(int waitMs);
  // The host's clock in milliseconds, any origin, never going back: the one
  // clock the step reads.
  unsigned long (*nowMs)();
  // A continued session's replay that has run a second or more: how far it
  // is (percent of the log), told about once a second until it is over.
  // Null: the step says it on stderr.
  void (*replayProgress)(int percent);
};

// The device's idle. Returns when the device has input to handle, or when
// the host's wait asks to go back to the device.
void IdleStep(const LoopHost& host);

// Hands one input event of the host's to the device. False when it must be
// offered again at the next idle: one event has been handed at this idle
// already (the device handles each before the next, paints included, as a
// replay of the logs hands them over; a move is always seen alone), or the
// device's ring is full.
bool HandInput(const device::InputEvent& event);

}  // namespace host
