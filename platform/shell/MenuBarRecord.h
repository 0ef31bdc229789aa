// MenuBarRecord.h: a menu bar as read from its RT_RCDATA record, the menu it
// names and the caption strings, in fixed storage.
#pragma once

#include "platform/Base.h"

namespace shell {

constexpr int MaxBarButtons = 8;
constexpr int MaxPopupItems = 12;
constexpr int ItemTextLength = 32;

struct PopupItem {
  WORD id;
  WORD flags;  // MF_GRAYED, MF_POPUP (a nested pop-up: shown, sends nothing)
  WCHAR text[ItemTextLength];
};

struct Popup {
  int count;
  PopupItem items[MaxPopupItems];
};

struct BarButton {
  int image;
  WORD command;
  BYTE state;
  BYTE style;
  int popupPosition;  // -1: none
  WCHAR caption[ItemTextLength];
  Popup popup;
};

struct BarRecord {
  WORD menuId;
  int buttonCount;
  BarButton buttons[MaxBarButtons];
};

// Reads record id of instance and what it names. False when the record or
// the menu is missing or malformed, or a pop-up position names no pop-up.
bool ReadBarRecord(HINSTANCE instance, UINT id, BarRecord* out);

// The direct items of the pop-up at position in a menu template; false when
// the template is malformed or that position holds no pop-up.
bool ReadMenuPopup(const void* data, DWORD size, int position, Popup* out);

}  // namespace shell
