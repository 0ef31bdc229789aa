// SessionLog.h: the session log as a host keeps it: every input event the
// device accepts is appended as it is accepted, each idle closes the run of
// input taken since the last one with a mark, and the program's own end is
// noted. A continued session first replays its log's runs up to the last
// rest mark, one run an idle and nothing presented, then goes on appending.
// Where the text goes (a file, the page's storage) is the host's.
#pragma once

#include <cstddef>

#include "platform/host/session/SessionFormat.h"

namespace session {

// Appends text to the log; false when it cannot (logging then stops).
using Append = bool (*)(const char* text, size_t length);

// A new session: the version and clock lines, then every input.
void StartLog(Append append);

// A continued session: replays text (read by ReadLog into plan) from the
// next idle on. Once the replay is over, done is called (the host makes
// the log's text what was replayed and returns where to append the rest),
// the replay clock is let go and the log goes on with every input.
void ContinueLog(const char* text, const Plan& plan, Append (*done)());

// Called by a host's idle callback before anything else. True while a
// continued session is replayed: the next run is in the device's ring and
// the host returns at once, presenting nothing. Otherwise notes the rest
// mark of the input taken since the last idle and returns false.
bool SessionIdle();

// Whether a replay is still under way (the host shows nothing yet).
bool Replaying();

// Called by a host when the program has returned from its entry routine.
void NoteEnd(int code);

}  // namespace session
