// PixelStore.h: a first-fit allocator of pixel runs over one fixed array,
// the used ranges kept sorted by their start. Bitmaps take their pixels from
// one store and window surfaces from another.
#pragma once

#include "platform/Base.h"

namespace gdi {

class PixelStore {
 public:
  PixelStore(DWORD* storage, int capacity) : store(storage), capacity(capacity) {}
  // Null when no gap of count pixels is left (or count <= 0).
  DWORD* Allocate(int count);
  void Free(DWORD* pixels);

 private:
  struct Range {
    int start;
    int size;
  };
  static constexpr int rangeCapacity = 256;
  DWORD* store;
  int capacity;
  Range used[rangeCapacity] = {};
  int usedCount = 0;
};

}  // namespace gdi
