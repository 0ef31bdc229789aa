// SessionFile.h: the session log of the desktop and headless hosts, the
// file session.log in the device's storage folder. A new session empties
// it; --continue replays it. Continuing needs the session's clock from the
// process's very start (the program reads the clock while its static
// objects are built), so the host checks the log, sets the replay clock
// and starts itself again; the new process replays.
#pragma once

namespace session {

// Starts a new session's log in folder. What is there and is not a regular
// file (a named pipe, a symbolic link) is never opened through: it is set
// aside as session.log.set-aside with one line. When the file cannot be
// made, says so in one line; the game goes on without a log. kept: the
// folder outlives the run; a log in a folder removed at the run's end (a
// headless run's own) says nothing when it cannot be written, since no
// continue can use it.
void StartFileLog(const char* folder, bool kept);

enum class LastSession { None, Ready, SetAside };

// Looks at folder's log for --continue. Ready: it can be continued, and
// clock (13 bytes) holds the clock it started with. SetAside: it cannot be
// read or another version wrote it; it has been renamed and one line says
// so. None: there is no log.
LastSession CheckLastSession(const char* folder, char* clock);

// In the process started again with the replay clock: maps the log and
// starts its replay (session::ContinueLog); afterwards the log holds what
// was replayed and goes on from there. When the log is no longer the one
// checked, or does not match the clock, it is set aside with one line and a
// new log is started instead.
// A log that stopped early (a write failed: a full disk) is said so again
// here, in one line, as the game goes back to where it stopped.
void ContinueFileLog(const char* folder, const char* clock);

// A log that could not be written (made, or appended to: a full disk) is
// said once as it happens and the game goes on; the run then ends with
// status 1 where it would have ended with 0, as a cut recording does.
int StatusAfterLog(int status);

}  // namespace session
