// SessionLog.h: the session log as a host keeps it: every input event the
// device accepts is appended as it is accepted, each idle that took
// something is closed with a mark, and the program's own end is noted (the
// rules: platform/host/loop/LogRules.h). A continued session first replays
// its log's runs up to the last rest mark, one run an idle and nothing
// presented, then goes on appending. The idle step
// (platform/host/loop/IdleStep.h) drives both. Where the text goes (a file,
// the page's storage) is the host's.
#pragma once

#include <cstddef>

#include "platform/host/actions/PlayerActions.h"
#include "platform/host/session/SessionFormat.h"

namespace session {

// Appends text to the log; false when it cannot (logging then stops).
using Append = bool (*)(const char* text, size_t length);

// A new session: the version and clock lines, then every input.
void StartLog(Append append);

// A continued session: replays text (read by ReadLog into plan) from the
// next idle on. Once the replay is over (EndReplay), done is called (the
// host makes the log's text what was replayed and returns where to append
// the rest), the replay clock is let go and the log goes on with every
// input.
void ContinueLog(const char* text, const Plan& plan, Append (*done)());

// Called by a host when the program has returned from its entry routine.
void NoteEnd(int code);

// ---- For the idle step ----

// Whether a continued session's log is being replayed.
bool Replaying();
// At the start of each idle: closes the last idle, if it took anything,
// with its mark (written live, passed over in the replay).
void CloseIdle();
// The replay has reached the rest point.
bool ReplayOver();
// How far it is, in percent of the log up to the rest point.
int ReplayPercent();
// The log's next line is an action's word: taken, and the action in *action.
bool ReplayTakeAction(host::PlayerAction* action);
// Hands the device the log's next run of input events, as one run; false
// when the next line is not an event.
bool ReplayHandRun();
// Passes the next mark (the log and the replay part ways here: a mark with
// nothing before it where the action layer pushed nothing).
void ReplayPassMark();
// The replay is over. The first call lets the windows' drawing go and has
// every window painted anew (true: the host goes back to the device, which
// paints); the next composes the first frame, lets the replay clock go and
// has the log go on from the point replayed (false).
bool EndReplay();

}  // namespace session
