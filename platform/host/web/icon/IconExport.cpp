// IconExport.cpp: a build-time helper that the page builder runs under node:
// the executable's icon (its icon group of the lowest number, as a desktop
// shell shows a program file) decoded at a given size as RGBA bytes, for the
// page's icon files.
#include <emscripten.h>

#include "platform/Resource.h"

namespace {
constexpr int MaxSize = 512;
DWORD pixels[MaxSize * MaxSize];
BYTE opaque[MaxSize * MaxSize];
BYTE rgba[MaxSize * MaxSize * 4];
}  // namespace

// size x size pixels, rows top to bottom, transparent where the mask is;
// null when the executable has no icon or size is out of 1..512.
extern "C" EMSCRIPTEN_KEEPALIVE const BYTE* kelvor_icon_rgba(int size) {
  if (size <= 0 || size > MaxSize) return nullptr;
  const ResourceEntry* group = nullptr;
  for (int i = 0; i < moduleResources.count; ++i) {
    const ResourceEntry& e = moduleResources.entries[i];
    if (e.type == RT_GROUP_ICON && (!group || e.id < group->id)) group = &e;
  }
  if (!group) return nullptr;
  HICON icon = LoadIconW(InstanceOf(moduleResources), MAKEINTRESOURCE(group->id));
  if (!DecodeIconImage(icon, size, pixels, opaque)) return nullptr;
  for (int i = 0; i < size * size; ++i) {
    rgba[4 * i] = GetRValue(pixels[i]);
    rgba[4 * i + 1] = GetGValue(pixels[i]);
    rgba[4 * i + 2] = GetBValue(pixels[i]);
    rgba[4 * i + 3] = opaque[i] ? 255 : 0;
  }
  return rgba;
}
