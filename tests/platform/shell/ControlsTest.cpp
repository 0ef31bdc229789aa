// ControlsTest.cpp: push buttons (top-level beside their owner, or children)
// and their clicks, pressed look and caption; the static control's prefix
// and wrapping rules.
#include "platform/shell/ControlText.h"
#include "platform/shell/ShellInternal.h"
#include "tests/platform/shell/ShellFixture.h"

namespace shelltest {
namespace {

// Buttons made here are either top-level windows that the fixture's owner owns or children of it.
// The tests press them by screen position, then read the WM_COMMAND messages the owner received.
class PushButton : public ShellTest {
 protected:
  HWND MakeButton(const wchar_t* caption, DWORD style, int x, int y, int w, int h, HWND parent, int id) {
    // The menu argument carries the control id for a child button. Top-level buttons pass 0.
    HWND b = CreateWindowExW(0, L"BUTTON", caption, style, x, y, w, h, parent, reinterpret_cast<HMENU>(id), nullptr,
                             nullptr);
    extra.push_back(b);
    return b;
  }
};

TEST_F(PushButton, TopLevelButtonClicksReachItsOwnerWithItsHandle) {
  HWND button = MakeButton(L"Shuffle", BS_PUSHLIKE, 0, 100, 120, 20, owner, 0);
  ASSERT_NE(button, nullptr);
  // Without WS_VISIBLE the button exists but is hidden, and a caption search must miss it until
  // ShowWindow.
  EXPECT_FALSE(IsWindowVisible(button));
  EXPECT_FALSE(CaptionShown(L"Shuffle"));
  ShowWindow(button, SW_SHOW);
  EXPECT_EQ(GetForegroundWindow(), owner);
  POINT c;
  ASSERT_TRUE(CaptionShown(L"Shuffle", &c));
  // Nothing covers the button, so the point is its middle: 0 + 120/2 = 60 across and 100 + 20/2 =
  // 110 down.
  EXPECT_EQ(c.x, 60);
  EXPECT_EQ(c.y, 110);
  Tap(c.x, c.y);
  auto sent = Commands(owner);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].wParam, MAKEWPARAM(0, BN_CLICKED));
  EXPECT_EQ(sent[0].lParam, reinterpret_cast<LPARAM>(button));
  EXPECT_EQ(GetForegroundWindow(), owner) << "the tap leaves activation with the owner";
}

TEST_F(PushButton, ShowsItsPressedLookAndClicksOnlyWhenReleasedInside) {
  HWND button = MakeButton(L"+", BS_PUSHLIKE, 0, 300, 20, 20, owner, 0);
  ShowWindow(button, SW_SHOW);
  EXPECT_EQ(Pixel(2, 302), shell::LightFace);
  EXPECT_EQ(Pixel(0, 300), shell::DarkLine);
  Press(10, 310);
  EXPECT_EQ(Pixel(2, 302), shell::DarkFace);
  Move(60, 200);
  EXPECT_EQ(Pixel(2, 302), shell::LightFace) << "outside: raised again";
  EXPECT_EQ(CountReceived(owner, WM_MOUSEMOVE), 0) << "the button holds the capture";
  Release(60, 200);
  Pump();
  EXPECT_TRUE(Commands(owner).empty());
  // This press leaves at x = 40, past the right edge at 20, and comes back before the release. It
  // must count as one click, and the total stays 1 because the first press gave none.
  Press(10, 310);
  Move(40, 310);
  Move(12, 312);
  Release(12, 312);
  Pump();
  EXPECT_EQ(Commands(owner).size(), 1u);
}

TEST_F(PushButton, ChildButtonTellsItsParentItsIdAndADisabledOwnerHearsNothing) {
  HWND child = MakeButton(L"Go", WS_CHILD | WS_VISIBLE, 10, 100, 60, 20, owner, 7);
  Tap(40, 110);
  auto sent = Commands(owner);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].wParam, MAKEWPARAM(7, BN_CLICKED));
  EXPECT_EQ(sent[0].lParam, reinterpret_cast<LPARAM>(child));

  HWND top = MakeButton(L"Side", BS_PUSHLIKE | WS_VISIBLE, 150, 100, 60, 20, owner, 0);
  ASSERT_NE(top, nullptr);
  // Drops the child's click, so whatever is found later can only come from the second button.
  received.clear();
  EnableWindow(owner, FALSE);
  Tap(180, 110);
  EnableWindow(owner, TRUE);
  EXPECT_TRUE(Commands(owner).empty());
}

TEST(StaticText, PrefixesAreDroppedUnlessKept) {
  struct Case {
    const wchar_t* text;
    bool keep;
    const wchar_t* shown;
  };
  const Case cases[] = {
      {L"&File", false, L"File"}, {L"Fish && Chips", false, L"Fish & Chips"},
      {L"&File", true, L"&File"}, {L"A && B", true, L"A && B"},
      {L"end&", false, L"end"},   {L"", false, L""},
  };
  for (const Case& c : cases) {
    WCHAR out[32];
    shell::StripPrefixes(c.text, c.keep, out, 32);
    EXPECT_EQ(std::wstring(out), c.shown) << std::wstring(c.text).size();
  }
}

// A fixed five pixels per character makes the wrapping exact: "one two" is 35 pixels and fits in
// 40, while "one two three" is 65 and does not. At width 20 "three" needs 25, yet a word with no
// space in it stays whole.
int FivePixelsEach(void*, LPCWSTR, int length) { return length * 5; }

TEST(StaticText, WrapsAtSpacesWithinTheWidth) {
  struct Case {
    const wchar_t* text;
    int width;
    std::vector<std::wstring> lines;
  };
  const Case cases[] = {
      {L"one two three", 100, {L"one two three"}},        {L"one two three", 40, {L"one two", L"three"}},
      {L"one two three", 20, {L"one", L"two", L"three"}}, {L"unbreakable word", 10, {L"unbreakable", L"word"}},
      {L"first\nsecond", 200, {L"first", L"second"}},     {L"", 50, {}},
  };
  for (const Case& c : cases) {
    shell::LineSpan spans[8];
    int n = shell::WrapLines(c.text, c.width, FivePixelsEach, nullptr, spans, 8);
    std::vector<std::wstring> lines;
    // A span is an offset and a length into the source text, so the lines are rebuilt from there.
    // Empty text gives no spans at all.
    for (int i = 0; i < n; ++i) lines.emplace_back(c.text + spans[i].start, spans[i].length);
    EXPECT_EQ(lines, c.lines) << "width " << c.width;
  }
}

}  // namespace
}  // namespace shelltest
