// MenuBarRecord.cpp: reading a menu-bar record and its menu template into a
// BarRecord; every word is read byte-wise and bounds-checked.
#include "platform/shell/MenuBarRecord.h"

#include "platform/Resource.h"
#include "platform/shell/WordReader.h"

namespace shell {
namespace {

constexpr int MaxMenuDepth = 4;

// Reads one item; *popup tells whether it opens a nested level.
bool ReadItem(WordReader& r, PopupItem* item, bool* popup, bool* last) {
  item->flags = r.Word();
  *popup = item->flags & MF_POPUP;
  *last = item->flags & MF_END;
  // An item that opens a level has no id word in the template; reading one would swallow the first
  // character of its text.
  item->id = *popup ? 0 : r.Word();
  r.Text(item->text, ItemTextLength);
  return r.ok;
}

// Skips the items of one level (and their nested levels).
bool SkipLevel(WordReader& r, int depth) {
  // Bounds the recursion on malformed data: depths 0 to 4 are read and a fifth nested level fails
  // the whole menu.
  if (depth > MaxMenuDepth) return false;
  for (;;) {
    PopupItem item;
    bool popup, last;
    if (!ReadItem(r, &item, &popup, &last)) return false;
    // A nested level follows its parent item directly, so it must be passed over before the next
    // sibling can be read.
    if (popup && !SkipLevel(r, depth + 1)) return false;
    if (last) return true;
  }
}

// Keeps one level only: an item that opens a further level is stored, but that level's items are
// skipped. Items beyond MaxPopupItems are read and dropped, so the walk still reaches the end
// mark.
bool ReadLevel(WordReader& r, Popup* out) {
  out->count = 0;
  for (;;) {
    PopupItem item;
    bool popup, last;
    if (!ReadItem(r, &item, &popup, &last)) return false;
    if (popup && !SkipLevel(r, 2)) return false;
    if (out->count < MaxPopupItems) out->items[out->count++] = item;
    if (last) return true;
  }
}

const void* Find(HINSTANCE instance, UINT id, int type, DWORD* size) {
  HRSRC found = FindResourceW(instance, MAKEINTRESOURCE(static_cast<int>(id)), MAKEINTRESOURCE(type));
  if (!found) return nullptr;
  *size = SizeofResource(instance, found);
  return LockResource(LoadResource(instance, found));
}

}  // namespace

bool ReadMenuPopup(const void* data, DWORD size, int position, Popup* out) {
  WordReader r = ReaderOf(data, size);
  if (r.Word() != 0) return false;  // version
  r.Skip(r.Word());                 // header extension
  for (int index = 0; r.ok; ++index) {
    PopupItem item;
    bool popup, last;
    if (!ReadItem(r, &item, &popup, &last)) return false;
    // Position counts every top-level item from 0, plain ones included; if the item there opens no
    // level, the read fails.
    if (index == position) return popup && ReadLevel(r, out);
    if (popup && !SkipLevel(r, 1)) return false;
    if (last) return false;
  }
  return false;
}

bool ReadBarRecord(HINSTANCE instance, UINT id, BarRecord* out) {
  DWORD size = 0;
  const void* data = Find(instance, id, RT_RCDATA, &size);
  if (!data) return false;
  WordReader r = ReaderOf(data, size);
  out->menuId = r.Word();
  int count = r.Word();
  if (!r.ok || count < 1 || count > MaxBarButtons) return false;
  DWORD menuSize = 0;
  const void* menu = Find(instance, out->menuId, RT_MENU, &menuSize);
  if (!menu) return false;
  out->buttonCount = count;
  // Each entry takes seven words, the reserved one included, and all must be read in this order to
  // stay in step.
  for (int i = 0; i < count; ++i) {
    BarButton& b = out->buttons[i];
    b.image = static_cast<SHORT>(r.Word());
    b.command = r.Word();
    b.state = static_cast<BYTE>(r.Word());
    b.style = static_cast<BYTE>(r.Word());
    WORD caption = r.Word();
    r.Word();  // reserved
    // The cast turns 0xFFFF into -1, which means no pop-up; 0xFFFE becomes -2 and is refused
    // below, along with the whole record.
    b.popupPosition = static_cast<SHORT>(r.Word());
    if (!r.ok) return false;
    // The caption starts out empty, so Layout can measure it even if no string is loaded.
    b.caption[0] = 0;
    LoadStringW(instance, caption, b.caption, ItemTextLength);
    b.popup.count = 0;
    if (b.popupPosition >= 0 && !ReadMenuPopup(menu, menuSize, b.popupPosition, &b.popup)) return false;
    if (b.popupPosition < -1) return false;
  }
  // The menu itself must be readable even when no button opens a pop-up.
  WordReader m = ReaderOf(menu, menuSize);
  // The walk starts again from the menu's header and goes through every level, including those no
  // button refers to.
  if (m.Word() != 0) return false;
  m.Skip(m.Word());
  return SkipLevel(m, 0);
}

}  // namespace shell
