// ProcessMain.cpp: the process entry of an executable on the device: hands
// the command line to the host, which starts the device and the program.
#include "platform/host/HostMain.h"

int main(int argc, char** argv) { return host::Main(argc, argv); }
