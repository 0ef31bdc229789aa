// Start.cpp: the window manager's start-up, the shell's hooks and the
// foreground notifications sent to the host and the shell.
#include "platform/window/WindowRecords.h"

namespace wm {

void Start(const device::HostCallbacks& host) { state.host = host; }

void SetShellHooks(const ShellHooks& hooks) { state.shell = hooks; }

void NotifyForeground() {
  if (state.host.foregroundChanged) state.host.foregroundChanged(state.host.context);
  if (state.shell.foregroundChanged) state.shell.foregroundChanged(HandleOf(state.active));
}

}  // namespace wm
