// TaskbarClockTest.cpp: the taskbar's clock follows the device's time: when
// the queue waits for input after the minute changed, the clock is painted
// again, with nothing else happening; while the minute stays, the queue
// waits at once.
#include <cstdlib>

#include "platform/host/names/HostNames.h"
#include "platform/shell/ShellInternal.h"
#include "tests/platform/shell/ShellFixture.h"

namespace shelltest {
namespace {

constexpr RECT clockBand{150, 0, DeviceScreenWidth, 25};

class TaskbarClock : public ShellTest {
 protected:
  void TearDown() override {
    unsetenv(hostnames::clockVariable);
    shell::RefreshTaskbar();
    ShellTest::TearDown();
  }

  // The clock's pixels once the queue has run until it would wait.
  std::vector<DWORD> ClockPixels() {
    device::Compose();
    std::vector<DWORD> pixels;
    for (int y = clockBand.top; y < clockBand.bottom; ++y)
      for (int x = clockBand.left; x < clockBand.right; ++x)
        pixels.push_back(device::Screen()[y * DeviceScreenWidth + x]);
    return pixels;
  }

  // Runs the queue as a program's loop does, until the first wait for input.
  int WaitOnce() {
    int waits = 0;
    SetIdleSteps({[&] { ++waits, PostQuitMessage(0); }});
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0)) DispatchMessageW(&msg);
    return waits;
  }
};

TEST_F(TaskbarClock, ThePassingMinuteIsPaintedBeforeTheDeviceWaits) {
  setenv(hostnames::clockVariable, "10:00:30.000", 1);
  shell::RefreshTaskbar();
  Pump();
  const std::vector<DWORD> ten = ClockPixels();

  // The same minute: nothing to paint, the queue waits.
  setenv(hostnames::clockVariable, "10:00:59.999", 1);
  ASSERT_EQ(WaitOnce(), 1);
  EXPECT_EQ(ClockPixels(), ten);

  setenv(hostnames::clockVariable, "10:01:00.000", 1);
  Pump();  // a look at the queue that does not wait paints nothing
  EXPECT_EQ(ClockPixels(), ten);
  ASSERT_EQ(WaitOnce(), 1);
  const std::vector<DWORD> tenPastOne = ClockPixels();
  EXPECT_NE(tenPastOne, ten) << "the clock still shows 10:00";

  // The hour turns too; and back to the first time, the first picture.
  setenv(hostnames::clockVariable, "11:01:00.000", 1);
  ASSERT_EQ(WaitOnce(), 1);
  EXPECT_NE(ClockPixels(), tenPastOne);
  setenv(hostnames::clockVariable, "10:00:00.000", 1);
  ASSERT_EQ(WaitOnce(), 1);
  EXPECT_EQ(ClockPixels(), ten);
}

}  // namespace
}  // namespace shelltest
