// PopupMenu.h: the one pop-up menu the shell shows at a time, opened by a
// menu-bar button above the bar; it sends the tapped item's id to the bar's
// owner and closes on any tap.
#pragma once

#include "platform/shell/MenuBarRecord.h"

namespace shell {

bool RegisterPopupClass();
// Opens items above bottom (screen row), left edge at x, owned by bar; the
// chosen id goes to target as WM_COMMAND.
void OpenPopup(HWND bar, HWND target, const Popup* items, int x, int bottom, int tag);
void ClosePopup();
// The tag of the open pop-up of bar, or -1.
int OpenPopupTag(HWND bar);
// Whether any pop-up menu is open.
bool PopupOpen();

}  // namespace shell
