// HostMain.h: the host's process entry: parses the host's options, picks the
// headless or desktop back end, starts the device and runs the program.
#pragma once

namespace host {
int Main(int argc, char** argv);
}
