// Resources.h: byte access to the little-endian resource data and lookup of
// entries in a module. Internal to platform/gdi.
#pragma once

#include "platform/Resource.h"
#include "platform/system/Bytes.h"

namespace gdi {

using sys::ReadDword;
using sys::ReadWord;

const ResourceModule* ModuleOf(HINSTANCE instance);
// Null when the module has no entry of that type and id.
const ResourceEntry* FindEntry(const ResourceModule* module, unsigned type, unsigned id);

}  // namespace gdi
