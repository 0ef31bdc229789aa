// Resources.h: byte access to the little-endian resource data and lookup of
// entries in a module. Internal to platform/gdi.
#pragma once

#include "platform/Resource.h"

namespace gdi {

inline unsigned ReadWord(const BYTE* p) { return static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8); }
inline DWORD ReadDword(const BYTE* p) {
  return static_cast<DWORD>(ReadWord(p)) | (static_cast<DWORD>(ReadWord(p + 2)) << 16);
}

const ResourceModule* ModuleOf(HINSTANCE instance);
// Null when the module has no entry of that type and id.
const ResourceEntry* FindEntry(const ResourceModule* module, unsigned type, unsigned id);

}  // namespace gdi
