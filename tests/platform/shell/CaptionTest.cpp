// CaptionTest.cpp: finding a control by its caption, as the host's scripts
// do: only where the control is on top, at the middle of what shows of it.
#include "platform/shell/ShellInternal.h"
#include "tests/platform/shell/ShellFixture.h"

namespace shelltest {
namespace {

class CaptionSearch : public ShellTest {
 protected:
  HWND Button(const wchar_t* caption, int x, int y, int w, int h) {
    HWND b =
        CreateWindowExW(0, L"BUTTON", caption, BS_PUSHLIKE | WS_VISIBLE, x, y, w, h, owner, nullptr, nullptr, nullptr);
    extra.push_back(b);
    Pump();  // shown buttons take their place on top
    return b;
  }
};

TEST_F(CaptionSearch, FindsOnlyWhatShowsAndPointsInsideIt) {
  HWND underButton = Button(L"Under", 0, 100, 120, 20);
  Button(L"Hidden", 50, 100, 20, 10);
  Button(L"Over", 40, 95, 40, 30);  // covers the middle of Under and all of Hidden
  POINT over;
  ASSERT_TRUE(CaptionShown(L"Over", &over));
  EXPECT_EQ(over.x, 60);
  EXPECT_EQ(over.y, 110);
  EXPECT_FALSE(CaptionShown(L"Hidden"));

  // What shows of Under is two pieces, 0..39 and 80..119: the point is the
  // middle of the first, not under Over.
  POINT under;
  ASSERT_TRUE(CaptionShown(L"Under", &under));
  EXPECT_EQ(under.x, 20);
  EXPECT_EQ(under.y, 110);
  received.clear();
  Tap(under.x, under.y);
  auto sent = Commands(owner);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].lParam, reinterpret_cast<LPARAM>(underButton)) << "the tap reached Under";
}

}  // namespace
}  // namespace shelltest
