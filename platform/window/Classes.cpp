// Classes.cpp: window classes: registration and lookup by name or atom.
// The shell's system classes are registered through the same call.
#include "platform/window/WindowRecords.h"

namespace wm {

// Keeps window classes in a fixed table where an atom is the slot index plus one, which leaves 0
// free to mean failure. FindClass resolves a name or an atom to a slot, and RegisterClassW uses it
// to refuse a name already taken before it fills the first free slot.
int FindClass(LPCWSTR name) {
  if (!name) return NoWindow;
  if (IS_INTRESOURCE(name)) {
    int index = static_cast<int>(reinterpret_cast<std::uintptr_t>(name)) - 1;
    return (index >= 0 && index < MaxClasses && classes[index].used) ? index : NoWindow;
  }
  for (int i = 0; i < MaxClasses; ++i)
    if (classes[i].used && SameTextNoCase(classes[i].name, name)) return i;
  return NoWindow;
}

}  // namespace wm

using namespace wm;

WORD RegisterClassW(const WNDCLASSW* wc) {
  if (!wc || !wc->lpszClassName || IS_INTRESOURCE(wc->lpszClassName) || !wc->lpfnWndProc) return 0;
  if (FindClass(wc->lpszClassName) != NoWindow) return 0;
  int length = 0;
  while (wc->lpszClassName[length]) ++length;
  // A name without room for its terminator is refused, as CopyText would cut it and lookups by the
  // full name would then miss.
  if (length == 0 || length >= ClassNameLength) return 0;
  for (int i = 0; i < MaxClasses; ++i) {
    WindowClass& c = classes[i];
    if (c.used) continue;
    c = {};
    c.used = true;
    CopyText(c.name, ClassNameLength, wc->lpszClassName);
    c.proc = wc->lpfnWndProc;
    c.icon = wc->hIcon;
    c.brush = wc->hbrBackground;
    return static_cast<WORD>(i + 1);
  }
  return 0;
}
