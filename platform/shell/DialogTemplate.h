// DialogTemplate.h: a dialog template in the device's binary layout, read
// into fixed storage. Layout, every word little-endian and read byte-wise:
//   DWORD style, DWORD extended style, WORD item count, SHORT x, y, cx, cy,
//   menu, class (each 0x0000, or 0xFFFF and an ordinal, or a string),
//   title (string), with DS_SETFONT a WORD point size and a face string;
//   then each item on a DWORD boundary: DWORD style, DWORD extended style,
//   SHORT x, y, cx, cy, WORD id, class (0xFFFF and an atom, or a string),
//   title (0xFFFF and an ordinal, or a string), WORD count of extra bytes
//   and the bytes.
#pragma once

#include "platform/Base.h"

namespace shell {

constexpr int MaxDialogItems = 24;
constexpr int DialogTextLength = 128;
constexpr int DialogNameLength = 32;
constexpr WORD ButtonAtom = 0x0080, StaticAtom = 0x0082;

struct DialogItemSpec {
  DWORD style;
  DWORD exStyle;
  SHORT x, y, cx, cy;
  WORD id;
  WORD classAtom;  // 0 when named by className
  WCHAR className[DialogNameLength];
  bool titleIsOrdinal;
  WORD titleOrdinal;
  WCHAR title[DialogTextLength];
};

struct DialogSpec {
  DWORD style;
  DWORD exStyle;
  SHORT x, y, cx, cy;
  WCHAR className[DialogNameLength];  // empty: the shell's dialog class
  WCHAR title[DialogTextLength];
  bool hasFont;
  WORD pointSize;
  WCHAR face[DialogNameLength];
  int itemCount;
  DialogItemSpec items[MaxDialogItems];
};

// Reads at most size bytes of data; false when the template is cut short or
// holds more items than the shell keeps.
bool ReadDialogTemplate(const void* data, DWORD size, DialogSpec* out);

}  // namespace shell
