// HostNames.cpp: the names of this device on the host machine.
#include "platform/host/names/HostNames.h"

namespace hostnames {
const char clockVariable[] = "KELVOR_CLOCK";
const char replayClockVariable[] = "KELVOR_REPLAY_CLOCK";
const char dataFolder[] = "kelvor";
const char socketPrefix[] = "kelvor-device-";
const char programName[] = "kelvor";
const char version[] = RELEASE_VERSION;
}  // namespace hostnames
