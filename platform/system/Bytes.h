// Bytes.h: little-endian words of resource data, read byte-wise so that any
// alignment will do; shared by the resource loader, the accelerator tables
// and the shell's template readers. Callers check the bounds.
#pragma once

#include "platform/Base.h"

namespace sys {
inline WORD ReadWord(const BYTE* p) { return static_cast<WORD>(p[0] | (p[1] << 8)); }
inline DWORD ReadDword(const BYTE* p) {
  return static_cast<DWORD>(ReadWord(p)) | (static_cast<DWORD>(ReadWord(p + 2)) << 16);
}
}  // namespace sys
