// Recorder.h: --record FILE: every input event the device accepts, written
// as a line of the host script language, so that a headless run of the file
// replays the session. The file opens with the device clock the run started
// with, as a comment naming the clock variable. A player action that a log
// keeps as its word (undo, redo) is written as that word instead of the
// input it plays (PlayerActions.h).
#pragma once

#include "platform/Device.h"

namespace host {

// Opens (creates or empties) path and writes the clock line. On failure
// prints "kelvor: --record PATH: cannot write: REASON" and returns false.
bool StartRecording(const char* path);

// The script line for one input event, without its newline, in line
// (capacity bytes). Returns false for an event that has no line of its own:
// key releases and lone modifier keys, which a replayed chord brings with it.
// A key the script language cannot name gives a comment line.
bool RecordLine(const device::InputEvent& event, char* line, int capacity);

}  // namespace host
