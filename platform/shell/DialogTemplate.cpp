// DialogTemplate.cpp: reading a binary dialog template into a DialogSpec.
#include "platform/shell/DialogTemplate.h"

#include "platform/shell/WordReader.h"

namespace shell {
namespace {

// A menu or class field: 0x0000 none, 0xFFFF then an ordinal, or a string.
void ReadNameOrOrdinal(WordReader& r, WCHAR* name, int capacity, WORD* ordinal) {
  // Both outputs are cleared first, so the caller finds at most one of them set: a nonzero ordinal
  // or a non-empty name.
  name[0] = 0;
  *ordinal = 0;
  WORD first = r.Word();
  if (first == 0) return;
  if (first == 0xFFFF) {
    *ordinal = r.Word();
    return;
  }
  // The word just tested is already the string's first character, so it is stored here and the
  // rest is read in behind it.
  name[0] = static_cast<WCHAR>(first);
  if (capacity > 1) r.Text(name + 1, capacity - 1);
}

}  // namespace

bool ReadDialogTemplate(const void* data, DWORD size, DialogSpec* out) {
  WordReader r = ReaderOf(data, size);
  out->style = r.Dword();
  out->exStyle = r.Dword();
  int count = r.Word();
  // The cast restores the sign: the word 0xFFF6 becomes -10, a dialog placed left of its owner's
  // origin.
  out->x = static_cast<SHORT>(r.Word());
  out->y = static_cast<SHORT>(r.Word());
  out->cx = static_cast<SHORT>(r.Word());
  out->cy = static_cast<SHORT>(r.Word());
  WCHAR ignored[DialogNameLength];
  WORD ordinal;
  ReadNameOrOrdinal(r, ignored, DialogNameLength, &ordinal);  // menu: dialogs here have none
  ReadNameOrOrdinal(r, out->className, DialogNameLength, &ordinal);
  r.Text(out->title, DialogTextLength);
  out->hasFont = out->style & 0x40;  // DS_SETFONT
  out->pointSize = 0;
  out->face[0] = 0;
  if (out->hasFont) {
    out->pointSize = r.Word();
    r.Text(out->face, DialogNameLength);
  }
  // The count must be checked before the loop, because it indexes the fixed items array.
  if (!r.ok || count > MaxDialogItems) return false;
  out->itemCount = count;
  for (int i = 0; i < count; ++i) {
    DialogItemSpec& item = out->items[i];
    r.AlignDword();
    item.style = r.Dword();
    item.exStyle = r.Dword();
    item.x = static_cast<SHORT>(r.Word());
    item.y = static_cast<SHORT>(r.Word());
    item.cx = static_cast<SHORT>(r.Word());
    item.cy = static_cast<SHORT>(r.Word());
    item.id = r.Word();
    ReadNameOrOrdinal(r, item.className, DialogNameLength, &item.classAtom);
    // The flag is kept beside the ordinal so that ordinal 0 still differs from an empty title,
    // which also leaves titleOrdinal at 0.
    WCHAR first = static_cast<WCHAR>(r.Word());
    item.titleIsOrdinal = first == 0xFFFF;
    item.titleOrdinal = 0;
    item.title[0] = 0;
    if (item.titleIsOrdinal) {
      item.titleOrdinal = r.Word();
    } else if (first != 0) {
      item.title[0] = first;
      r.Text(item.title + 1, DialogTextLength - 1);
    }
    // The inner call reads the count of extra bytes, the outer one passes over them, so the next
    // item starts in the right place.
    r.Skip(r.Word());
    if (!r.ok) return false;
  }
  return true;
}

}  // namespace shell
