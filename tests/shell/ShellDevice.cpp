// ShellDevice.cpp: the gtest environment that starts the device and the
// program's main window for the shell tests.
#include "tests/shell/ShellDevice.h"

#include <gtest/gtest.h>

#include <deque>

#include "platform/Device.h"
#include "platform/Resource.h"
#include "scene/View.h"
#include "shell/Frame.h"
#include "shell/ShellState.h"
#include "tests/support/TestDevice.h"

namespace shelltest {
namespace {

std::deque<std::function<void()>> idleSteps;
RECT startRect;
int startViewHeight;
int startReapply;

// Runs the next queued step; with none left, a modal loop would wait forever,
// so the test fails and the active dialog is told to end.
void Idle(void*) {
  if (!idleSteps.empty()) {
    auto step = idleSteps.front();
    idleSteps.pop_front();
    step();
    return;
  }
  ADD_FAILURE() << "the device went idle with no test step left";
  PostMessageW(GetActiveWindow(), WM_COMMAND, IDOK, 0);
}

class DeviceEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static std::string helpFolder = std::string(KELVOR_SOURCE_DIR) + "/resources/help";
    device::HostCallbacks host{};
    host.idle = Idle;
    std::string error;
    ASSERT_TRUE(testsupport::StartDevice(host, helpFolder.c_str(), &error)) << error;
    ASSERT_TRUE(StartInstance(InstanceOf(moduleResources), SW_SHOW));
    Pump();
    startRect = WindowRectOf(mainWindow);
    startViewHeight = viewHeight;
    startReapply = reapplyFullScreen;
  }
};

const auto* environment = ::testing::AddGlobalTestEnvironment(new DeviceEnvironment);

}  // namespace

const std::string& StorageFolder() { return testsupport::StorageFolder(); }
void QueueIdleStep(std::function<void()> step) { idleSteps.push_back(std::move(step)); }
int PendingIdleSteps() { return static_cast<int>(idleSteps.size()); }

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  UpdateWindow(mainWindow);
}

RECT WindowRectOf(HWND hwnd) {
  RECT r{};
  GetWindowRect(hwnd, &r);
  return r;
}

}  // namespace shelltest

namespace shelltest {
RECT StartRect() { return startRect; }
int StartViewHeight() { return startViewHeight; }
int StartReapplyFlag() { return startReapply; }
}  // namespace shelltest
