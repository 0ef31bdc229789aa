// BitmapStore.h: the fixed pixel store that bitmaps take their pixels from.
#pragma once

#include "platform/Base.h"

namespace gdi {

// Room for eight screen-sized bitmaps in all.
constexpr int bitmapStorePixels = 8 * DeviceScreenWidth * DeviceScreenHeight;

// Null when no gap of width * height pixels is left.
DWORD* AllocatePixels(int width, int height);
void FreePixels(DWORD* pixels);

}  // namespace gdi
