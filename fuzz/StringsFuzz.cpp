// StringsFuzz.cpp: string-table entries of any length (odd ones included)
// copied into buffers of any capacity: never past the entry or the buffer,
// always terminated, and the count returned is what was copied.
// Input: BYTE capacity (0..80), then the entry's bytes.
#include <vector>

#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in{data, size};
  int capacity = static_cast<int>(in.Byte() % 81);
  std::size_t length;
  const std::uint8_t* entry = in.Rest(&length);
  fuzz::Module module;
  module.Add(RT_STRING, 7, entry, length);
  // Exactly capacity characters, so a write past them is caught.
  std::vector<WCHAR> buffer(static_cast<std::size_t>(capacity) + (capacity == 0));
  int copied = LoadStringW(module.Instance(), 7, capacity ? buffer.data() : nullptr, capacity);
  if (capacity == 0) {
    if (copied != 0) fuzz::Broken("characters copied into no buffer");
    return 0;
  }
  if (copied < 0 || copied > capacity - 1 || static_cast<std::size_t>(copied) > length / 2)
    fuzz::Broken("count out of range");
  if (buffer[static_cast<std::size_t>(copied)] != 0) fuzz::Broken("copy not terminated after its count");
  return 0;
}
