// DialogTest.cpp: modal dialogs from binary templates: the controls made,
// the loop that keeps the owner painting but deaf to input, the end only
// through EndDialog (the taskbar's "ok" among the ways to ask for it), a
// quit during the loop, and the full-screen form of SHInitDialog.
#include "platform/shell/DialogTemplate.h"
#include "platform/shell/ShellInternal.h"
#include "tests/platform/shell/ShellFixture.h"

namespace shelltest {
namespace {

// DS_SETFONT means that a point size and a face name follow the title, so the template below has
// to write both.
constexpr DWORD DialogStyle = WS_POPUP | WS_CAPTION | DS_SETFONT;

// A template: title, font, and a static text (id -1), an icon that does not
// exist (ordinal 77, id -1) and a child push button (id 42).
std::vector<uint8_t> Template(DWORD exStyle, const char16_t* title) {
  // The header holds both styles, the item count of 3, then position and size in dialog units. The
  // two zero words of the next line stand for no menu and the default dialog class.
  Words t;
  t.D(DialogStyle).D(exStyle).W(3).W(0).W(0).W(100).W(60);
  t.W(0).W(0).Text(title).W(8).Text(u"System");
  // Each item starts on a four-byte boundary, hence Align before every one. The id 0xFFFF reads
  // back from the control as -1.
  t.Align().D(WS_CHILD | WS_VISIBLE | SS_NOPREFIX).D(0).W(30).W(4).W(60).W(10).W(0xFFFF);
  // 0xFFFF says that an atom follows in place of a class name: 0x0082 is the static control,
  // 0x0080 the button. The closing word is the size of the item's extra data, none here.
  t.W(0xFFFF).W(0x0082).Text(u"Hello & welcome").W(0);
  t.Align().D(WS_CHILD | WS_VISIBLE | SS_ICON).D(0).W(4).W(4).W(20).W(20).W(0xFFFF);
  t.W(0xFFFF).W(0x0082).W(0xFFFF).W(77).W(0);
  t.Align().D(WS_CHILD | WS_VISIBLE).D(0).W(30).W(30).W(50).W(14).W(42);
  // Two bytes of extra data follow the button, so the reader also meets an item whose size word is
  // not zero.
  t.W(0xFFFF).W(0x0080).Text(u"Press").W(2).W(0xABCD);
  return t.bytes;
}

// The dialog procedure is a plain function with no access to the fixture, so it leaves what it saw
// here for the test. The record has to be reset before each run, or commands from an earlier
// dialog would be counted again.
struct Seen {
  HWND dialog = nullptr;
  LPARAM init = 0;
  std::vector<int> commands;
  DWORD initFlags = 0;  // SHInitDialog flags to apply at WM_INITDIALOG
};
Seen seen;

// Only IDOK ends the dialog, with result 5. Other commands are recorded and otherwise ignored,
// which is how a test can tell a request to close from a real end.
BOOL CALLBACK TestDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    seen.dialog = dialog;
    seen.init = lParam;
    if (seen.initFlags) {
      SHINITDLGINFO info{SHIDIM_FLAGS, dialog, seen.initFlags};
      SHInitDialog(&info);
    }
    return TRUE;
  }
  if (message == WM_COMMAND) {
    seen.commands.push_back(LOWORD(wParam));
    if (LOWORD(wParam) == IDOK) EndDialog(dialog, 5);
    return TRUE;
  }
  return FALSE;
}

class Dialog : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // 26 + 268 = 294, the row where a 26-pixel menu bar at the foot of a 320-pixel screen begins.
    MoveWindow(owner, 0, 26, 240, 268, FALSE);  // between the taskbar and a menu bar
    seen = Seen{};
  }
  // Blocks until the dialog ends, so anything a test wants to do meanwhile must be handed to
  // SetIdleSteps first. The 1234 comes back as the lParam of WM_INITDIALOG.
  INT_PTR Run(DWORD exStyle, const char16_t* title = u"Options") {
    module.Add(RT_DIALOG, 1, Template(exStyle, title));
    // The newest blob is taken by position and not by id, because a test may call Run several
    // times and add id 1 each time.
    auto* t = reinterpret_cast<const DLGTEMPLATE*>(module.blobs.back().data());
    return DialogBoxIndirectParamW(module.Instance(), t, owner, TestDialogProc, 1234);
  }
  Module module;
};

TEST_F(Dialog, RunsModallyUntilItsProcedureEndsIt) {
  int paintsDuringLoop = -1;
  bool ownerEnabledDuringLoop = true;
  SetIdleSteps({
      [&] {
        ownerEnabledDuringLoop = IsWindowEnabled(owner);
        EXPECT_EQ(GetForegroundWindow(), seen.dialog);
        EXPECT_EQ(GetWindow(seen.dialog, GW_OWNER), owner);
        received.clear();
        Press(200, 250);  // the owner, beside the dialog
        Release(200, 250);
        InvalidateRect(owner, nullptr, TRUE);
        // The close is only posted here. The next step looks at what became of it once the loop
        // has handled it.
        PostMessageW(seen.dialog, WM_CLOSE, 0, 0);
      },
      [&] {
        // Counted while the dialog is still up, so a repaint caused by its going away cannot
        // satisfy the check.
        paintsDuringLoop = CountReceived(owner, WM_PAINT);
        EXPECT_TRUE(IsWindowVisible(seen.dialog)) << "a close asks the procedure to cancel, which it ignores";
        POINT ok;
        ASSERT_TRUE(CaptionShown(L"ok", &ok));
        // Above row 26 means the button is on the taskbar, not in the dialog.
        EXPECT_LT(ok.y, 26);
        Press(ok.x, ok.y);
        Release(ok.x, ok.y);
      },
  });
  EXPECT_EQ(Run(WS_EX_CAPTIONOKBTN), 5);
  EXPECT_FALSE(IdleStepsRanOut());
  EXPECT_EQ(seen.init, 1234);
  // The close arrives first as IDCANCEL and leaves the dialog open, then the tap on "ok" arrives
  // as IDOK and ends it.
  EXPECT_EQ(seen.commands, (std::vector<int>{IDCANCEL, IDOK}));
  EXPECT_FALSE(ownerEnabledDuringLoop);
  EXPECT_GE(paintsDuringLoop, 1) << "the owner keeps painting";
  EXPECT_EQ(CountReceived(owner, WM_LBUTTONDOWN), 0);
  EXPECT_EQ(CountReceived(owner, WM_LBUTTONUP), 0);
  EXPECT_FALSE(IsWindow(seen.dialog));
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetForegroundWindow(), owner);
  EXPECT_FALSE(CaptionShown(L"ok"));
}

TEST_F(Dialog, MakesItsControlsFromTheTemplate) {
  RECT dialogRect{}, textRect{}, buttonRect{}, iconRect{};
  HWND text = nullptr;
  // Everything is measured inside the step, because the dialog and its controls no longer exist
  // once Run returns.
  SetIdleSteps({[&] {
    HWND d = seen.dialog;
    GetWindowRect(d, &dialogRect);
    HWND button = GetDlgItem(d, 42);
    ASSERT_NE(button, nullptr);
    GetWindowRect(button, &buttonRect);
    for (HWND c = GetWindow(d, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      EXPECT_EQ(GetDlgCtrlID(c) == 42, c == button);
      DWORD style = static_cast<DWORD>(GetWindowLongW(c, GWL_STYLE));
      if (c == button) continue;
      EXPECT_EQ(GetDlgCtrlID(c), -1);
      // The low five bits of a static control's style hold its type, which tells the icon from the
      // text although both have id -1.
      if ((style & 0x1F) == SS_ICON) GetWindowRect(c, &iconRect);
      else text = c, GetWindowRect(c, &textRect);
    }
    WCHAR caption[32];
    GetWindowTextW(d, caption, 32);
    EXPECT_EQ(std::wstring(caption), L"Options");
    EXPECT_TRUE(CaptionShown(L"Press"));
    // The static's text shows in dark ink; the missing icon shows nothing.
    EXPECT_GT(CountPixels(textRect, shell::DarkText), 10);
    // The count must equal the whole area: every pixel of the icon's box is plain paper.
    EXPECT_EQ(CountPixels(iconRect, shell::PaperFace),
              (iconRect.right - iconRect.left) * (iconRect.bottom - iconRect.top));
    EndDialog(d, 3);
    // EndDialog is called here from outside the dialog procedure. The empty message gives the loop
    // something to fetch, so that it comes round and sees the end.
    PostMessageW(d, WM_NULL, 0, 0);
  }});
  EXPECT_EQ(Run(0), 3);
  ASSERT_NE(text, nullptr);
  // Dialog units: x by a quarter and y by an eighth of the font's cell; an
  // 8-point template gets the device's 13-pixel dialog font.
  HDC probe = CreateCompatibleDC(nullptr);
  SelectObject(probe, CreateFontW(13, FW_NORMAL));
  TEXTMETRICW tm{};
  GetTextMetricsW(probe, &tm);
  DeleteDC(probe);
  // With an average character width of 6, for example, 100 units become 100 * 6 / 4 = 150 pixels.
  // The product is taken before the division, so rounding down happens once.
  EXPECT_EQ(dialogRect.right - dialogRect.left, 100 * tm.tmAveCharWidth / 4);
  EXPECT_EQ(dialogRect.bottom - dialogRect.top, 60 * tm.tmHeight / 8);
  // The offset is measured from the dialog's outer corner and is still exactly 30 units, so no
  // frame or caption band shifts the controls.
  EXPECT_EQ(buttonRect.left - dialogRect.left, 30 * tm.tmAveCharWidth / 4);
  EXPECT_EQ(buttonRect.top - dialogRect.top, 30 * tm.tmHeight / 8);
  EXPECT_EQ(buttonRect.bottom - buttonRect.top, 14 * tm.tmHeight / 8);
}

TEST_F(Dialog, AQuitDuringTheLoopEndsItAndIsPostedAgain) {
  SetIdleSteps({[] { PostQuitMessage(7); }});
  // The result is 0, not the quit code. The code 7 travels on in the WM_QUIT that is posted again
  // for the outer loop.
  EXPECT_EQ(Run(0), 0);
  EXPECT_FALSE(IsWindow(seen.dialog));
  EXPECT_TRUE(IsWindowEnabled(owner));
  MSG msg{};
  EXPECT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
  EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(Dialog, FullScreenFormWithTheDoneButtonOnTheTaskbar) {
  struct Case {
    const char* name;
    DWORD exStyle, initFlags;
    bool ok;
    RECT rect;
  };
  // An empty rectangle means the case does not check placement: its right edge is 0 and the
  // comparison below is skipped.
  const Case cases[] = {
      {"full screen with done",
       0,
       SHIDIF_DONEBUTTON | SHIDIF_SIZEDLGFULLSCREEN | SHIDIF_SIPDOWN,
       true,
       {0, 26, 240, 320}},
      {"caption ok alone", WS_EX_CAPTIONOKBTN, 0, true, {}},
      {"neither", 0, SHIDIF_SIZEDLGFULLSCREEN, false, {0, 26, 240, 320}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    seen = Seen{};
    seen.initFlags = c.initFlags;
    // The panel is raised before every case, since the first one lowers it and SHIDIF_SIPDOWN
    // shows no effect on a panel already down.
    shell::SetPanelUp(true);
    RECT rect{};
    bool ok = false;
    int titleInk = 0;
    SetIdleSteps({[&] {
      GetWindowRect(seen.dialog, &rect);
      ok = CaptionShown(L"ok");
      titleInk = CountPixels(RECT{30, 0, 150, 25}, shell::LightText);
      EndDialog(seen.dialog, 1);
      PostMessageW(seen.dialog, WM_NULL, 0, 0);
    }});
    EXPECT_EQ(Run(c.exStyle, u"Wide Title"), 1);
    EXPECT_EQ(ok, c.ok);
    EXPECT_GT(titleInk, 20) << "the dialog's title is on the taskbar";
    if (c.rect.right) {
      EXPECT_EQ(rect.left, c.rect.left);
      EXPECT_EQ(rect.top, c.rect.top);
      EXPECT_EQ(rect.right, c.rect.right);
      EXPECT_EQ(rect.bottom, c.rect.bottom);
    }
    EXPECT_EQ(shell::PanelUp(), !(c.initFlags & SHIDIF_SIPDOWN));
  }
}

TEST(DialogTemplate, ReadsNamesOrdinalsAlignmentAndExtraBytes) {
  Words t;
  // No DS_SETFONT this time, so the items follow the title directly. The x of 0xFFFE is a signed
  // word and must read as -2.
  t.D(WS_POPUP).D(0x12345678).W(2).W(0xFFFE).W(3).W(50).W(40);
  t.W(0xFFFF).W(9).Text(u"MyClass").Text(u"Title");  // no DS_SETFONT: no font fields
  t.Align().D(WS_CHILD | 5).D(7).W(1).W(2).W(3).W(4).W(0xFFFF);
  // Three extra bytes leave the length odd, so the second item is found only if the reader skips
  // them and then rounds up to the next four-byte boundary.
  t.Text(u"Custom").W(0xFFFF).W(300).W(3).W(0x0201).bytes.push_back(3);
  t.Align().D(WS_CHILD).D(0).W(5).W(6).W(7).W(8).W(9);
  t.W(0xFFFF).W(0x0080).W(0).W(0);
  shell::DialogSpec spec{};
  ASSERT_TRUE(shell::ReadDialogTemplate(t.bytes.data(), static_cast<DWORD>(t.bytes.size()), &spec));
  EXPECT_EQ(spec.exStyle, 0x12345678u);
  EXPECT_EQ(spec.x, -2);
  EXPECT_EQ(std::wstring(spec.className), L"MyClass");
  EXPECT_EQ(std::wstring(spec.title), L"Title");
  EXPECT_FALSE(spec.hasFont);
  ASSERT_EQ(spec.itemCount, 2);
  const shell::DialogItemSpec& a = spec.items[0];
  EXPECT_EQ(a.style, static_cast<DWORD>(WS_CHILD | 5));
  EXPECT_EQ(a.exStyle, 7u);
  // The reader keeps the raw unsigned word; -1 is what the finished control reports.
  EXPECT_EQ(a.id, 0xFFFF);
  EXPECT_EQ(std::wstring(a.className), L"Custom");
  EXPECT_TRUE(a.titleIsOrdinal);
  EXPECT_EQ(a.titleOrdinal, 300);
  const shell::DialogItemSpec& b = spec.items[1];
  EXPECT_EQ(b.x, 5);
  EXPECT_EQ(b.cy, 8);
  EXPECT_EQ(b.id, 9);
  EXPECT_EQ(b.classAtom, shell::ButtonAtom);
  EXPECT_FALSE(b.titleIsOrdinal);
  EXPECT_EQ(std::wstring(b.title), L"");

  // Every cut of the template short of its end is refused.
  for (size_t cut = 0; cut + 2 < t.bytes.size(); cut += 2)
    EXPECT_FALSE(shell::ReadDialogTemplate(t.bytes.data(), static_cast<DWORD>(cut), &spec)) << "cut at " << cut;
}

}  // namespace
}  // namespace shelltest
