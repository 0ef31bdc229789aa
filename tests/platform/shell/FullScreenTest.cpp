// FullScreenTest.cpp: SHFullScreen hiding and showing the taskbar, the Start
// icon and the input-panel button for the window in front, re-evaluated when
// the foreground changes; SHHandleWMActivate's record.
#include "platform/shell/ShellInternal.h"
#include "tests/platform/shell/ShellFixture.h"

namespace shelltest {
namespace {

// Screen areas sampled by colour. The title band is 160 by 25, or 4000 pixels, so "more than half"
// below means over 2000 and leaves room for text drawn on the face.
constexpr RECT titleBand{40, 0, 200, 25};
constexpr RECT emblem{2, 2, 24, 24};
constexpr RECT panelBox{212, 295, 240, 320};

// Each test starts with an owner that has a one-button menu bar, because the input-panel button is
// drawn at that bar's right end. Results are judged by counting pixels of the colours that mark
// each part, not by asking windows whether they are visible.
class FullScreen : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Built once and shared by all tests of this fixture, since the resources never change.
    static Module resources = [] {
      Module m;
      Words menu;
      menu.W(0).W(0).W(MF_END).W(5).Text(u"Go");
      m.Add(RT_MENU, 1, menu.bytes);
      Words record;
      // Menu 1 and one button, then that button's image, command 5, state, style, caption string
      // 1, an unused word and its pop-up. 0xFFFF is -1, meaning no pop-up.
      record.W(1).W(1).W(I_IMAGENONE).W(5).W(TBSTATE_ENABLED).W(0).W(1).W(0).W(0xFFFF);
      m.Add(RT_RCDATA, 2, record.bytes);
      m.String(1, u"Go");
      return m;
    }();
    SHMENUBARINFO info{};
    info.cbSize = SHMENUBARINFO_SIZE;
    info.hwndParent = owner;
    info.nToolBarId = 2;
    info.hInstRes = resources.Instance();
    ASSERT_TRUE(SHCreateMenuBar(&info));
    bar = info.hwndMB;
  }
  HWND bar = nullptr;
  int Dark(const RECT& r) { return CountPixels(r, shell::DarkFace); }
  int Blue(const RECT& r) { return CountPixels(r, shell::EmblemBlue); }
  int Keys(const RECT& r) { return CountPixels(r, shell::DarkText); }
  static int Area(const RECT& r) { return (r.right - r.left) * (r.bottom - r.top); }
};

TEST_F(FullScreen, HidesAndShowsTheBarsOfTheWindowInFront) {
  EXPECT_GT(Dark(titleBand), Area(titleBand) / 2);
  EXPECT_GT(Blue(emblem), 50);
  EXPECT_GT(Keys(panelBox), 10);

  EXPECT_TRUE(SHFullScreen(owner, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON | SHFS_HIDESTARTICON));
  // Equality with the full area proves that no pixel of the taskbar is left, which a mere drop in
  // dark pixels would not.
  EXPECT_EQ(CountPixels(titleBand, OwnerColour), Area(titleBand)) << "what lies under the taskbar shows";
  EXPECT_EQ(Keys(panelBox), 0);
  EXPECT_FALSE(CaptionShown(L"ok"));

  EXPECT_TRUE(SHFullScreen(owner, SHFS_SHOWTASKBAR | SHFS_SHOWSIPBUTTON | SHFS_SHOWSTARTICON));
  EXPECT_GT(Dark(titleBand), Area(titleBand) / 2);
  EXPECT_GT(Blue(emblem), 50);
  EXPECT_GT(Keys(panelBox), 10);
}

TEST_F(FullScreen, EachSettingAlone) {
  SHFullScreen(owner, SHFS_HIDESTARTICON);
  EXPECT_EQ(Blue(emblem), 0);
  EXPECT_GT(Dark(titleBand), Area(titleBand) / 2) << "the taskbar itself stays";
  EXPECT_GT(Keys(panelBox), 10);
  // One call may show one part and hide another. The icon comes back while the panel button goes.
  SHFullScreen(owner, SHFS_SHOWSTARTICON | SHFS_HIDESIPBUTTON);
  EXPECT_GT(Blue(emblem), 50);
  EXPECT_EQ(Keys(panelBox), 0);
}

TEST_F(FullScreen, FollowsTheForegroundWindow) {
  SHFullScreen(owner, SHFS_HIDETASKBAR | SHFS_HIDESTARTICON);
  HWND other = MakeOwner(0, 0, 240, 320);
  extra.push_back(other);
  // The new window never called SHFullScreen, so it gets the bars. When the owner returns to the
  // front its settings apply again without a second call.
  SetForegroundWindow(other);
  EXPECT_GT(Dark(titleBand), Area(titleBand) / 2) << "another window in front has the taskbar";
  EXPECT_GT(Blue(emblem), 50);
  SetForegroundWindow(owner);
  EXPECT_EQ(Dark(titleBand), 0);
  // A push button beside the owner counts as the owner.
  HWND button =
      CreateWindowExW(0, L"BUTTON", L"+", BS_PUSHLIKE | WS_VISIBLE, 0, 300, 20, 20, owner, nullptr, nullptr, nullptr);
  extra.push_back(button);
  SetForegroundWindow(button);
  EXPECT_EQ(Dark(titleBand), 0);
  DestroyWindow(owner);
  EXPECT_GT(Dark(titleBand), Area(titleBand) / 2) << "settings go with their window";
}

TEST_F(FullScreen, PushButtonsBesideTheOwnerShowAboveTheBars) {
  // One button is visible from its creation and the other is shown later with ShowWindow, so both
  // ways of appearing are held to the same rule.
  auto button = [&](const wchar_t* caption, int x, int y, DWORD style) {
    HWND b =
        CreateWindowExW(0, L"BUTTON", caption, BS_PUSHLIKE | style, x, y, 20, 20, owner, nullptr, nullptr, nullptr);
    extra.push_back(b);
    return b;
  };
  HWND top = button(L"T", 0, 0, 0);
  button(L"B", 0, 300, WS_VISIBLE);
  ShowWindow(top, SW_SHOW);
  // Each face is the 20-pixel button less 2 pixels a side: 16 by 16, or 256 pixels. Asking for
  // more than 200 light ones leaves room for the letter.
  const RECT topFace{2, 2, 18, 18}, bottomFace{2, 302, 18, 318};
  EXPECT_GT(CountPixels(topFace, shell::LightFace), 200);
  EXPECT_GT(CountPixels(bottomFace, shell::LightFace), 200);
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  // Each step makes a bar appear again, when it could land on top of the buttons. The faces are
  // counted after every step.
  const Step steps[] = {
      {"menu bar hidden and shown",
       [&] {
         ShowWindow(bar, SW_HIDE);
         ShowWindow(bar, SW_SHOW);
       }},
      {"taskbar hidden and back",
       [&] {
         SHFullScreen(owner, SHFS_HIDETASKBAR);
         SHFullScreen(owner, SHFS_SHOWTASKBAR);
       }},
      {"another window in front and back",
       [&] {
         HWND other = MakeOwner(0, 0, 240, 320);
         SetForegroundWindow(other);
         DestroyWindow(other);
         SetForegroundWindow(owner);
       }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.run();
    EXPECT_GT(CountPixels(topFace, shell::LightFace), 200);
    EXPECT_GT(CountPixels(bottomFace, shell::LightFace), 200);
  }
  // This point also lies inside the Start icon's box, so it shows which of the two windows takes
  // the tap.
  Tap(10, 10);
  ASSERT_EQ(Commands(owner).size(), 1u);
  EXPECT_EQ(Commands(owner)[0].lParam, reinterpret_cast<LPARAM>(top)) << "the tap reaches the button, not the taskbar";
}

TEST(ActivateInfo, RefusesAWrongSizeAndKeepsThePanelPerWindow) {
  for (DWORD size : {0u, 11u, 13u, 36u}) {
    SHACTIVATEINFO info{};
    info.cbSize = size;
    info.fSipUp = 1;
    EXPECT_FALSE(SHHandleWMActivate(nullptr, WA_ACTIVE, 0, &info, 0)) << size;
    EXPECT_FALSE(SHHandleWMSettingChange(nullptr, SPI_SETSIPINFO, 0, &info)) << size;
    // A refused call must leave the record as it was: fActive still 0 and fSipUp still the 1 set
    // above.
    EXPECT_EQ(info.fActive, 0u);
    EXPECT_EQ(info.fSipUp, 1u);
  }
  EXPECT_FALSE(SHHandleWMActivate(nullptr, WA_ACTIVE, 0, nullptr, 0));

  SHACTIVATEINFO a{}, b{};
  a.cbSize = b.cbSize = SHACTIVATEINFO_SIZE;
  shell::SetPanelUp(true);
  // Losing activation stores the panel's current state in the window's own record. Gaining it puts
  // the panel back to what that record holds.
  EXPECT_TRUE(SHHandleWMActivate(nullptr, WA_INACTIVE, 0, &a, 0));
  EXPECT_EQ(a.fActive, 0u);
  EXPECT_EQ(a.fSipOnDeactivation, 1u);
  EXPECT_TRUE(SHHandleWMActivate(nullptr, WA_CLICKACTIVE, 0, &b, 0));
  EXPECT_EQ(b.fActive, 1u);
  // b was zeroed and has never been deactivated, so its record says down and the raised panel is
  // lowered.
  EXPECT_FALSE(shell::PanelUp()) << "b had the panel down";
  shell::SetPanelUp(true);
  EXPECT_TRUE(SHHandleWMSettingChange(nullptr, SPI_SETSIPINFO, 0, &b));
  EXPECT_EQ(b.fSipUp, 1u);
  EXPECT_TRUE(SHHandleWMActivate(nullptr, WA_INACTIVE, 0, &b, 0));
  // Lowered by hand, so that only a's record can bring the panel up on the next activation.
  shell::SetPanelUp(false);
  EXPECT_TRUE(SHHandleWMActivate(nullptr, WA_ACTIVE, 0, &a, 0));
  EXPECT_TRUE(shell::PanelUp()) << "a had the panel up when it lost activation";
  // The panel state is shared by the whole process and would otherwise carry over into later
  // tests.
  shell::SetPanelUp(false);
}

}  // namespace
}  // namespace shelltest
