// AcceleratorData.h: the reader of an RT_ACCELERATOR resource, apart from
// the tables LoadAcceleratorsW keeps, so it can be checked on any bytes.
#pragma once

#include "platform/Window.h"

namespace wm {
// Reads the 8-byte entries of size bytes of data into out, up to and with
// the first one marked FACCEL_LAST, at most capacity of them. Returns how
// many were read: 0 when data holds no whole entry.
int ReadAcceleratorEntries(const BYTE* data, DWORD size, ACCEL* out, int capacity);
}  // namespace wm
