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
// A named pipe that nobody reads is refused the same way (ENXIO) rather
// than waited on.
bool StartRecording(const char* path);

// The script line for one input event, without its newline, in line
// (capacity bytes). Returns false for an event that has no line of its own:
// key releases and lone modifier keys, which a replayed chord brings with it.
// A key the script language cannot name gives a comment line.
bool RecordLine(const device::InputEvent& event, char* line, int capacity);

// Whether the recording has stopped short of the session: the file took no
// more (a full disk, a closed pipe), or it reached the most a script may
// hold. Either is said on stderr at once, in one line naming the file; the
// game goes on and the file keeps whole lines only, so it replays up to
// that point.
bool RecordingCut();

// The status a run that would end with status ends with instead: 1 when
// the recording was cut and the run would otherwise have succeeded.
int StatusAfterRecording(int status);

}  // namespace host
