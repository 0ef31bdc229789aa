// LogRules.h: the rules both logs of a session follow, the session log that
// --continue replays and the script --record writes. They are stated here
// once, and the logs ask here:
//
// - What goes in: every input event the device accepts, as it accepts it,
//   whoever pushed it: the player's stylus, keys, focus and close through
//   the host, and the drags a hint or Solve plays (plain input, so a log
//   replays those very drags whatever answer a later solver would give).
// - What stays out: the input an action pushes as its own (undo and redo,
//   through host::PushActionInput). The action goes in as its word instead
//   ("undo", "redo"), written as the action begins its drag, at the idle
//   that pushes the drag's first event; replaying the word in the same state
//   plays the same drag again.
// - What a mark means (the session log): each idle of the device that took
//   something (input or an action's word) is closed, at the start of the
//   next idle, by one line: "rest" when the device was at rest after
//   handling it (nothing held: no dialog, pop-up menu or press open, the
//   window in front), "busy" otherwise. A live host hands the device one
//   input event an idle (host::HandInput), so a run holds one event of the
//   host's; a continue replays each run at one idle, as it was first taken,
//   up to the last rest mark.
#pragma once

#include "platform/host/actions/PlayerActions.h"

namespace host {

// Whether the input event being accepted now goes into a log.
inline bool IsLoggedInput() { return !PushingActionInput(); }

}  // namespace host
