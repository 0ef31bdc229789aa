// HostCleanup.h: what a run makes on the host machine and removes however
// it ends: a headless run's private device folder and the peer socket. A
// normal exit removes them through exit handlers; SIGTERM, SIGINT, SIGHUP
// and SIGPIPE (output into a pipe nobody reads) remove them in a handler
// and end the process by the same signal, which the shell reports as
// 128 + its number.
#pragma once

namespace host {
// Called by HostMain before anything is made. Signals someone else already
// handles or ignores (a run started with nohup) are left alone.
void CatchEndingSignals();
// Makes a private folder from template (mkdtemp) and removes it, with
// everything in it, when the run ends. False with errno set on failure.
bool MakePrivateFolder(char* folderTemplate);
}  // namespace host
