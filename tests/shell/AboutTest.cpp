// AboutTest.cpp: the About dialog built from template 105: its texts, and
// that only the Done command (IDOK) ends it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Resource.h"
#include "platform/Window.h"
#include "shell/About.h"
#include "shell/ShellState.h"
#include "tests/shell/ShellDevice.h"

namespace {

// A modal dialog keeps its caller waiting until it ends, so these tests queue their actions as
// idle steps before opening it. The steps run inside the dialog's own message loop, store what
// they see in the test's locals and post the command that moves things on. The expectations run
// once the dialog has returned.
std::wstring TextOf(HWND hwnd) {
  WCHAR buffer[128];
  int n = GetWindowTextW(hwnd, buffer, 128);
  return std::wstring(buffer, n > 0 ? n : 0);
}

std::vector<std::wstring> ChildTexts(HWND dialog) {
  std::vector<std::wstring> texts;
  // Walks the direct children in z-order; buttons are included along with the static texts.
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    texts.push_back(TextOf(child));
  return texts;
}

const DLGTEMPLATE* AboutTemplate() {
  HINSTANCE instance = InstanceOf(moduleResources);
  HRSRC found = FindResourceW(instance, MAKEINTRESOURCE(105), MAKEINTRESOURCE(RT_DIALOG));
  return static_cast<const DLGTEMPLATE*>(LockResource(LoadResource(instance, found)));
}

TEST(About, OnlyTheDoneCommandEndsTheDialog) {
  HWND dialog = nullptr;
  std::wstring title;
  std::vector<std::wstring> texts;
  shelltest::QueueIdleStep([&] {
    dialog = GetActiveWindow();
    title = TextOf(dialog);
    texts = ChildTexts(dialog);
    // Posted rather than sent, so the step returns before the dialog handles the command.
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  bool openAfterCancel = false;
  shelltest::QueueIdleStep([&] {
    openAfterCancel = IsWindow(dialog) && IsWindowVisible(dialog);
    // The low word is still IDOK, while the high word holds a notification code that a plain click
    // leaves at 0.
    PostMessageW(dialog, WM_COMMAND, 0x12340000 | IDOK, 0);  // the high word is not looked at
  });
  INT_PTR result = DialogBoxIndirectParamW(appInstance, AboutTemplate(), mainWindow, AboutDialogProc, 0);
  EXPECT_EQ(result, 1);
  // An empty queue shows that both steps ran.
  EXPECT_EQ(shelltest::PendingIdleSteps(), 0);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(title, L"About Kelvor");
  EXPECT_TRUE(openAfterCancel) << "IDCANCEL must leave the dialog open";
  EXPECT_FALSE(IsWindow(dialog));
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), L"Kelvor Version 1.3"), 1);
}

TEST(About, CommandOpensTheDialogOverTheMainWindow) {
  std::wstring title;
  HWND owner = nullptr;
  shelltest::QueueIdleStep([&] {
    HWND dialog = GetActiveWindow();
    title = TextOf(dialog);
    owner = GetWindow(dialog, GW_OWNER);
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  });
  // The send returns only after the queued step has closed the dialog, so title and owner are
  // filled by the next line.
  EXPECT_EQ(SendMessageW(mainWindow, WM_COMMAND, 40003, 0), 0);
  EXPECT_EQ(title, L"About Kelvor");
  EXPECT_EQ(owner, mainWindow);
  EXPECT_EQ(shelltest::PendingIdleSteps(), 0);
}

}  // namespace
