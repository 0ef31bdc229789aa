// Commands.cpp: what each command id does: the push buttons (told apart by
// the sender's handle), the close sequence, About, Shuffle, Help, Quit and Full.
#include "shell/Commands.h"

#include "platform/Window.h"
#include "puzzle/Moves.h"
#include "puzzle/PuzzleGame.h"
#include "render/PaintFrame.h"
#include "resources/ResourceIds.h"
#include "shell/About.h"
#include "shell/Help.h"
#include "shell/ScreenModes.h"
#include "shell/ShellState.h"

// New > Shuffle, and the Shuffle button while solved: shuffle, then repaint.
static void ShuffleCommand(HWND hwnd) {
  Shuffle(puzzleGame);
  InvalidateRect(hwnd, &clientRect, FALSE);
}

static void OnButton(HWND hwnd, HWND sender) {
  if (!sender) return;
  if (sender == shuffleButton) {
    if (solved) ShuffleCommand(hwnd);
  } else if (sender == exitFullScreenButton) {
    LeaveFullScreen(hwnd);
  }
}

// The close request runs the deactivation first, as the shell would on a switch away.
static void CloseSequence(HWND hwnd) {
  SendMessageW(hwnd, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
  SendMessageW(hwnd, WM_CLOSE, 0, 0);
}

LRESULT OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  switch (LOWORD(wParam)) {
    case res::IDC_BUTTON: OnButton(hwnd, reinterpret_cast<HWND>(lParam)); return 0;
    case res::IDC_CLOSE: CloseSequence(hwnd); return 0;
    case res::IDM_ABOUT: ShowAbout(hwnd); return 0;
    case res::IDM_SHUFFLE: ShuffleCommand(hwnd); return 0;
    case res::IDM_HELP: ShowHelp(); return 0;
    case res::IDM_QUIT_YES: PostQuitMessage(0); return 0;
    case res::IDM_FULL: EnterFullScreen(hwnd); return 0;
    default: return DefWindowProcW(hwnd, WM_COMMAND, wParam, lParam);
  }
}
