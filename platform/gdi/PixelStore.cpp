// PixelStore.cpp: first fit over the sorted used ranges.
#include "platform/gdi/PixelStore.h"

namespace gdi {

// Allocate takes the lowest gap that fits and inserts its range there, keeping the order Free
// preserves by closing up the list.
DWORD* PixelStore::Allocate(int count) {
  if (count <= 0 || count > capacity || usedCount == rangeCapacity) return nullptr;
  int start = 0;
  int at = 0;
  for (; at < usedCount; ++at) {
    if (used[at].start - start >= count) break;
    start = used[at].start + used[at].size;
  }
  // No gap between ranges fitted, so only the tail is left; otherwise the loop stopped at a
  // fitting gap.
  if (at == usedCount && capacity - start < count) return nullptr;
  for (int i = usedCount; i > at; --i) used[i] = used[i - 1];
  used[at] = Range{start, count};
  ++usedCount;
  return store + start;
}

void PixelStore::Free(DWORD* pixels) {
  if (pixels == nullptr) return;
  const long start = pixels - store;
  for (int i = 0; i < usedCount; ++i) {
    if (used[i].start == start) {
      for (int j = i + 1; j < usedCount; ++j) used[j - 1] = used[j];
      --usedCount;
      return;
    }
  }
}

}  // namespace gdi
