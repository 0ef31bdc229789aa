// WebMain.h: the web host's entry: starts the device in the page and runs
// the program; an executable's main calls it (entry/WebProcessMain.cpp, or
// one that registers layers above the device first).
#pragma once

namespace web {
int Main();
}
