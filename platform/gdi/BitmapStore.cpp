// BitmapStore.cpp: a first-fit allocator over one static pixel array; the
// used ranges are kept sorted by their start.
#include "platform/gdi/BitmapStore.h"

namespace gdi {
namespace {

DWORD store[bitmapStorePixels];

struct Range {
  int start;
  int size;
};
constexpr int rangeCapacity = 256;
Range used[rangeCapacity];
int usedCount = 0;

}  // namespace

DWORD* AllocatePixels(int width, int height) {
  if (width <= 0 || height <= 0 || width > bitmapStorePixels / height) return nullptr;
  const int size = width * height;
  if (usedCount == rangeCapacity) return nullptr;
  int start = 0;
  int at = 0;
  for (; at < usedCount; ++at) {
    if (used[at].start - start >= size) break;
    start = used[at].start + used[at].size;
  }
  if (at == usedCount && bitmapStorePixels - start < size) return nullptr;
  for (int i = usedCount; i > at; --i) used[i] = used[i - 1];
  used[at] = Range{start, size};
  ++usedCount;
  return store + start;
}

void FreePixels(DWORD* pixels) {
  if (pixels == nullptr) return;
  const int start = static_cast<int>(pixels - store);
  for (int i = 0; i < usedCount; ++i) {
    if (used[i].start == start) {
      for (int j = i + 1; j < usedCount; ++j) used[j - 1] = used[j];
      --usedCount;
      return;
    }
  }
}

}  // namespace gdi
