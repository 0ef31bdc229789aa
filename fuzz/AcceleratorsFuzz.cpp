// AcceleratorsFuzz.cpp: the accelerator table reader on any bytes: whole
// 8-byte entries only, up to the one marked last, never past the data or the
// table's capacity.
#include "fuzz/FuzzInput.h"
#include "platform/window/AcceleratorData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Input in{data, size};
  int capacity = static_cast<int>(in.Byte() % 70);
  std::size_t length;
  const std::uint8_t* table = in.Rest(&length);
  ACCEL entries[70];
  int count = wm::ReadAcceleratorEntries(table, static_cast<DWORD>(length), entries, capacity);
  if (count < 0 || count > capacity || static_cast<std::size_t>(count) * 8 > length)
    fuzz::Broken("entry count out of range");
  for (int i = 0; i + 1 < count; ++i)
    if (entries[i].fVirt & FACCEL_LAST) fuzz::Broken("entries read past the one marked last");
  return 0;
}
