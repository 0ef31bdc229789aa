// ResourceScript.h: compile-time writers of the device's resource formats
// (Resource.h): strings, menus, menu-bar records, accelerator tables and
// dialog templates. A program's resource script writes each resource with a
// script function that runs twice during compilation: once to measure it,
// once to fill a constant array of exactly that size.
#pragma once

#include <array>

#include "platform/Base.h"
#include "platform/Resource.h"
#include "platform/Window.h"

namespace rc {

// Writes little-endian words and UTF-16 text; with no output it only counts.
struct BlobWriter {
  BYTE* out = nullptr;
  DWORD size = 0;

  constexpr void Byte(int value) {
    if (out) out[size] = static_cast<BYTE>(value & 0xFF);
    ++size;
  }
  constexpr void Word(int value) {
    Byte(value);
    Byte(value >> 8);
  }
  constexpr void Dword(DWORD value) {
    Word(static_cast<int>(value & 0xFFFF));
    Word(static_cast<int>(value >> 16));
  }
  // UTF-16 code units of text, without a terminator.
  constexpr void Chars(const char16_t* text) {
    for (; *text; ++text) Word(*text);
  }
  // UTF-16 text with its terminating zero.
  constexpr void Text(const char16_t* text) {
    Chars(text);
    Word(0);
  }
  // Pads with zero bytes to the next multiple of four from the blob's start.
  constexpr void AlignDword() {
    while (size % 4 != 0) Byte(0);
  }
};

// The bytes that Script(BlobWriter&) writes, as a constant array.
template <auto Script>
constexpr auto MakeBlob() {
  constexpr DWORD size = [] {
    BlobWriter counter;
    Script(counter);
    return counter.size;
  }();
  std::array<BYTE, size> bytes{};
  BlobWriter writer{bytes.data()};
  Script(writer);
  return bytes;
}

// A string-table entry: the UTF-16 text without terminator.
template <const char16_t* Text>
constexpr auto StringBlob() {
  return MakeBlob<[](BlobWriter& w) { w.Chars(Text); }>();
}

// A directory entry naming a blob written above.
template <typename Blob>
constexpr ResourceEntry Entry(int type, int id, const Blob& blob) {
  return {static_cast<WORD>(type), static_cast<WORD>(id), blob.data(), static_cast<DWORD>(blob.size())};
}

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

}  // namespace rc
