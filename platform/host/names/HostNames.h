// HostNames.h: the names this device goes by on the host machine: the
// environment variable that fixes the device clock, the runtime socket and
// the per-user data folder. Chosen by the host; the platform only reads them.
#pragma once

namespace hostnames {
// Environment variable holding a fixed device time HH:MM:SS.mmm.
extern const char clockVariable[];
// Environment variable holding the clock a continued session started with:
// the device clock stands at it while the session's log is replayed (the
// host sets it for itself and clears it once the replay is over).
extern const char replayClockVariable[];
// Folder name under the user's data folder ($XDG_DATA_HOME or ~/.local/share).
extern const char dataFolder[];
// Prefix of the per-user runtime socket that finds a running device.
extern const char socketPrefix[];
// Name used at the start of the host's error messages.
extern const char programName[];
// The release, for --version (from the build's project version).
extern const char version[];
}  // namespace hostnames
