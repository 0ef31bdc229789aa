// Templates.h: the resource-script statements: menus, the menu-bar record,
// accelerators and dialog templates written as the device's loaders read
// them (Resource.h). Each writes into a BlobWriter at compile time.
#pragma once

#include "platform/Resource.h"
#include "platform/Window.h"
#include "resources/BlobWriter.h"

namespace res {

// ---- Menus ----
constexpr void MenuHeader(BlobWriter& w) {
  w.Word(0);  // version
  w.Word(0);  // header size
}
constexpr void MenuItem(BlobWriter& w, int command, const char16_t* text, int flags = 0) {
  w.Word(flags);
  w.Word(command);
  w.Text(text);
}
// The pop-up's own items follow it; the last of them carries MF_END.
constexpr void MenuPopup(BlobWriter& w, const char16_t* text, int flags = 0) {
  w.Word(MF_POPUP | flags);
  w.Text(text);
}

// ---- Menu-bar record (raw words) ----
constexpr void MenuBarHeader(BlobWriter& w, int menu, int buttons) {
  w.Word(menu);
  w.Word(buttons);
}
constexpr void MenuBarButton(BlobWriter& w, int image, int command, int state, int style, int caption, int popup) {
  w.Word(image);
  w.Word(command);
  w.Word(state);
  w.Word(style);
  w.Word(caption);
  w.Word(0);  // reserved
  w.Word(popup);
}

// ---- Accelerators ----
constexpr void Accelerator(BlobWriter& w, int flags, int key, int command) {
  w.Word(flags);
  w.Word(key);
  w.Word(command);
  w.Word(0);
}

// ---- Dialogs ----
constexpr int StaticClassAtom = 0x0082;

constexpr void DialogHeader(BlobWriter& w, DWORD style, DWORD exStyle, int items, int x, int y, int cx, int cy,
                            const char16_t* caption, int pointSize, const char16_t* face) {
  w.Dword(style);
  w.Dword(exStyle);
  w.Word(items);
  w.Word(x);
  w.Word(y);
  w.Word(cx);
  w.Word(cy);
  w.Word(0);  // no menu
  w.Word(0);  // the default dialog class
  w.Text(caption);
  if (style & DS_SETFONT) {
    w.Word(pointSize);
    w.Text(face);
  }
}
constexpr void DialogItemHead(BlobWriter& w, DWORD style, int x, int y, int cx, int cy, int id, int classAtom) {
  w.AlignDword();
  w.Dword(style);
  w.Dword(0);  // extended style
  w.Word(x);
  w.Word(y);
  w.Word(cx);
  w.Word(cy);
  w.Word(id);
  w.Word(0xFFFF);
  w.Word(classAtom);
}
// A control whose title is text.
constexpr void DialogItem(BlobWriter& w, DWORD style, int x, int y, int cx, int cy, int id, int classAtom,
                          const char16_t* title) {
  DialogItemHead(w, style, x, y, cx, cy, id, classAtom);
  w.Text(title);
  w.Word(0);  // no creation data
}
// A control whose title names a resource by number (an icon).
constexpr void DialogItemOrdinal(BlobWriter& w, DWORD style, int x, int y, int cx, int cy, int id, int classAtom,
                                 int ordinal) {
  DialogItemHead(w, style, x, y, cx, cy, id, classAtom);
  w.Word(0xFFFF);
  w.Word(ordinal);
  w.Word(0);  // no creation data
}

}  // namespace res
