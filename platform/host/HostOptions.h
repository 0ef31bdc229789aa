// HostOptions.h: the host's command-line options, shared by the headless and
// desktop back ends. Parsed by HostMain before the device starts.
#pragma once

namespace host {

struct Options {
  bool headless = false;
  const char* script = nullptr;      // --script FILE
  const char* screenshot = nullptr;  // --screenshot OUT.png (headless)
  const char* deviceRoot = nullptr;  // --device-root DIR
  int scale = 0;                     // --scale N (desktop); 0: largest that fits
};

}  // namespace host
