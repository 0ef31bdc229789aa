// Resource.h: the executable's resources, compiled into it as data and
// addressed by type and number, and the calls that read them.
//
// Formats, as stored (all words little-endian 16-bit):
// - RT_STRING: one entry per string id, the UTF-16 text without terminator.
// - RT_MENU: the standard menu template: a header of two zero words, then
//   items of { WORD flags; [WORD id unless MF_POPUP]; UTF-16 text, 0 };
//   MF_POPUP items are followed by their own items; MF_END marks the last
//   item of each level.
// - RT_RCDATA: raw words, read by whoever asks for them.
// - RT_ACCELERATOR: ACCEL entries (Window.h); FACCEL_LAST on the last one.
// - RT_DIALOG: DLGTEMPLATE, menu (0), class (0), title, point size and face
//   when DS_SETFONT, then DWORD-aligned items (Dialog.h describes them).
// - RT_GROUP_ICON / RT_ICON: an icon directory { WORD reserved 0, WORD type
//   1, WORD count } and count 14-byte entries { BYTE width, height,
//   colourCount, reserved; WORD planes, bitCount; DWORD bytesInRes; WORD id }
//   naming RT_ICON images. Each image is a 40-byte BITMAPINFOHEADER (height
//   doubled for the mask), a BGRX palette (16 entries at 4 bits a pixel),
//   the colour rows bottom-up, then the 1-bit AND mask rows bottom-up (1:
//   transparent); every row is padded to 4 bytes. 1, 4 and 8 bits a pixel
//   are read.
#pragma once

#include "platform/Base.h"

#define RT_ICON 3
#define RT_MENU 4
#define RT_DIALOG 5
#define RT_STRING 6
#define RT_ACCELERATOR 9
#define RT_RCDATA 10
#define RT_GROUP_ICON 14

#define MF_GRAYED 0x0001
#define MF_POPUP 0x0010
#define MF_END 0x0080

struct ResourceEntry {
  WORD type;
  WORD id;
  const void* data;
  DWORD size;
};

// A module's resource directory; an HINSTANCE points at one.
struct ResourceModule {
  const ResourceEntry* entries;
  int count;
};

// The executable's own resources. Defined by the program's resources; the
// host hands its address to the entry routine as the instance handle.
extern const ResourceModule moduleResources;

inline HINSTANCE InstanceOf(const ResourceModule& module) {
  return reinterpret_cast<HINSTANCE>(const_cast<ResourceModule*>(&module));
}

// Copies string id into buffer (at most capacity - 1 characters and a
// terminating zero); returns the number of characters copied, 0 if absent.
int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int capacity);
// An icon group by number (MAKEINTRESOURCE); null if absent.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
// The module's own icon, as a desktop shell shows a program file: its icon
// group of the lowest number; null when it has none. The tools that write a
// program's icon files out take this one.
HICON LoadModuleIcon(HINSTANCE instance);
// type: MAKEINTRESOURCE(RT_...). Null if absent.
HRSRC FindResourceW(HINSTANCE instance, LPCWSTR name, LPCWSTR type);
HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource);
const void* LockResource(HGLOBAL resource);
DWORD SizeofResource(HINSTANCE instance, HRSRC resource);

// Decodes the icon image closest to size x size into 0x00BBGGRR pixels
// (out holds size * size) and a mask (1 where opaque). Called by hosts and
// the drawing library. Returns false when the icon has no image.
bool DecodeIconImage(HICON icon, int size, DWORD* out, BYTE* opaque);
