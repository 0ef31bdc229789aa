// MenuBarTest.cpp: the menu bar built from a record and its menu: captions,
// plain and drop-down buttons, pop-up items, taps beside a pop-up, a
// disabled owner, and the records that are refused.
#include "platform/shell/ShellInternal.h"
#include "tests/platform/shell/ShellFixture.h"

namespace shelltest {
namespace {

constexpr int MenuId = 20, RecordId = 21;

// A menu template with five top-level entries: Open at index 0, Help, Info, Stop at index 3, and
// Zoom. A pop-up entry has no id word and is followed directly by its own items. The records below
// refer to pop-ups by these indexes, so changing the order here breaks them.
std::vector<uint8_t> TestMenu() {
  Words m;
  m.W(0).W(0);
  m.W(MF_POPUP).Text(u"Open");
  m.W(0).W(601).Text(u"First");
  // Placed between First and Second on purpose: it makes Second the item at index 2, which the row
  // arithmetic of a later test relies on.
  m.W(MF_GRAYED).W(603).Text(u"Greyed");
  // MF_END closes the level it stands in: here the pop-up of Open, on "Zoom" the whole menu.
  m.W(MF_END).W(602).Text(u"Second");
  m.W(0).W(620).Text(u"Help");
  m.W(0).W(621).Text(u"Info");
  m.W(MF_POPUP).Text(u"Stop");
  m.W(0).W(611).Text(u"Yes");
  m.W(MF_END).W(612).Text(u"No");
  m.W(MF_END).W(622).Text(u"Zoom");
  return m.bytes;
}

// One button of a record. The caption is a string id, and popup is the index of a top-level menu
// entry, or -1 for a plain button.
struct ButtonRow {
  int command, style, caption, popup;
};
constexpr ButtonRow testButtons[] = {
    {630, TBSTYLE_AUTOSIZE | TBSTYLE_DROPDOWN, 104, 0},
    {620, TBSTYLE_AUTOSIZE, 105, -1},
    {621, TBSTYLE_AUTOSIZE, 106, -1},
    {631, TBSTYLE_AUTOSIZE | TBSTYLE_DROPDOWN, 107, 3},
    {622, TBSTYLE_AUTOSIZE, 108, -1},
};

// The count written and the rows supplied are separate, so a record can promise more than it
// holds: count 5 with 2 rows is cut short. firstPopup replaces the first button's pop-up index,
// and 1 points it at Help, which has no pop-up.
Words Record(int menu, int count, int rows, int firstPopup = 0) {
  Words r;
  r.W(menu).W(count);
  for (int i = 0; i < rows; ++i) {
    // The rows repeat after five, which lets the record with nine buttons be complete and be
    // refused for its count alone.
    const ButtonRow& b = testButtons[i % 5];
    r.W(I_IMAGENONE).W(b.command).W(TBSTATE_ENABLED).W(b.style).W(b.caption).W(0);
    r.W(i == 0 ? firstPopup : b.popup);
  }
  return r;
}

// Holds one good record and menu beside the broken ones, made at first use and shared by all tests
// here. Tests choose a record by its id through Info.
Module& Resources() {
  static Module m = [] {
    Module made;
    made.Add(RT_MENU, MenuId, TestMenu());
    made.Add(RT_RCDATA, RecordId, Record(MenuId, 5, 5).bytes);
    made.String(104, u"Open");
    made.String(105, u"Help");
    made.String(106, u"Info");
    made.String(107, u"Stop");
    made.String(108, u"Zoom");
    // Refused records and a truncated menu.
    made.Add(RT_RCDATA, 30, Record(MenuId, 0, 0).bytes);
    made.Add(RT_RCDATA, 31, Record(MenuId, 9, 9).bytes);
    made.Add(RT_RCDATA, 32, Record(MenuId, 5, 2).bytes);
    made.Add(RT_RCDATA, 33, Record(MenuId, 5, 5, 1).bytes);
    made.Add(RT_RCDATA, 34, Record(99, 5, 5).bytes);
    std::vector<uint8_t> cut = TestMenu();
    // The five bytes come off the last caption, so the text of "Zoom" has lost its end.
    cut.resize(cut.size() - 5);
    made.Add(RT_MENU, 40, cut);
    made.Add(RT_RCDATA, 35, Record(40, 5, 5).bytes);
    // A single word with the value 5. A record needs at least two, the menu id and the count.
    made.Add(RT_RCDATA, 36, std::vector<uint8_t>{5, 0});
    return made;
  }();
  return m;
}

SHMENUBARINFO Info(HWND owner, UINT id) {
  SHMENUBARINFO info{};
  info.cbSize = SHMENUBARINFO_SIZE;
  info.hwndParent = owner;
  info.nToolBarId = id;
  info.hInstRes = Resources().Instance();
  return info;
}

class MenuBar : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    SHMENUBARINFO info = Info(owner, RecordId);
    ASSERT_TRUE(SHCreateMenuBar(&info));
    bar = info.hwndMB;
    ASSERT_NE(bar, nullptr);
    // Messages caused by creating the bar are handled and then dropped, so each test counts only
    // its own.
    Pump();
    received.clear();
  }
  // The ids in the order the owner received them. They pile up until received is cleared, so some
  // tests expect earlier ids in the list as well.
  std::vector<int> CommandIds() {
    std::vector<int> ids;
    for (const Sent& s : Commands(owner)) ids.push_back(LOWORD(s.wParam));
    return ids;
  }
  HWND bar = nullptr;
};

TEST_F(MenuBar, SitsAtTheBottomOwnedByItsOwnerWithEveryCaptionLeftToRight) {
  RECT r;
  GetWindowRect(bar, &r);
  EXPECT_EQ(r.left, 0);
  // The bar is 26 pixels high at the foot of the screen: 320 - 26 = 294.
  EXPECT_EQ(r.top, 294);
  EXPECT_EQ(r.right, 240);
  EXPECT_EQ(r.bottom, 320);
  EXPECT_EQ(GetWindow(bar, GW_OWNER), owner);
  EXPECT_EQ(GetForegroundWindow(), owner);
  // Starts left of the screen, so the first caption passes and each later one must lie further
  // right.
  int lastX = -1;
  for (const wchar_t* caption : {L"Open", L"Help", L"Info", L"Stop", L"Zoom"}) {
    POINT p;
    ASSERT_TRUE(CaptionShown(caption, &p));
    EXPECT_GT(p.x, lastX);
    EXPECT_GE(p.y, 294);
    lastX = p.x;
  }
  // A light bar under a one-pixel line, with dark captions and the panel button.
  EXPECT_EQ(Pixel(120, 294), shell::LightLine);
  EXPECT_GT(CountPixels(RECT{0, 295, 212, 320}, shell::DarkText), 20);
  EXPECT_GT(CountPixels(RECT{212, 295, 240, 320}, shell::DarkText), 10);
}

TEST_F(MenuBar, PlainButtonsSendTheirCommandAndKeepActivation) {
  TapCaption(L"Help");
  TapCaption(L"Zoom");
  EXPECT_EQ(CommandIds(), (std::vector<int>{620, 622}));
  EXPECT_EQ(GetForegroundWindow(), owner);
}

TEST_F(MenuBar, DropDownOpensItsPopupAboveTheBarAndAnItemSendsItsId) {
  EXPECT_FALSE(CaptionShown(L"First"));
  TapCaption(L"Open");
  POINT first, second;
  ASSERT_TRUE(CaptionShown(L"First", &first));
  ASSERT_TRUE(CaptionShown(L"Second", &second));
  EXPECT_LT(first.y, second.y);
  EXPECT_LT(second.y, 294);
  EXPECT_FALSE(CaptionShown(L"Yes"));
  EXPECT_TRUE(CommandIds().empty()) << "the drop-down button itself sends nothing";
  POINT open;
  ASSERT_TRUE(CaptionShown(L"Open", &open));
  // Eight pixels either side of the caption's middle stays within the button, and row 296 is below
  // the bar's top line.
  const RECT openBox{open.x - 8, 296, open.x + 8, 320};
  EXPECT_GT(CountPixels(openBox, shell::DarkFace), 0) << "the open drop-down is drawn pressed";
  Tap(second.x, second.y);
  EXPECT_EQ(CommandIds(), (std::vector<int>{602}));
  EXPECT_FALSE(CaptionShown(L"Second")) << "the pop-up closes";
  EXPECT_EQ(CountPixels(openBox, shell::DarkFace), 0) << "and its button is drawn released again";

  TapCaption(L"Stop");
  TapCaption(L"Yes");
  // 602 is still there from the first pop-up. 631, the command in Stop's own row, never appears.
  EXPECT_EQ(CommandIds(), (std::vector<int>{602, 611}));
}

TEST_F(MenuBar, APressSlidOntoAnotherButtonRunsNothing) {
  POINT help, info, zoom, open;
  ASSERT_TRUE(CaptionShown(L"Help", &help));
  ASSERT_TRUE(CaptionShown(L"Info", &info));
  ASSERT_TRUE(CaptionShown(L"Zoom", &zoom));
  ASSERT_TRUE(CaptionShown(L"Open", &open));
  // Slides between neighbours and distant buttons, in both directions, and both onto and off a
  // drop-down.
  const struct { POINT from, to; } slides[] = {{help, info}, {help, zoom}, {zoom, help}, {help, open}, {open, help}};
  for (const auto& slide : slides) {
    Press(slide.from.x, slide.from.y);
    Move(slide.to.x, slide.to.y);
    Release(slide.to.x, slide.to.y);
    Pump();
  }
  // Checked once after all five slides, since nothing clears the list in between.
  EXPECT_TRUE(CommandIds().empty());
  EXPECT_FALSE(CaptionShown(L"First")) << "a press slid onto a drop-down opened it";
  // Slid away and back, the press is the button's own again.
  Press(help.x, help.y);
  Move(zoom.x, zoom.y);
  Move(help.x, help.y);
  Release(help.x, help.y);
  Pump();
  EXPECT_EQ(CommandIds(), (std::vector<int>{620}));
}

// Dark columns of the bar's row y from x on: a pressed button's box.
int DarkRun(int y, int* first) {
  // Stops before column 212, where the input-panel button begins. With no dark column, first stays
  // -1 and the count is 0.
  int n = 0;
  *first = -1;
  for (int x = 0; x < 212; ++x)
    if (Pixel(x, y) == shell::DarkFace) {
      if (*first < 0) *first = x;
      ++n;
    }
  return n;
}

// A press is drawn on its button while the stylus stays on it, and drawn
// let go as soon as the stylus leaves it, before the release.
TEST_F(MenuBar, APressedButtonLeftByTheStylusIsDrawnUnpressedBeforeTheRelease) {
  POINT help;
  ASSERT_TRUE(CaptionShown(L"Help", &help));
  int first = -1;
  EXPECT_EQ(DarkRun(help.y, &first), 0);
  Press(help.x, help.y);
  EXPECT_GT(DarkRun(help.y, &first), 10) << "the press is not drawn";
  // Row 200 is well above the bar, which begins at 294, so the stylus is off the button although
  // its column has not changed.
  Move(help.x, 200);
  EXPECT_EQ(DarkRun(help.y, &first), 0) << "still drawn pressed with the stylus off the button";
  Move(help.x, help.y);
  EXPECT_GT(DarkRun(help.y, &first), 10) << "not drawn pressed again back on the button";
  Move(help.x, 200);
  Release(help.x, 200);
  Pump();
  EXPECT_TRUE(CommandIds().empty());
}

// A button's box runs from its first column to the next one's: a tap on
// the first column of the second button is that button's, the column
// before it the first button's.
TEST_F(MenuBar, TheFirstColumnOfTheSecondButtonIsThatButtons) {
  POINT help;
  ASSERT_TRUE(CaptionShown(L"Help", &help));
  // This press only serves to make the button's box visible, so that its left column can be read.
  // It is let go above the bar and sends no command.
  Press(help.x, help.y);
  int first = -1;
  ASSERT_GT(DarkRun(help.y, &first), 10);
  Move(help.x, 200);
  Release(help.x, 200);
  Pump();
  // Guards the tap at first - 1 below, which needs a column to the left.
  ASSERT_GT(first, 0);
  Tap(first, help.y);
  EXPECT_EQ(CommandIds(), (std::vector<int>{620}));
  EXPECT_FALSE(CaptionShown(L"First"));
  // Open is the leftmost button and a drop-down, so a tap that belongs to it opens its pop-up and
  // sends no command.
  Tap(first - 1, help.y);
  EXPECT_TRUE(CaptionShown(L"First")) << "the column before is not the first button's";
}

TEST_F(MenuBar, ATapOnTheTopOrBottomRowOfAnItemPicksThatItem) {
  const struct {
    const wchar_t *button, *item;
    int index;  // of the item in its pop-up
    int id;
  } items[] = {
      {L"Open", L"First", 0, 601}, {L"Open", L"Second", 2, 602}, {L"Stop", L"Yes", 0, 611}, {L"Stop", L"No", 1, 612}};
  // Item n begins 1 + n * 22 rows below the pop-up's top. The last row of Second, index 2, is 1 +
  // 44 + 21 = 66 rows down; one row further would be outside the item.
  constexpr int ItemRows = 22;  // below the pop-up's one-pixel frame
  for (const auto& item : items) {
    for (int row : {0, ItemRows - 1}) {
      SCOPED_TRACE(testing::Message() << "row " << row << " of item " << item.index);
      TapCaption(item.button);
      // An open pop-up holds the capture, which is how the test gets its handle.
      HWND popup = GetCapture();
      ASSERT_NE(popup, nullptr);
      RECT box;
      GetWindowRect(popup, &box);
      POINT centre;
      ASSERT_TRUE(CaptionShown(item.item, &centre));
      received.clear();
      Tap(centre.x, box.top + 1 + item.index * ItemRows + row);
      EXPECT_EQ(CommandIds(), (std::vector<int>{item.id}));
    }
  }
}

TEST_F(MenuBar, ATapBesideThePopupClosesItAndReachesNothing) {
  auto caption = [](const wchar_t* text) {
    POINT p{-1, -1};
    EXPECT_TRUE(CaptionShown(text, &p));
    return p;
  };
  struct Case {
    const char* name;
    std::function<POINT()> where;
  };
  const Case cases[] = {
      {"on the owner",
       [] {
         return POINT{120, 150};
       }},
      {"on the taskbar",
       [] {
         return POINT{120, 10};
       }},
      {"on another bar button", [&] { return caption(L"Help"); }},
      {"on a greyed item",
       [&] {
         // A greyed item cannot be found by its caption, so its place is worked out: one item
         // height of 22 pixels below First.
         return POINT{caption(L"First").x, caption(L"First").y + 22};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TapCaption(L"Open");
    ASSERT_TRUE(CaptionShown(L"First"));
    EXPECT_FALSE(CaptionShown(L"Greyed")) << "a greyed item is not offered";
    // Worked out while the pop-up is open, because the greyed case needs the position of First.
    POINT at = c.where();
    received.clear();
    Tap(at.x, at.y);
    EXPECT_FALSE(CaptionShown(L"First"));
    EXPECT_TRUE(Commands(owner).empty());
    EXPECT_EQ(CountReceived(owner, WM_LBUTTONDOWN), 0);
  }
  // Tapping the open drop-down again closes it too.
  TapCaption(L"Stop");
  // The second tap only closes the pop-up. If it also counted as a press of the button, the pop-up
  // would open again.
  TapCaption(L"Stop");
  EXPECT_FALSE(CaptionShown(L"Yes"));
  EXPECT_TRUE(Commands(owner).empty());
}

TEST_F(MenuBar, ASecondPressLetsTheHeldButtonGoAndGoesWhereItWouldHave) {
  POINT help, zoom;
  ASSERT_TRUE(CaptionShown(L"Help", &help));
  ASSERT_TRUE(CaptionShown(L"Zoom", &zoom));
  const RECT helpBox{help.x - 6, 296, help.x + 6, 320};
  Press(help.x, help.y);
  Pump();
  // The bar holds the stylus as long as the button is pressed, the state the second press has to
  // end.
  ASSERT_EQ(GetCapture(), bar);
  ASSERT_GT(CountPixels(helpBox, shell::DarkFace), 0);
  // Elsewhere: the owner gets the press and the bar lets the stylus go.
  Press(120, 150);
  Release(120, 150);
  Pump();
  // The second press is not swallowed: the owner gets it once, as it would have if Help had not
  // been held.
  EXPECT_EQ(CountReceived(owner, WM_LBUTTONDOWN), 1);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(CountPixels(helpBox, shell::DarkFace), 0) << "Help is drawn released";
  EXPECT_TRUE(CommandIds().empty());
  // On another of its buttons: that one is pressed, and acts when released.
  Press(help.x, help.y);
  // No release comes between the two presses. Help is dropped without a command, and only Zoom's
  // 622 is sent.
  Press(zoom.x, zoom.y);
  Release(zoom.x, zoom.y);
  Pump();
  EXPECT_EQ(CommandIds(), (std::vector<int>{622}));
  // An open pop-up keeps its own rule: a press beside it closes it and
  // reaches nothing, and the stylus is free again.
  TapCaption(L"Open");
  POINT first;
  ASSERT_TRUE(CaptionShown(L"First", &first));
  received.clear();
  Press(first.x, first.y);
  // The first press was on an item and was never released, so neither 601 nor a press on the owner
  // may come of it.
  Press(120, 150);
  Release(120, 150);
  Pump();
  EXPECT_FALSE(CaptionShown(L"First"));
  EXPECT_EQ(CountReceived(owner, WM_LBUTTONDOWN), 0);
  EXPECT_EQ(GetCapture(), nullptr);
  // Shows that the bar still works after the interrupted pop-up.
  TapCaption(L"Help");
  EXPECT_EQ(CommandIds(), (std::vector<int>{620}));
}

TEST_F(MenuBar, ADisabledOwnerGetsNothingFromItsBar) {
  EnableWindow(owner, FALSE);
  TapCaption(L"Help");
  TapCaption(L"Open");
  // A drop-down must not even open while the owner is disabled, since its items would have nobody
  // to report to.
  EXPECT_FALSE(CaptionShown(L"First"));
  EnableWindow(owner, TRUE);
  EXPECT_TRUE(Commands(owner).empty());
}

TEST_F(MenuBar, HidesShowsAndGoesWithItsOwner) {
  ShowWindow(bar, SW_HIDE);
  EXPECT_FALSE(CaptionShown(L"Help"));
  // The point lies inside the bar's area, so the owner's colour there shows that the bar is really
  // gone from the screen.
  EXPECT_EQ(Pixel(120, 300), OwnerColour);
  ShowWindow(bar, SW_SHOW);
  EXPECT_TRUE(CaptionShown(L"Help"));
  EXPECT_EQ(GetForegroundWindow(), owner);
  // The pop-up is opened first, so that destroying the bar has one to take along.
  TapCaption(L"Open");
  DestroyWindow(bar);
  EXPECT_FALSE(IsWindow(bar));
  EXPECT_FALSE(CaptionShown(L"Help"));
  EXPECT_FALSE(CaptionShown(L"First")) << "the pop-up goes with its bar";
}

TEST_F(MenuBar, RefusesMissingOrMalformedRecords) {
  struct Case {
    const char* name;
    UINT id;
    DWORD cbSize;
  };
  const Case cases[] = {
      {"no such record", 29, SHMENUBARINFO_SIZE},
      {"no buttons", 30, SHMENUBARINFO_SIZE},
      {"too many buttons", 31, SHMENUBARINFO_SIZE},
      {"cut short", 32, SHMENUBARINFO_SIZE},
      {"pop-up names a plain item", 33, SHMENUBARINFO_SIZE},
      {"menu missing", 34, SHMENUBARINFO_SIZE},
      {"menu cut short", 35, SHMENUBARINFO_SIZE},
      {"record of one word", 36, SHMENUBARINFO_SIZE},
      {"wrong record size", RecordId, SHMENUBARINFO_SIZE - 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SHMENUBARINFO info = Info(owner, c.id);
    info.cbSize = c.cbSize;
    // A handle that is not null beforehand, so that a refusal can be seen to clear it. With a
    // wrong cbSize only the refusal itself is checked.
    info.hwndMB = reinterpret_cast<HWND>(1);
    EXPECT_FALSE(SHCreateMenuBar(&info));
    if (c.cbSize == SHMENUBARINFO_SIZE) {
      EXPECT_EQ(info.hwndMB, nullptr);
    }
  }
}

}  // namespace
}  // namespace shelltest
