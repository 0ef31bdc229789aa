// FolderLock.h: one running device per device folder, whatever the runtime
// folder that holds the socket finding it: the folder itself is locked for
// the device's life.
#pragma once

namespace host {

// Takes the folder's lock, held until the process ends. False when another
// process holds it: a device runs on the folder. A folder that cannot be
// opened or locked at all is taken for free: the run goes on as it would
// have, and finds what is wrong with the folder where it uses it.
bool LockDeviceFolder(const char* folder);

}  // namespace host
