// SessionRestart.h: New Session and its Undo on the desktop. Both end the
// running game as its window's close does, then start the program again in
// the same process: New Session keeps the session it replaces beside the new
// one (session.log.replaced, once), and its Undo puts that one back and
// continues it.
#pragma once

namespace host {

enum class Restart { None, Fresh, Restore };

void KeepCommandLine(int argc, char** argv);
// Whether this start replaced a session that its Undo can bring back.
bool ReplacedSessionKept(const char* storageFolder);
// After the program ended: moves the logs as restart asks and starts the
// program again; returns only when that cannot be done (with one line said).
void RestartSession(Restart restart, const char* storageFolder);

}  // namespace host
