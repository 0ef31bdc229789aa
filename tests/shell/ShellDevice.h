// ShellDevice.h: the device that the shell tests run the program on: started
// once per process with a private storage folder, the main window made by
// StartInstance, and a queue of steps the device's idle call plays (modal
// loops wait there).
#pragma once

#include <functional>
#include <string>

#include "platform/Window.h"

namespace shelltest {

// The storage folder of this run's device.
const std::string& StorageFolder();
// Steps run one per idle call, in order (each must post or send something).
void QueueIdleStep(std::function<void()> step);
int PendingIdleSteps();
// Dispatches everything pending, paint messages included.
void Pump();
RECT WindowRectOf(HWND hwnd);
// The main window's rectangle and the view height right after start-up.
RECT StartRect();
int StartViewHeight();
// reapplyFullScreen right after start-up: the first activation has set it.
int StartReapplyFlag();

}  // namespace shelltest
